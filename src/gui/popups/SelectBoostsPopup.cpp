/*
 * Builds the panel once in _init(), then fills it at each show() from the level given to
 * setLevel() and from the player's progress. listedBoosts() sorts a doctor's boosts for his
 * selector, and chosenIds() reads the picks back when Start is pressed. From there the ids go into
 * the progress, then the settings are saved, then signalOnPlay carries them out. setLevel() has to
 * come before show(), or the title, the price and the goals have nothing to show. Positions are
 * measured from the panel's centre, so the top edge is minus half the height.
 */
#include "gui/popups/SelectBoostsPopup.h"

#include "base/Json.h"
#include "base/Numbers.h"
#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/GameLevel.h"
#include "game/StatsSystem.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressBoost.h"
#include "game/progress/ProgressBoosts.h"
#include "game/progress/ProgressDoctor.h"
#include "game/progress/ProgressDoctors.h"
#include "gui/FontColor.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

SelectBoostsPopup::SelectBoostsPopup(core::iGuiModules* p_modules) : Popup(p_modules, NAME) {}

// The size is set before Popup::_init() and the children are added after it, because they hang in
// m_panelContainer. If that container is missing nothing is built, which is why several methods
// below test a label or a button for null first.
void SelectBoostsPopup::_init() {
    const core::CoreScreen* metrics = m_modules != nullptr ? m_modules->screen() : nullptr;
    if (metrics != nullptr) {
        // Shorter than the default panel, so the selectors fit on short phones.
        m_popupWidth =
            base::truncate(base::truncate((metrics->appHeight() - HEIGHT_MARGIN) * metrics->guiScale()) / PANEL_RATIO);
        // The height follows from the width, not from the screen: a width of 310 gives 523.9, cut
        // to 523.
        m_popupHeight = base::truncate(m_popupWidth * HEIGHT_FACTOR);
    }
    Popup::_init();
    if (!m_panelContainer) return;
    core::iRenderSystem* render = m_modules->renderSystem();
    const double art = metrics != nullptr ? metrics->assetsScale() : 1;
    const double buttons = metrics != nullptr ? metrics->buttonsScale() : 1;

    // An opaque room behind the panel in place of the dimming.
    coverBackdrop(BACKGROUND, BACKGROUND_OVERSIZE);
    closeButton()->setVisible(false);
    if (title() != nullptr) title()->setFontSize(TITLE_SIZE);
    if (titleShadow() != nullptr) {
        titleShadow()->setFontSize(TITLE_SIZE);
        titleShadow()->setVisible(true);
    }

    // With a height of 500 the top edge is -250 and the goals box goes to -200.
    const double top = -m_popupHeight / 2.0;
    // addElement() takes over the ownership; m_bgGoals and the label, button and selector pointers
    // got from the add calls below are plain pointers that must not be deleted here.
    m_bgGoals = addElement(base::makeOwned<BlueBox>(m_modules, true, GOALS_HEIGHT));
    m_bgGoals->init();
    m_bgGoals->addToContainer(m_panelContainer.get());
    m_bgGoals->setPosition(0, top + GOALS_TOP);
    m_lblGoals = addLabel("goals");
    m_lblGoals->setFontSize(GOALS_CAPTION_FONT_SIZE);
    m_lblGoals->addToContainer(m_panelContainer.get());
    m_lblLevelMoves = addLabel("moves");
    m_lblLevelMoves->setFontSize(MOVES_FONT_SIZE);
    m_lblLevelMoves->addToContainer(m_panelContainer.get());
    m_lblChoose = addLabel("choose");
    m_lblChoose->setFontSize(CHOOSE_FONT_SIZE);
    m_lblChoose->setFontColor(FontColor::H3.r, FontColor::H3.g, FontColor::H3.b);
    m_lblChoose->addToContainer(m_panelContainer.get());

    m_spinsContainer = render->createContainer();
    m_panelContainer->add(m_spinsContainer.get());
    const int spinWidth = base::truncate(SPIN_WIDTH * art);
    const int spinHeight = base::truncate(SPIN_HEIGHT * art);
    for (int i = 0; i < DOCTORS; ++i) {
        BoostSpin* spin = addElement(base::makeOwned<BoostSpin>(m_modules, spinWidth, spinHeight));
        spin->init();
        spin->addToContainer(m_spinsContainer.get());
        // Step and width grow with the same art scale, so the gaps keep their proportion: at scale
        // 1 selectors 90 wide stand 110 apart and leave 20 between them, at scale 0.5 they leave
        // 10.
        spin->setPosition(-m_popupWidth / 2.0 + SPIN_LEFT + i * SPIN_STEP * art, SPIN_TOP);
        // The rolling content is cut MASK_INSET inside the selector at top and bottom. At art
        // scale 1 the band starts at 34 and is 187 high, so it ends at 221, while the selector
        // runs from 30 to 225.
        clipToPanelBand(*spin->contentContainer(), SPIN_TOP + MASK_INSET, spinHeight - 2 * MASK_INSET);
        // The order matters: index i belongs to doctor i + 1, and show() and chosenIds() both
        // count on it.
        m_boostSpins.push_back(spin);
    }

    const double bottom = m_popupHeight / 2.0 - BOTTOM_RISE;
    m_btnPlay = addButton("play", START_FACE, m_panelContainer.get());
    m_btnPlay->setFaceScale(buttons, buttons);
    m_btnPlay->setLabel();
    m_btnPlay->setFontSize(START_FONT_SIZE);
    m_btnPlay->setSoundEnabled(true);
    m_btnPlay->setPosition(0, bottom);
    m_btnPlay->signalOnMouseClick.add(this, &SelectBoostsPopup::onBtnPlay);
    m_iconEnergy = render->createSprite();
    m_iconEnergy->initialize(ENERGY_ICON);
    m_iconEnergy->setScale(art * ICON_SCALE, art * ICON_SCALE);
    m_iconEnergy->addToContainer(m_btnPlay->container());
    // The price label and the energy icon hang in the play button but are owned by this popup, so
    // _destroy() has to let them go itself.
    m_lblLevelPrice = base::makeOwned<core::Label>();
    m_lblLevelPrice->init(0, 0, m_btnPlay->container(), "", render);
    m_lblLevelPrice->setFontSize(START_FONT_SIZE);

    m_btnBack = addButton("back", BACK_FACE, m_panelContainer.get());
    m_btnBack->setFaceScale(art, art);
    // Half the face and a margin of 10 come off the panel's half width: a panel of 400 and a face
    // of 40 give 200 - 20 - 10 = 170.
    m_btnBack->setPosition(m_popupWidth / 2.0 - m_btnBack->faceWidth() / 2.0 - 10, bottom);
    m_btnBack->signalOnMouseClick.add(this, &SelectBoostsPopup::onBtnBack);
    // Comes last because it writes to the labels and the play button made above.
    localize();
}

