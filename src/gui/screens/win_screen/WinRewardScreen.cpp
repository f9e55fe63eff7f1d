/*
 * Runs the result screen of a won level. _init builds the widgets, setLevel stores the id that
 * show credits and reports, so it has to come first, and show resets the state of the visit, picks
 * an offered or a greyed box and starts the loader. The box clips are filled in onAllLoaded,
 * because show only asks for their graphics. The box hint moves on through showTutorial at each
 * shake cycle until onPicked ends it, and onCloseFinished records it as seen.
 */
#include "gui/screens/win_screen/WinRewardScreen.h"

#include "core/GfxLoader.h"
#include "core/Metadata.h"
#include "core/Switches.h"
#include "core/render/CoreScreen.h"
#include "core/render/PuppetParts.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/BoxDefinitions.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/Progress.h"
#include "gui/FontColor.h"
#include "gui/popups/LevelUiStats.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

void WinRewardScreen::_init() {
    ResultScreen::_init();
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->renderSystem() == nullptr) return;
    const double cx = m_width / 2, cy = m_height / 2;
    m_unlocks = base::makeOwned<core::Label>();
    m_unlocks->init(0, 0, m_contentContainer.get(), "", bag->renderSystem());
    m_unlocks->setFontSize(UNLOCK_FONT_SIZE);
    m_unlocks->setColor(FontColor::TEXT);
    // Both the text and the lock stay hidden until a greyed box is shown; show hides them again on
    // each visit.
    m_unlocks->setVisible(false);
    m_greyLock = bag->renderSystem()->createSprite();
    m_greyLock->initialize(GREY_BOX_LOCK);
    m_greyLock->setScale(bag->screen()->assetsScale(), bag->screen()->assetsScale());
    m_greyLock->setVisible(false);
    m_greyLock->addToContainer(m_boxContainer.get());

    m_btnClose = addButton("close", CLOSE_FACE, m_contentContainer.get());
    const double faceScale = bag->screen()->buttonsScale();
    m_btnClose->setFaceScale(faceScale, faceScale);
    m_btnClose->setPosition(cx, cy + CLOSE_Y);
    m_closeIcon = bag->renderSystem()->createSprite();
    m_closeIcon->initialize(CLOSE_ICON);
    const double art = bag->screen()->assetsScale();
    m_closeIcon->setScale(art, art);
    m_closeIcon->addToContainer(m_btnClose->faceContainer());
    m_btnClose->signalOnMouseClick.add(this, [this](core::Button*) { onBtnClose(); });
}

void WinRewardScreen::_destroy() {
    m_winScreenPuppet = nullptr;
    m_unlocks = nullptr;
    m_greyLock = nullptr;
    m_closeIcon = nullptr;
    ResultScreen::_destroy();
}

void WinRewardScreen::setLevel(int p_levelId, const std::string& p_levelName) {
    // The id is stored even when there is no name label, since crediting and reporting depend on
    // it.
    m_id_level = p_levelId;
    if (!m_levelName) return;
    m_levelName->setText(p_levelName);
    // Centring uses the measured width, so the text has to be set before this line.
    m_levelName->setPosition(m_width / 2 - m_levelName->width() / 2.0, m_height / 2 + LEVEL_NAME_Y);
    m_levelName->setVisible(true);
}

void WinRewardScreen::localize() {
    if (!m_title) return;
    localizeHeadings(TITLE_KEY, TITLE_TILT_DEGREES);
    core::Label::setText(core::LocalizationSystem::trans(UNLOCK_KEY, {std::to_string(BOX_FROM_LEVEL)}), UNLOCK_WRAP,
                         *m_unlocks);
    // A new language changes the size of the text, so it has to be centred again.
    placeUnlocks();
}

