/*
 * Closes a level that was not won: credits what was collected, offers the box and sends the player
 * on. prepareShow() has to come before show(), which reads the stored level for the credit. show()
 * fills the row and starts the loader, and onAllLoaded() adds what needs the loaded pictures. When
 * the close has finished, m_result decides between signalOnClose and signalOnRestart. m_short, set
 * from whether the row has something, selects the panel and the places of the hint and the button.
 */
#include "gui/screens/FailRewardScreen.h"

#include "core/GfxLoader.h"
#include "core/Switches.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/progress/Progress.h"
#include "gui/FontColor.h"
#include "gui/popups/LevelUiStats.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

void FailRewardScreen::_init() {
    ResultScreen::_init();
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->renderSystem() == nullptr) return;
    m_title->setFontSize(TITLE_FONT_SIZE);
    m_titleShadow->setFontSize(TITLE_FONT_SIZE);
    // Its heading takes the title palette, the won screen's the sub-title one.
    m_headingShadow->setColor(FontColor::H1_SHADOW);
    m_heading->setColor(FontColor::H1);
    m_hint = base::makeOwned<core::Label>();
    m_hint->init(0, 0, m_contentContainer.get(), "", bag->renderSystem());
    m_hint->setFontSize(HINT_FONT_SIZE);
    m_hint->setColor(FontColor::TEXT);
    m_levelName->setVisible(true);

    m_btnClose = addButton("close", CLOSE_FACE, m_contentContainer.get());
    const double art = bag->screen()->assetsScale();
    m_btnClose->setFaceScale(art, art);
    m_btnClose->signalOnMouseClick.add(this, [this](core::Button*) { onBtnClose(); });
}

void FailRewardScreen::_destroy() {
    // The screen's own pieces go before the base, whose containers they hang in.
    m_failScreenAnimation = nullptr;
    m_hint = nullptr;
    ResultScreen::_destroy();
}

void FailRewardScreen::localize() {
    // Before _init() there is no title and nothing to translate.
    if (!m_title) return;
    // Tilted the other way than the won screen's.
    localizeHeadings(TITLE_KEY, -TITLE_TILT_DEGREES);
    // A panel 300 wide wraps the hint at 250. A new text has a new size, so the hint is placed
    // again afterwards.
    const int wrap = static_cast<int>(m_panel->width()) - HINT_MARGIN;
    core::Label::setText(core::LocalizationSystem::trans(HINT_KEY), wrap, *m_hint);
    placeHintAndClose();
}

void FailRewardScreen::placeHintAndClose() {
    const double cx = m_width / 2, cy = m_height / 2;
    if (m_panel != nullptr) m_panel->setVisible(!m_short);
    if (m_shortPanel != nullptr) m_shortPanel->setVisible(m_short);
    if (m_hint) {
        const double hintY = m_short ? SHORT_HINT_Y : HINT_Y;
        // A label is placed by its top left corner: centred on x 160, one 200 wide starts at 60.
        // The button is placed by its middle.
        m_hint->setPosition(cx - m_hint->width() / 2.0, cy + hintY - m_hint->height() / 2.0);
    }
    if (m_btnClose != nullptr) m_btnClose->setPosition(cx, cy + (m_short ? SHORT_CLOSE_Y : CLOSE_Y));
}

void FailRewardScreen::prepareShow(std::shared_ptr<game::LevelDefinition> p_levelDefinition,
                                   std::vector<int> p_selectedBoosts, const std::string& p_levelName,
                                   int /*p_energyPrice*/, const std::string& p_result) {
    m_levelDefinition = std::move(p_levelDefinition);
    m_selectedBoosts = std::move(p_selectedBoosts);
    m_result = p_result;
    if (!m_levelName) return;
    m_levelName->setText(p_levelName);
    m_levelName->setPosition(m_width / 2 - m_levelName->width() / 2.0, m_height / 2 + LEVEL_NAME_Y);
}

void FailRewardScreen::show(core::iDisplayObject* p_parent) {
    if (m_active) return;
    GuiRequirements* bag = modules();
    m_closing = false;
    GuiScreen::show(p_parent);
    listenToLoader();
    placeRowStart(ROW_START);
    creditCollected(m_levelDefinition ? m_levelDefinition->id_def() : 0);
    resetBoxState();
    if (iTutorial* tutorial = bag->tutorial()) tutorial->closeInGameDialog();
    LevelUiStats::send(modules(), m_levelId, "levelfail");
    addCollectedRow();
    // A box of another kind may hold power-ups: their clips come with the box.
    loadPowerUpPages();
    if (m_btnClose != nullptr) m_btnClose->setVisible(true);
    // Whatever the box's kind, this screen shows it as the consolation chest.
    if (const std::optional<int> box = firstCollectedBox()) offerBox(*box, LOST_BOX_GRADE);
    // A level left with nothing collected and no box to open has no row to head.
    const bool row = !m_rewardIcons.empty() || m_boxContainer->visible();
    // The row is judged only after addCollectedRow() and offerBox(): asked earlier, a level that
    // gave nothing but a box would get the short panel.
    for (core::Label* label : {m_heading.get(), m_headingShadow.get()}) label->setVisible(row);
    m_rowFrame->setVisible(row);
    m_short = !row;
    placeHintAndClose();
    playResultMusic(MUSIC);
    // Built at the first show with effects on and kept for the later ones.
    if (core::Switches::EFFECTS_ENABLED && !m_failScreenAnimation) {
        m_failScreenAnimation = base::makeOwned<FailScreenPuppet>(bag);
        m_failScreenAnimation->init();
        m_failScreenAnimation->addToContainer(m_characterContainer.get());
    }
    core::GfxLoader::start();
}

void FailRewardScreen::onAllLoaded() {
    if (m_failScreenAnimation) m_failScreenAnimation->playSleepAnimation();
    // The box's clips can be built only now that their pages are in.
    if (boxOffered() && m_boxContainer->visible()) buildOfferedClips(LOST_BOX_GRADE, BOX_SHIFT_Y);
}

void FailRewardScreen::onCloseFinished() {
    setLocked(false);
    if (game::Progress* progress = modules()->progress()) progress->resources().flushCollected(m_levelId, false);
    // With "exit" the level is let go. With any other result, such as "fail", the level and the
    // boosts are sent to signalOnRestart and kept until onRestartConfirmed().
    if (m_result == RESULT_EXIT) {
        m_levelDefinition = nullptr;
        m_selectedBoosts.clear();
        signalOnClose.dispatch();
        return;
    }
    signalOnRestart.dispatch(m_levelDefinition, m_selectedBoosts);
}

void FailRewardScreen::onRestartConfirmed() {
    m_levelDefinition = nullptr;
    m_selectedBoosts.clear();
}

void FailRewardScreen::hide(bool p_withFade) {
    if (!m_active) return;
    ResultScreen::hide(p_withFade);
}

}  // namespace gui