// Holds a reference, not the level itself. Readers go through live() and must cope with null.
void SelectBoostsPopup::setLevel(game::GameLevel& p_level) { m_level = base::Ref<game::GameLevel>(&p_level); }

// Sorts into three lists in one pass and joins them, so within each group the doctor's own order
// is kept. Without progress, or for an unknown doctor, the list is empty.
std::vector<std::shared_ptr<game::DoctorBoostDefinition>> SelectBoostsPopup::listedBoosts(int p_doctorId) const {
    std::vector<std::shared_ptr<game::DoctorBoostDefinition>> open, bought, later;
    game::Progress* progress = modules() != nullptr ? modules()->progress() : nullptr;
    if (progress == nullptr) return open;
    const game::ProgressDoctor* doctor = progress->doctors().getDoctor(p_doctorId);
    if (doctor == nullptr) return open;
    // The level about to be played counts as reached: with 6 levels completed next is 7, so a
    // boost unlocked at 7 is open and one unlocked at 8 comes later.
    const int next = progress->completed_level() + 1;
    for (const std::shared_ptr<game::DoctorBoostDefinition>& boost : doctor->boosts()) {
        if (!boost) continue;
        if (boost->unlock_level > 0 && boost->unlock_level <= next) {
            open.push_back(boost);
        } else if (boost->unlock_level == game::DoctorBoostDefinition::UNLOCK_BY_PURCHASE) {
            // A boost that is unlocked by purchase is listed only once its record says bought;
            // with no definition or no record it is left out altogether, not put among the later
            // ones.
            const game::ProgressBoost* record =
                boost->boostDefinition ? progress->boosts().getBoost(boost->boostDefinition->id_def()) : nullptr;
            if (record != nullptr && record->bought() == 1) bought.push_back(boost);
        } else if (boost->unlock_level > next) {
            later.push_back(boost);
        }
    }
    open.insert(open.end(), bought.begin(), bought.end());
    open.insert(open.end(), later.begin(), later.end());
    return open;
}