void WinRewardScreen::show(core::iDisplayObject* p_parent) {
    // A repeated call on an open screen stops here, which keeps the level's rewards from being
    // credited twice.
    if (m_active) return;
    GuiRequirements* bag = modules();
    game::Progress* progress = bag->progress();
    m_closing = false;
    // Listening begins before the requests below, and the loader is started only in the last line,
    // once they have been made.
    listenToLoader();
    if (core::Switches::EFFECTS_ENABLED && !m_winScreenPuppet) {
        m_winScreenPuppet = base::makeOwned<WinScreenPuppet>(bag);
        m_winScreenPuppet->init();
        m_winScreenPuppet->addToContainer(m_characterContainer.get());
    }
    GuiScreen::show(p_parent);
    placeRowStart(ROW_START);
    creditCollected(m_id_level);
    resetBoxState();
    m_is_tutorial = false;
    m_set_hint = false;
    m_greyBox = false;
    m_tutorial_index = 0;
    LevelUiStats::send(modules(), m_id_level, "levelwin");
    addCollectedRow();
    loadPowerUpPages();
    if (m_btnClose != nullptr) m_btnClose->setVisible(true);
    m_unlocks->setVisible(false);
    m_greyLock->setVisible(false);

    // After level 4 the greyed box appears. From level 5 on a box is offered if one was collected,
    // and otherwise the box place gets neither.
    if (progress->completed_level() >= BOX_FROM_LEVEL) {
        if (const std::optional<int> box = firstCollectedBox()) {
            const int grade = [&] {
                auto definition = bag->definitionsSystem()->boxDefinitions()->get(*box);
                return definition ? definition->box_grade : 0;
            }();
            offerBox(*box, grade);
            // Two flags are needed: m_is_tutorial drives the hand and is cleared by a pick, while
            // m_set_hint stays set so that closing can still record the hint.
            if (core::Metadata::getHint(core::Metadata::TUTORIAL_HINT_OPEN_BOX1) == 0) {
                m_set_hint = true;
                m_is_tutorial = true;
                showTutorial();
            }
        }
    } else {
        m_greyBox = true;
        core::GfxLoader::loadAnimationGfx(TreasureBox::page(GREY_BOX_GRADE));
        m_boxPageGrade = GREY_BOX_GRADE;
        // The old clips go first because buildGreyBox works only with exactly one clip in the
        // list. The new one stays empty until loading ends.
        destroyBoxClips();
        m_box_animations.push_back(bag->renderSystem()->createPuppet());
        m_box_animations.back()->addToContainer(m_boxContainer.get());
        m_boxContainer->setAlpha(1);
        m_boxContainer->setVisible(true);
        // Above the box area.
        m_contentContainer->add(m_unlocks->contentContainer());
        m_unlocks->setVisible(true);
        placeUnlocks();
    }
    // Comes after both branches, since it reads whether the box area is visible and whether a box
    // is offered.
    fitPanel();
    playResultMusic(MUSIC);
    core::GfxLoader::start();
}

void WinRewardScreen::onAllLoaded() {
    if (m_winScreenPuppet) m_winScreenPuppet->playOpenAnimation();
    if (m_greyBox) {
        buildGreyBox();
    } else if (boxOffered() && m_boxContainer->visible()) {
        // An offered box without a definition is built as grade 0, the same fallback that show
        // uses.
        const int grade = m_boxDefinition ? m_boxDefinition->box_grade : 0;
        buildOfferedClips(grade, 0);
    }
}

void WinRewardScreen::buildGreyBox() {
    if (m_box_animations.size() != 1) return;
    core::iPuppet& box = *m_box_animations.front();
    TreasureBox::load(box, GREY_BOX_GRADE);
    box.setState(STATE_IDLE, true);
    box.playAnimation();
    const double scale = modules()->screen()->assetsScale() * GREY_BOX_SCALE;
    box.setScale(scale, scale);
    box.setPremultiplied(false);
    box.setColor(GREY_RED, GREY_GREEN, GREY_BLUE);
    core::hidePuppetPart(box, GREY_BOX_SHADOW);
    box.setPosition(m_boxBG[1]->x(), m_boxBG[1]->y());
    // In front of the box, which was added after it.
    m_boxContainer->add(m_greyLock.get());
    // The lock shares the box's container, so the place's coordinates apply unchanged; it stands
    // 30 units higher.
    m_greyLock->setPosition(m_boxBG[1]->x(), m_boxBG[1]->y() - GREY_BOX_LOCK_RAISE);
    m_greyLock->setVisible(true);
    releaseBoxPage();
    placeUnlocks();
}

