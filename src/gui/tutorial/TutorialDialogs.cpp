// The doctors' dialogs of the guide: which one shows in a level or on the map,
// with what pages and layout, and how each closes.
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/LocalizationSystem.h"
#include "core/Metadata.h"
#include "core/render/iDisplayObject.h"
#include "core/render/iScreen.h"
#include "core/render/iSprite.h"
#include "core/tweens/Actuators.h"
#include "game/PrerequisitesSystem.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressPowerUps.h"
#include "gui/tutorial/Tutorial.h"

namespace gui {

namespace {

// The speakers: portrait and name key.
enum Speaker { KEEP = 0, FRANKENSTEIN, WATSON, KNIGHT, SMITH, HELSING, JEKYLL };
struct SpeakerArt {
    const char* portrait;
    const char* name;
};
constexpr SpeakerArt SPEAKERS[] = {
    {nullptr, nullptr},
    {"Gr_Hero_Green_Frankenstein_1.png", "main185"},
    {"Gr_Hero_Violet_Watson_1.png", "main186"},
    {"SS_Gr_Character_Map_Knight_Cured_1.png", "main187"},
    {"Gr_Hero_Yellow_Smith_1.png", "main188"},
    {"Gr_Hero_Blue_Helsing_1.png", "main190"},
    {"Gr_Hero_Red_Jekyll_1.png", "main193"},
};

constexpr int POWER_UP_RECOLOR = 1;
constexpr int POWER_UP_BOMB = 2;
constexpr int POWER_UP_DAMAGE = 3;
constexpr int DIALOG_5_MOVES = 10;
constexpr double GOALS_STEP_DELAY = 1.75;
constexpr double GOALS_ARROW_X = 92;
constexpr double GOALS_ARROW_Y = 50;
constexpr double LEVEL12_DELAY = 1.5;
// The level whose lock the map's dialog 12 explains.
constexpr int LEVEL_12 = 12;
constexpr int CONTINUE = -1;  // the page counter goes on from the last dialog
constexpr const char* THEORY_ICON = "Gr_Object_Resource_Theory_1.png";
constexpr const char* CHANGE_DONE = "2";
constexpr const char* CHANGE_PENDING = "1";
// The layouts a tap closes; every other one stays until its asker ends it.
constexpr int LAYOUT_TALK = 1;
constexpr int LAYOUT_BAND = 6;

using Steps = TutorialSteps;

// One page of a dialog: its text and who speaks it (KEEP: whoever spoke last).
struct Line {
    const char* key = nullptr;
    Speaker speaker = KEEP;
};

// The dialogs over the board. A row of generation 1 or 2 shows once per
// attempt of its level, whichever row of that generation it is; the obstacle
// dialogs (generation 0) every time they are asked for.
struct InLevelDialog {
    int id;
    // ANY_LATER_LEVEL: the first level from 10 on played by a player whose save
    // predates the damage power-up.
    int level;
    int step;
    Line line;
    // The power-up the player must hold; 0 for none.
    int powerUp = 0;
    int order = 0;
    // Closes by a tap on the band.
    bool band = false;
    // The text's placeholder; 0 for none.
    int textNumber = 0;
};
constexpr int ANY_LATER_LEVEL = -1;
constexpr int LATER_LEVELS_FROM = 10;
constexpr int LATER_LEVELS_BUT[] = {Steps::LEVEL_OF_EGG, 19, 26};
constexpr InLevelDialog IN_LEVEL_DIALOGS[] = {
    {Steps::INGAME_DIALOG_1, 1, 1, {"main5", FRANKENSTEIN}},
    {Steps::INGAME_DIALOG_2, 2, 1, {"main12", FRANKENSTEIN}},
    {Steps::INGAME_DIALOG_3, 3, 1, {"main16", FRANKENSTEIN}},
    {Steps::INGAME_DIALOG_4, 4, 1, {"main20", FRANKENSTEIN}},
    {Steps::INGAME_DIALOG_5, 4, 2, {"main46", FRANKENSTEIN}, 0, 1, true, DIALOG_5_MOVES},
    {Steps::INGAME_DIALOG_6, 5, 1, {"main39", FRANKENSTEIN}},
    {Steps::INGAME_DIALOG_7, 6, 1, {"main48", WATSON}},
    {Steps::INGAME_DIALOG_8, Steps::LEVEL_OF_BLOCK, 0, {"main54", WATSON}, 0, 0, true},
    {Steps::INGAME_DIALOG_9, Steps::LEVEL_OF_EATER, 0, {"main41", FRANKENSTEIN}, 0, 0, true},
    {Steps::INGAME_DIALOG_10, Steps::LEVEL_OF_EGG, 0, {"main49", FRANKENSTEIN}, 0, 0, true},
    {Steps::INGAME_DIALOG_11, 8, 1, {"main503", FRANKENSTEIN}, POWER_UP_DAMAGE},
    {Steps::INGAME_DIALOG_11, ANY_LATER_LEVEL, 1, {"main503", FRANKENSTEIN}, POWER_UP_DAMAGE},
    {Steps::INGAME_DIALOG_12, 19, 1, {"main504", FRANKENSTEIN}, POWER_UP_RECOLOR},
    {Steps::INGAME_DIALOG_13, 26, 1, {"main505", FRANKENSTEIN}, POWER_UP_BOMB},
};

// The map's dialogs, by the id asked for and then by the completed level.
struct MapDialog {
    int id = 0;
    int layout = LAYOUT_TALK;
    int order = 0;
    std::array<Line, 5> lines{};
    // Shown with the first page.
    const char* icon = nullptr;
};
constexpr MapDialog MAP_DIALOG_7{Steps::DIALOG_7, 1, 0, {{{"main50", WATSON}}}};
constexpr MapDialog MAP_DIALOG_8{Steps::DIALOG_8, 3, 0, {{{"main50", WATSON}}}};
constexpr MapDialog MAP_DIALOG_9{Steps::DIALOG_9, 7, CONTINUE, {{{"main56", FRANKENSTEIN}}}};
constexpr MapDialog MAP_DIALOG_10{Steps::DIALOG_10, 5, CONTINUE, {{{"main64", FRANKENSTEIN}}}};
constexpr MapDialog MAP_DIALOG_12{Steps::DIALOG_12, 8, 0, {{{"main156", FRANKENSTEIN}}}};
constexpr MapDialog MAP_DIALOG_14{Steps::DIALOG_14, 3, 0, {{{"main55", FRANKENSTEIN}}}};
constexpr MapDialog MAP_DIALOG_15{
    Steps::DIALOG_15, 1, CONTINUE, {{{"main58", FRANKENSTEIN}, {"main59", KEEP}}}, THEORY_ICON};
constexpr MapDialog MAP_DIALOG_16{
    Steps::DIALOG_16,
    1,
    2,
    {{{"main150", FRANKENSTEIN}, {"main151", KEEP}, {"main152", WATSON}, {"main153", KEEP}, {"main154", KEEP}}}};
constexpr MapDialog MAP_DIALOG_18{
    Steps::DIALOG_18, 1, 0, {{{"main157", SMITH}, {"main158", WATSON}, {"main159", SMITH}}}};
constexpr MapDialog MAP_DIALOG_19{
    Steps::DIALOG_19, 1, 0, {{{"main164", HELSING}, {"main165", SMITH}, {"main166", HELSING}}}};
constexpr MapDialog MAP_DIALOG_20{
    Steps::DIALOG_20,
    LAYOUT_BAND,
    0,
    {{{"main167", HELSING}, {"main168", KNIGHT}, {"main169", HELSING}, {"main170", KNIGHT}}}};
constexpr MapDialog MAP_DIALOG_21{
    Steps::DIALOG_21,
    LAYOUT_BAND,
    CONTINUE,
    {{{"main171", SMITH}, {"main172", HELSING}, {"main173", SMITH}, {"main174", WATSON}}}};
constexpr MapDialog MAP_DIALOG_23{
    Steps::DIALOG_23,
    1,
    0,
    {{{"main180", HELSING}, {"main181", FRANKENSTEIN}, {"main182", SMITH}, {"main183", JEKYLL}}}};
constexpr MapDialog MAP_DIALOG_24{Steps::DIALOG_24, 3, CONTINUE, {{{"main216", WATSON}}}};
constexpr MapDialog MAP_DIALOG_25{Steps::DIALOG_25, 1, CONTINUE, {{{"main217", WATSON}}}};
constexpr MapDialog MAP_DIALOG_26{Steps::DIALOG_26, 9, 1000, {{{"main47", FRANKENSTEIN}}}};
constexpr MapDialog MAP_DIALOG_28{Steps::DIALOG_28, 8, 1, {{{"main163", WATSON}}}};
constexpr MapDialog MAP_DIALOG_29{Steps::DIALOG_29, 8, 2, {{{"main177", WATSON}}}};
constexpr MapDialog MAP_DIALOG_30{Steps::DIALOG_30, 9, 3, {{{"main218", WATSON}}}};

// Asked for by id: shown whenever asked, unless `unseenOnly` and seen before.
struct AskedDialog {
    const MapDialog* dialog;
    bool unseenOnly = false;
};
constexpr AskedDialog ASKED_DIALOGS[] = {
    {&MAP_DIALOG_7},        {&MAP_DIALOG_8},  {&MAP_DIALOG_9},  {&MAP_DIALOG_10}, {&MAP_DIALOG_15},
    {&MAP_DIALOG_26, true}, {&MAP_DIALOG_28}, {&MAP_DIALOG_29}, {&MAP_DIALOG_30},
};

// Chosen by the completed level, tried in this order: the first rule whose
// condition holds decides, and one without a dialog ends the choice with none.
struct LevelRule {
    // The completed levels it holds for; 0 for any.
    int levelFrom = 0;
    int levelTo = 0;
    // It holds only when this dialog was asked for and not seen yet; 0 for any.
    int askedUnseen = 0;
    // It holds only when this dialog was not seen yet; 0 for any.
    int unseen = 0;
    // It holds only on this disease's map; 0 for any.
    int disease = 0;
    // It holds only while the prerequisites lock level 12.
    bool level12Locked = false;
    // None: no dialog.
    const MapDialog* dialog = nullptr;
    // The dialog shows only when neither is seen; otherwise the choice ends with none.
    std::array<int, 2> shownUnless{};
    // It shows at once, whatever delay was asked for.
    bool atOnce = false;
    // Level 12's button is pointed at once the dialog is up.
    bool pointsAtLevel12 = false;
};
constexpr LevelRule LEVEL_RULES[] = {
    {.levelFrom = 1, .levelTo = 4},
    {.levelFrom = 5, .levelTo = 5, .dialog = &MAP_DIALOG_16, .shownUnless = {Steps::DIALOG_16, Steps::DIALOG_20}},
    {.levelFrom = 7, .levelTo = 7, .unseen = Steps::DIALOG_14, .dialog = &MAP_DIALOG_14},
    {.levelFrom = 8, .levelTo = 8},
    {.levelFrom = 9, .levelTo = 9, .dialog = &MAP_DIALOG_18},
    {.levelFrom = 11, .levelTo = 11, .level12Locked = true, .dialog = &MAP_DIALOG_12, .pointsAtLevel12 = true},
    {.levelFrom = 13, .levelTo = 13},
    {.levelFrom = 14, .levelTo = 14, .dialog = &MAP_DIALOG_19},
    {.askedUnseen = Steps::DIALOG_20, .dialog = &MAP_DIALOG_20, .atOnce = true},
    {.askedUnseen = Steps::DIALOG_21, .dialog = &MAP_DIALOG_21, .atOnce = true},
    {.levelFrom = 17, .levelTo = 17},
    {.levelFrom = 18, .levelTo = 18, .disease = 2, .dialog = &MAP_DIALOG_23},
    {.askedUnseen = Steps::DIALOG_24, .dialog = &MAP_DIALOG_24},
    {.askedUnseen = Steps::DIALOG_25, .dialog = &MAP_DIALOG_25},
};

struct MenuChoice {
    int id = 0;
    int layout = LAYOUT_TALK;
    int order = 0;
    std::vector<DialogPage> pages;
};

bool seen(int p_id) { return core::Metadata::getDialog(p_id) != 0; }

std::vector<std::pair<const char*, int>> linesOf(const MapDialog& p_dialog) {
    std::vector<std::pair<const char*, int>> lines;
    for (const Line& line : p_dialog.lines) {
        if (line.key == nullptr) break;
        lines.emplace_back(line.key, line.speaker);
    }
    return lines;
}

// Whether the row is meant for that level, with the power-up it needs held.
bool holds(const InLevelDialog& p_row, int p_level, int p_held) {
    if (p_row.level == ANY_LATER_LEVEL) {
        // A player whose save predates the damage power-up meets it in the next level played.
        if (p_level < LATER_LEVELS_FROM) return false;
        for (int level : LATER_LEVELS_BUT) {
            if (p_level == level) return false;
        }
        if (core::Metadata::getItem(core::Metadata::CHANGE_13_5) != CHANGE_PENDING) return false;
    } else if (p_row.level != p_level) {
        return false;
    }
    return p_row.powerUp == 0 || p_held > 0;
}

}  // namespace

std::vector<DialogPage> Tutorial::pages(const std::vector<std::pair<const char*, int>>& p_pages) {
    std::vector<DialogPage> out;
    for (const auto& [key, speaker] : p_pages) {
        DialogPage page;
        page.text = core::LocalizationSystem::trans(key);
        if (speaker != KEEP) {
            page.doctor = SPEAKERS[speaker].portrait;
            page.name = SPEAKERS[speaker].name;
        }
        out.push_back(std::move(page));
    }
    return out;
}

int Tutorial::powerUps(int p_id) const {
    return m_progress != nullptr ? m_progress->powerUps().getPowerUpAmount(p_id) : 0;
}

// --- In-level dialogs -----------------------------------------------------------

bool Tutorial::showInGameDialog(int p_id_def, int p_step) {
    if (m_destroyed) return false;
    // Each ask locks for its own 0.5 s: an earlier ask's timer does not cut it short.
    m_locked = true;
    if (core::Actuator* earlier = m_lockTimer.get()) earlier->stop();
    m_lockTimer = m_actuators->addActuator(TAP_LOCK_SECONDS);
    if (core::Actuator* timer = m_lockTimer.get()) timer->onComplete(this, &Tutorial::unlockTaps);

    const int level = p_id_def;
    for (const InLevelDialog& row : IN_LEVEL_DIALOGS) {
        if (row.step != p_step || (p_step == 1 && m_wasStep1Dialog) || (p_step == 2 && m_wasStep2Dialog)) continue;
        if (!holds(row, level, row.powerUp != 0 ? powerUps(row.powerUp) : 0)) continue;
        if (row.level == ANY_LATER_LEVEL) core::Metadata::setItem(core::Metadata::CHANGE_13_5, CHANGE_DONE);
        if (p_step == 1) m_wasStep1Dialog = true;
        if (p_step == 2) m_wasStep2Dialog = true;
        DialogPage page;
        page.text = row.textNumber != 0
                        ? core::LocalizationSystem::trans(row.line.key, {std::to_string(row.textNumber)})
                        : core::LocalizationSystem::trans(row.line.key);
        page.doctor = SPEAKERS[row.line.speaker].portrait;
        page.name = SPEAKERS[row.line.speaker].name;
        startInGameDialog(row.id, level, {page}, row.order, row.band);
        if (row.id == INGAME_DIALOG_2) {
            m_actuators->addActuator(GOALS_STEP_DELAY)->onComplete(this, &Tutorial::requestGoalsStep, level);
        }
        return true;
    }
    return false;
}

void Tutorial::unlockTaps() { m_locked = false; }

void Tutorial::requestGoalsStep(int p_level) {
    showTutorialStep("level", p_level, 1, STEP_GOALS, GOALS_ARROW_X, GOALS_ARROW_Y);
}

void Tutorial::startInGameDialog(int p_id, int p_level, std::vector<DialogPage> p_pages, int p_order,
                                 bool p_closesOnBand) {
    // One dialog over the board at a time.
    if (m_heroDialog) destroyDialog();
    m_inGameDialog = p_id;
    m_heroDialog = base::makeOwned<HeroDialog>(p_level, HeroDialog::TYPE_LEVEL, m_statsSystem, m_renderSystem, m_screen,
                                               std::move(p_pages), 1, p_order);
    m_heroDialog->initDialog();
    if (m_container && m_heroDialog->container() != nullptr) m_container->add(m_heroDialog->container());
    showBlackInGame();
    if (m_screen != nullptr && m_graphicsBlackFade) {
        const double g = m_screen->guiScale();
        const double H = m_screen->appHeight();
        core::iSprite& band = *m_graphicsBlackFade;
        if (p_id == INGAME_DIALOG_2) {
            // The goals sit at the top: the band covers the lower 80 % instead, flipped.
            if (m_heroDialog->container() != nullptr) m_heroDialog->container()->setY(m_screen->gameOffsetY());
            band.setScaleY(-(H * 0.8 / m_fadeTextureHeight) * g);
            band.setY(H * g - band.height() / 2.0 + 2 * g);
        } else if (p_id >= INGAME_DIALOG_11 && p_id <= INGAME_DIALOG_13) {
            band.setScaleY(H * 0.4 / m_fadeTextureHeight * g);
            band.setPosition(band.width() / 2.0 - 2, band.height() / 2.0 - 2);
        }
    }
    if (p_closesOnBand && !m_listensToBand) {
        signalBlackFadeClick.add(this, &Tutorial::closeInGameDialog);
        m_listensToBand = true;
    }
}

void Tutorial::closeInGameDialog() {
    if (!m_heroDialog || !m_heroDialog->initialized()) return;
    m_inGameDialog = 0;
    if (m_listensToBand) {
        signalBlackFadeClick.remove(this, &Tutorial::closeInGameDialog);
        m_listensToBand = false;
    }
    hideBlackInGame();
    destroyDialog();
    signalOnCloseDialog.dispatch();
}

void Tutorial::destroyDialog() {
    if (!m_heroDialog) return;
    if (m_container && m_heroDialog->container() != nullptr) m_container->remove(m_heroDialog->container());
    m_heroDialog = nullptr;
}

void Tutorial::hideBubble() {
    if (m_heroDialog) m_heroDialog->hideBubble();
}

void Tutorial::onRestartLevel() {
    m_wasStep1Dialog = false;
    m_wasStep2Dialog = false;
}

// --- Map dialogs ------------------------------------------------------------------

bool Tutorial::showMenuDialog(double p_time, int p_dialog, int p_id_disease) {
    if (m_destroyed || m_menuHeroDialog) return false;
    m_dialog = p_dialog;
    MenuChoice choice;
    double delay = p_time;
    const auto pick = [&choice](const MapDialog& p_dialog) {
        choice = MenuChoice{p_dialog.id, p_dialog.layout, p_dialog.order, pages(linesOf(p_dialog))};
        if (p_dialog.icon != nullptr) choice.pages.front().icons = {p_dialog.icon};
    };
    for (const AskedDialog& asked : ASKED_DIALOGS) {
        if (asked.dialog->id != p_dialog) continue;
        if (!asked.unseenOnly || !seen(p_dialog)) pick(*asked.dialog);
        break;
    }
    if (choice.id == 0) {
        const int completed = completedLevel();
        for (const LevelRule& rule : LEVEL_RULES) {
            if (rule.levelFrom != 0 && (completed < rule.levelFrom || completed > rule.levelTo)) continue;
            if (rule.askedUnseen != 0 && (p_dialog != rule.askedUnseen || seen(rule.askedUnseen))) continue;
            if (rule.unseen != 0 && seen(rule.unseen)) continue;
            if (rule.disease != 0 && p_id_disease != rule.disease) continue;
            if (rule.level12Locked && !(m_prerequisitesSystem && m_prerequisitesSystem->isLocked(LEVEL_12))) continue;
            if (rule.dialog == nullptr) break;
            const bool shown = std::none_of(rule.shownUnless.begin(), rule.shownUnless.end(),
                                            [](int p_id) { return p_id != 0 && seen(p_id); });
            if (!shown) break;
            if (rule.atOnce) delay = 0;
            pick(*rule.dialog);
            if (rule.pointsAtLevel12) {
                stopTutorialStep(0);
                m_actuators->addActuator(LEVEL12_DELAY + p_time)->onComplete(this, &Tutorial::onShowClickLevel12);
            }
            break;
        }
    }
    if (choice.pages.empty()) return false;

    m_dialog = choice.id;
    const int order = choice.order == CONTINUE ? HeroDialog::textID : choice.order;
    m_menuHeroDialog =
        base::makeOwned<HeroDialog>(completedLevel() + 1, HeroDialog::TYPE_SCENE, m_statsSystem, m_renderSystem,
                                    m_screen, std::move(choice.pages), choice.layout, order);
    HeroDialog& dialog = *m_menuHeroDialog;
    dialog.initDialog(delay);
    dialog.setMouseEnabled(true);
    dialog.signalOnEnd.add(this, &Tutorial::onMenuDialogClose);
    if (m_container && dialog.container() != nullptr) m_container->add(dialog.container());
    if (delay > 0) {
        dialog.actuators().addActuator(delay)->onComplete(this, &Tutorial::dimForMenuDialog);
    } else {
        dimForMenuDialog();
    }
    if (choice.layout == LAYOUT_BAND) {
        if (m_graphicsBlackFade) m_graphicsBlackFade->setMouseEnabled(false);
        if (delay > 0) {
            dialog.actuators().addActuator(delay)->onComplete(this, &Tutorial::showBlackInGame);
        } else {
            showBlackInGame();
        }
    }
    if (choice.layout == LAYOUT_TALK || choice.layout == LAYOUT_BAND) {
        signalBlackClick.add(this, &Tutorial::onMenuDialogClose);
        m_listensToDark = true;
    } else {
        const int id = m_dialog;
        const auto finished = [this, id] { signalOnCloseMenuDialogFinished.dispatch(id); };
        if (delay > 0) {
            dialog.actuators().addActuator(delay)->onComplete(this, finished);
        } else {
            finished();
        }
    }
    core::Metadata::setDialog(m_dialog, 1);
    return true;
}

void Tutorial::onShowClickLevel12() { signalOnShowClickLevel12.dispatch(); }

void Tutorial::dimForMenuDialog() {
    m_menuDimmed = true;
    showBlackFull();
}

void Tutorial::dropMenuDialog() {
    m_menuDimmed = false;
    if (m_listensToDark) {
        signalBlackClick.remove(this, &Tutorial::onMenuDialogClose);
        m_listensToDark = false;
    }
    if (!m_menuHeroDialog) return;
    if (m_container && m_menuHeroDialog->container() != nullptr) m_container->remove(m_menuHeroDialog->container());
    m_menuHeroDialog = nullptr;
}

void Tutorial::onMenuDialogClose() {
    if (m_menuHeroDialog && m_menuHeroDialog->hasTexts()) {
        m_menuHeroDialog->onMouseUp();
        return;
    }
    dropMenuDialog();
    signalOnCloseMenuDialogStart.dispatch(m_dialog);
    if (m_graphicsBlack) {
        m_actuators
            ->addActuator(DARK_FADE_SECONDS, static_cast<core::iDisplayObject*>(m_graphicsBlack.get()),
                          {base::prop(&core::iDisplayObject::alpha, &core::iDisplayObject::setAlpha, 0.0)})
            ->onComplete(this, &Tutorial::onDarkFaded);
    }
    hideBlackInGame();
    if (m_graphicsBlackFade) m_graphicsBlackFade->setMouseEnabled(true);
}

void Tutorial::onDarkFaded() {
    hideBlackFull();
    const int id = m_dialog;
    m_dialog = 0;
    signalOnCloseMenuDialogFinished.dispatch(id);
}

void Tutorial::closeSpecialDialog(bool p_withFade) {
    dropMenuDialog();
    if (p_withFade && m_graphicsBlack && m_graphicsBlack->visible()) {
        m_actuators
            ->addActuator(DARK_FADE_SECONDS, static_cast<core::iDisplayObject*>(m_graphicsBlack.get()),
                          {base::prop(&core::iDisplayObject::alpha, &core::iDisplayObject::setAlpha, 0.0)})
            ->onComplete(this, [this] {
                hideBlackFull();
                m_dialog = 0;
            });
        return;
    }
    hideBlackFull();
    m_dialog = 0;
}

bool Tutorial::onHideMenuScreen() {
    // The dialog goes with its close handler and its dimming, so no later tap
    // closes a dialog that is no longer there.
    const bool open = m_menuHeroDialog || m_listensToDark;
    // A dialog that waits for the player's taps was marked seen as it opened;
    // taken away unread (the day's reward covers the map at a start), it has
    // told nothing, and what its closing gives has not been given.
    const int unread = m_menuHeroDialog && m_listensToDark ? m_dialog : 0;
    dropMenuDialog();
    if (unread != 0) core::Metadata::setDialog(unread, 0);
    if (open) {
        hideBlackFull();
        hideBlackInGame();
        if (m_graphicsBlackFade) m_graphicsBlackFade->setMouseEnabled(true);
        m_dialog = 0;
    }
    if (m_currentStep == STEP_BTN_DOCTORS || m_currentStep == STEP_BTN_CARDS) {
        stopTutorialStep(m_currentStep);
        closeSpecialDialog(false);
    }
    return unread != 0;
}

}  // namespace gui