// Reads the level and the progress afresh at each call, so a price, a saved choice or an unlocked
// boost that changed since the last visit is picked up.
void SelectBoostsPopup::show(core::iDisplayObject* p_parent) {
    Popup::show(p_parent);
    game::GameLevel* level = m_level.live();
    game::Progress* progress = modules() != nullptr ? modules()->progress() : nullptr;
    if (level != nullptr) {
        const game::LevelDefinition& definition = level->definition();
        setTitle(std::to_string(definition.id_def()) + ": " + core::LocalizationSystem::trans(definition.name()),
                 TITLE_WRAP);
    }
    const bool unlimited = progress != nullptr && progress->unlimitedEnergy();
    m_lblLevelPrice->setVisible(!unlimited);
    m_iconEnergy->setVisible(!unlimited);
    // With the price and the icon hidden the caption moves back towards the middle, from -23 to
    // -5.
    m_btnPlay->setLabelOffsetX(unlimited ? CAPTION_SHIFT_FREE : CAPTION_SHIFT_PRICED);
    if (!unlimited && level != nullptr) {
        m_lblLevelPrice->setText(std::to_string(level->definition().energy()));
        // The text has to be set first, since its width decides both places. A price 20 wide
        // starts at 23 - 10 = 13 to be centred on PRICE_X, and an icon 30 wide goes to 23 + 10 +
        // 15 = 48, right beside it.
        m_lblLevelPrice->setPosition(PRICE_X - m_lblLevelPrice->width() / 2.0, -m_lblLevelPrice->height() / 2.0);
        m_iconEnergy->setPosition(PRICE_X + m_lblLevelPrice->width() / 2.0 + m_iconEnergy->width() / 2.0, 0);
    }
    refreshMoves();
    // Doctors count from 1, but saved choices and selectors from 0. The second bound covers a
    // panel that built fewer selectors. Without progress the saved id is 1, the same fallback that
    // chosenIds() uses.
    for (int d = 1; d <= DOCTORS && d <= static_cast<int>(m_boostSpins.size()); ++d) {
        const int saved = progress != nullptr ? progress->getSelectedBoost(d - 1) : 1;
        m_boostSpins[d - 1]->show(listedBoosts(d), saved);
    }
    // Pairs each goal with its full count, as nothing has been collected yet. Without a level the
    // row is built from an empty list.
    std::vector<std::pair<std::shared_ptr<const game::LevelConditionDefinition>, int>> goals;
    if (level != nullptr) {
        for (const auto& goal : level->definition().conditions()) {
            if (goal) goals.emplace_back(goal, goal->count);
        }
    }
    m_goals.build(*this, m_panelContainer.get(), -m_popupHeight / 2.0 + GOALS_LINE, goals, GoalRow::Align::CENTRED);
}

// Called from show() because the number belongs to the level, and from localize() because the
// words belong to the language. A level that is gone shows as 0 moves.
void SelectBoostsPopup::refreshMoves() {
    if (m_lblLevelMoves == nullptr) return;
    game::GameLevel* level = m_level.live();
    m_lblLevelMoves->setText(
        core::LocalizationSystem::trans("main535", {std::to_string(level != nullptr ? level->moves() : 0)}));
    m_lblLevelMoves->setPosition(0, -m_popupHeight / 2.0 + GOALS_TOP + GOALS_HEIGHT + 16);
}

void SelectBoostsPopup::localize() {
    Popup::localize();
    // m_lblChoose stands in for the other children here: while it is null, _init() has not built
    // them.
    if (m_lblChoose == nullptr) return;
    m_lblChoose->setText(core::LocalizationSystem::trans("main135"));
    m_lblChoose->setPosition(0, SPIN_TOP - 16);
    m_btnPlay->setText(core::LocalizationSystem::trans("main136"));
    m_lblGoals->setText(core::LocalizationSystem::trans("main534"));
    m_lblGoals->setPosition(0, -m_popupHeight / 2.0 + GOALS_TOP + GOALS_CAPTION_DROP);
    refreshMoves();
}