void WinRewardScreen::placeUnlocks() {
    if (!m_unlocks || !m_boxBG[1]) return;
    // The place is measured inside the box container but the label hangs on the content container,
    // so the container's y is added. Its x is kept at 0 by fitPanel and needs no such step. Half
    // the label's size is then taken off: a label 80 wide at a place of x 400 starts at 360.
    const double y = m_boxContainer->y() + m_boxBG[1]->y();
    m_unlocks->setPosition(m_boxBG[1]->x() - m_unlocks->width() / 2.0, y - m_unlocks->height() / 2.0);
}

void WinRewardScreen::fitPanel() {
    const double cx = m_width / 2, cy = m_height / 2;
    const bool boxes = m_boxContainer->visible();
    const bool row = !m_rewardIcons.empty() || boxOffered();
    for (core::Label* label : {m_heading.get(), m_headingShadow.get()}) label->setVisible(row);
    m_rowFrame->setVisible(row);
    // Without a row the box area moves up into the row's place.
    const int boxShift = row ? 0 : ROW_Y - BOX_Y;
    m_boxContainer->setPosition(0, boxShift);
    int closeY = SHORT_CLOSE_Y;
    if (boxes) {
        // The button moves by the same shift as the box area, so the gap between them stays equal
        // with and without a row.
        closeY = CLOSE_Y + boxShift;
    } else if (row) {
        closeY = ROW_FRAME_TOP + ROW_FRAME_HEIGHT + ROW_CLOSE_GAP;
    }
    m_btnClose->setPosition(cx, cy + closeY);
    // With a row and boxes closeY equals CLOSE_Y, the terms cancel and the height is exactly
    // PANEL_HEIGHT. In the other cases the height changes by as much as the button moved, so the
    // margin below it is constant.
    m_panel->setBoxHeight(closeY + PANEL_BELOW_CLOSE - PANEL_TOP);
    placeUnlocks();
}

void WinRewardScreen::showTutorial() {
    iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr;
    if (!m_is_tutorial || tutorial == nullptr) return;
    // The previous step ends before the collected check, so a call after collecting still removes
    // the hand.
    tutorial->stopTutorialStep(HINT_STEP);
    if (m_boxCollected) return;
    const core::iSprite& place = *m_boxBG[static_cast<std::size_t>(m_tutorial_index)];
    tutorial->showTutorialStep("scene", modules()->progress()->completed_level() + 1, HINT_ORDER + m_tutorial_index,
                               HINT_STEP, place.x(), place.y() - place.height() / 2.0);
    // Each call points at the next place and wraps after the last, with step orders counting up
    // from 1100 in parallel.
    m_tutorial_index = (m_tutorial_index + 1) % PLACES;
}

void WinRewardScreen::onPicked() {
    // Later shake cycles now return early in showTutorial and cannot bring the hand back.
    m_is_tutorial = false;
    if (iTutorial* tutorial = modules()->tutorial()) tutorial->stopTutorialStep(HINT_STEP);
}

void WinRewardScreen::onCloseFinished() {
    if (m_set_hint && core::Metadata::getHint(core::Metadata::TUTORIAL_HINT_OPEN_BOX1) == 0) {
        core::Metadata::setHint(core::Metadata::TUTORIAL_HINT_OPEN_BOX1, 1);
    }
    // The flush comes before the signal, so listeners to the close run after it.
    if (game::Progress* progress = modules()->progress()) progress->resources().flushCollected(m_id_level, false);
    signalOnClose.dispatch();
}

void WinRewardScreen::hide(bool p_withFade) {
    if (!m_active) return;
    // Dropping the character makes the next show build a new one, which plays its opening again.
    m_winScreenPuppet = nullptr;
    ResultScreen::hide(p_withFade);
}

}  // namespace gui