// A selector without a boost still adds an entry, the id 1, so that each id stays at its doctor's
// index.
std::vector<int> SelectBoostsPopup::chosenIds() const {
    std::vector<int> ids;
    for (const BoostSpin* spin : m_boostSpins) {
        std::shared_ptr<game::DoctorBoostDefinition> boost = spin->current_boost();
        ids.push_back(boost ? boost->id_def() : 1);
    }
    return ids;
}

// The ids are read once, so the stored and the dispatched choice are the same. They must be in the
// progress before saveSettings(), and the signal goes last, so the choice is already kept when its
// listeners run.
void SelectBoostsPopup::onBtnPlay(core::Button*) {
    iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr;
    if (tutorial != nullptr) tutorial->stopTutorialStep(TUTORIAL_STEP);
    const std::vector<int> ids = chosenIds();
    if (game::Progress* progress = modules() != nullptr ? modules()->progress() : nullptr) {
        progress->setSelectedBoosts(ids);
    }
    if (modules() != nullptr) modules()->saveSettings();
    signalOnPlay.dispatch(ids);
}

// Back is signalled first, whatever the statistics do. The report is sent only below
// STATS_UNTIL_LEVEL completed levels and names the level that was about to be played: 7 completed
// gives stage 8.
void SelectBoostsPopup::onBtnBack(core::Button*) {
    signalOnBack.dispatch();
    game::Progress* progress = modules() != nullptr ? modules()->progress() : nullptr;
    if (progress == nullptr || progress->completed_level() >= STATS_UNTIL_LEVEL) return;
    if (game::StatsSystem* stats = modules()->statsSystem()) {
        stats->addStats("stats:act_client", {{"action", "ui"},
                                             {"data",
                                              {{"stage_category", "scene"},
                                               {"stage_id", progress->completed_level() + 1},
                                               {"action", "gui"},
                                               {"type", "close_select_boosts"}}}});
    }
}

// Runs from showCompleted(), once the popup has finished appearing, and shows the hint only while
// fewer than TUTORIAL_UNTIL_LEVEL levels are completed.
void SelectBoostsPopup::showTutorial() {
    game::Progress* progress = modules() != nullptr ? modules()->progress() : nullptr;
    iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr;
    if (!m_active || progress == nullptr || tutorial == nullptr || m_btnPlay == nullptr) return;
    if (progress->completed_level() >= TUTORIAL_UNTIL_LEVEL) return;
    const double guiScale = m_modules->screen() != nullptr ? m_modules->screen()->guiScale() : 1;
    const double appWidth = m_modules->screen() != nullptr ? m_modules->screen()->appWidth() : m_width;
    const double x = (m_popupWidth / 2.0 + m_btnPlay->x() * fitScale()) * guiScale + (appWidth - m_popupWidth) / 2;
    // Half the face's height is taken off the button's centre, so the hint points at its top edge.
    const double y = screenY(m_btnPlay->y() - m_btnPlay->faceHeight() / 2.0);
    tutorial->showTutorialStep("scene", progress->completed_level() + 1, 1, TUTORIAL_STEP, x, y);
}

// Goes to each selector wherever the pointer is; the press itself is not passed on by this class.
void SelectBoostsPopup::onMouseMove(double p_x, double p_y) {
    if (!m_active) return;
    for (BoostSpin* spin : m_boostSpins) spin->onMouseMove(p_x, p_y);
}

void SelectBoostsPopup::onMouseUp(double p_x, double p_y) {
    if (!m_active) return;
    for (BoostSpin* spin : m_boostSpins) spin->onMouseUp(p_x, p_y);
}

// A second call does nothing. The hint is stopped here too, because the popup can also close
// without Start being pressed, and the goals are cleared since show() builds them anew.
void SelectBoostsPopup::hide(bool p_withFade) {
    if (!m_active) return;
    Popup::hide(p_withFade);
    if (iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr) {
        tutorial->stopTutorialStep(TUTORIAL_STEP);
    }
    m_goals.clear();
}

// The goals, the icon and the price hang in the panel or in its play button, so they are released
// before the base takes those down.
void SelectBoostsPopup::_destroy() {
    m_goals.clear();
    m_iconEnergy = nullptr;
    m_lblLevelPrice = nullptr;
    Popup::_destroy();
    // The spins hang in it and went with the base's children.
    m_spinsContainer = nullptr;
}

}  // namespace gui
