// The doctors' dialogs of the guide: which one shows in a level or on the map,
// with what pages and layout, and how each closes.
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
constexpr int CONTINUE = -1;  // the page counter goes on from the last dialog
constexpr const char* THEORY_ICON = "Gr_Object_Resource_Theory_1.png";
constexpr const char* CHANGE_DONE = "2";
constexpr const char* CHANGE_PENDING = "1";

struct MenuChoice {
    int id = 0;
    int layout = 1;
    int order = 0;
    std::vector<DialogPage> pages;
};

bool seen(int p_id) { return core::Metadata::getDialog(p_id) != 0; }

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
    const bool first = p_step == 1 && !m_wasStep1Dialog;
    const auto once = [this](int p_id, int p_level, std::vector<DialogPage> p_pages, int p_order = 0,
                             bool p_band = false) {
        m_wasStep1Dialog = true;
        startInGameDialog(p_id, p_level, std::move(p_pages), p_order, p_band);
        return true;
    };
    if (first) {
        switch (level) {
            case 1:
                return once(INGAME_DIALOG_1, level, pages({{"main5", FRANKENSTEIN}}));
            case 2:
                once(INGAME_DIALOG_2, level, pages({{"main12", FRANKENSTEIN}}));
                m_actuators->addActuator(GOALS_STEP_DELAY)->onComplete(this, &Tutorial::requestGoalsStep, level);
                return true;
            case 3:
                return once(INGAME_DIALOG_3, level, pages({{"main16", FRANKENSTEIN}}));
            case 4:
                return once(INGAME_DIALOG_4, level, pages({{"main20", FRANKENSTEIN}}));
            case 5:
                return once(INGAME_DIALOG_6, level, pages({{"main39", FRANKENSTEIN}}));
            case 6:
                return once(INGAME_DIALOG_7, level, pages({{"main48", WATSON}}));
            case 8:
                if (powerUps(POWER_UP_DAMAGE) > 0)
                    return once(INGAME_DIALOG_11, level, pages({{"main503", FRANKENSTEIN}}));
                return false;
            case 19:
                if (powerUps(POWER_UP_RECOLOR) > 0)
                    return once(INGAME_DIALOG_12, level, pages({{"main504", FRANKENSTEIN}}));
                return false;
            case 26:
                if (powerUps(POWER_UP_BOMB) > 0)
                    return once(INGAME_DIALOG_13, level, pages({{"main505", FRANKENSTEIN}}));
                return false;
            default:
                // A player whose save predates the damage power-up meets it in the next level played.
                if (level >= 10 && level != 11 && powerUps(POWER_UP_DAMAGE) > 0 &&
                    core::Metadata::getItem(core::Metadata::CHANGE_13_5) == CHANGE_PENDING) {
                    core::Metadata::setItem(core::Metadata::CHANGE_13_5, CHANGE_DONE);
                    return once(INGAME_DIALOG_11, level, pages({{"main503", FRANKENSTEIN}}));
                }
                return false;
        }
    }
    if (p_step == 2 && level == 4 && !m_wasStep2Dialog) {
        m_wasStep2Dialog = true;
        DialogPage page;
        page.text = core::LocalizationSystem::trans("main46", {std::to_string(DIALOG_5_MOVES)});
        page.doctor = SPEAKERS[FRANKENSTEIN].portrait;
        page.name = SPEAKERS[FRANKENSTEIN].name;
        startInGameDialog(INGAME_DIALOG_5, level, {page}, 1, true);
        return true;
    }
    if (p_step == 0) {
        const char* key = level == LEVEL_OF_BLOCK   ? "main54"
                          : level == LEVEL_OF_EATER ? "main41"
                          : level == LEVEL_OF_EGG   ? "main49"
                                                    : nullptr;
        if (key == nullptr) return false;
        const int id = level == LEVEL_OF_BLOCK   ? INGAME_DIALOG_8
                       : level == LEVEL_OF_EATER ? INGAME_DIALOG_9
                                                 : INGAME_DIALOG_10;
        startInGameDialog(id, level, pages({{key, level == LEVEL_OF_BLOCK ? WATSON : FRANKENSTEIN}}), 0, true);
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
    const auto pick = [&choice](int p_id, int p_layout, int p_order, std::vector<DialogPage> p_pages) {
        choice = MenuChoice{p_id, p_layout, p_order, std::move(p_pages)};
    };
    switch (p_dialog) {
        case DIALOG_7:
            pick(7, 1, 0, pages({{"main50", WATSON}}));
            break;
        case DIALOG_8:
            pick(8, 3, 0, pages({{"main50", WATSON}}));
            break;
        case DIALOG_9:
            pick(9, 7, CONTINUE, pages({{"main56", FRANKENSTEIN}}));
            break;
        case DIALOG_10:
            pick(10, 5, CONTINUE, pages({{"main64", FRANKENSTEIN}}));
            break;
        case DIALOG_15: {
            std::vector<DialogPage> both = pages({{"main58", FRANKENSTEIN}, {"main59", KEEP}});
            both.front().icons = {THEORY_ICON};
            pick(15, 1, CONTINUE, std::move(both));
            break;
        }
        case DIALOG_26:
            if (!seen(26)) pick(26, 9, 1000, pages({{"main47", FRANKENSTEIN}}));
            break;
        case DIALOG_28:
            pick(28, 8, 1, pages({{"main163", WATSON}}));
            break;
        case DIALOG_29:
            pick(29, 8, 2, pages({{"main177", WATSON}}));
            break;
        case DIALOG_30:
            pick(30, 9, 3, pages({{"main218", WATSON}}));
            break;
        default:
            break;
    }
    if (choice.id == 0) {
        const int L = completedLevel();
        if (L >= 1 && L <= 4) {
        } else if (L == 5) {
            if (!seen(16) && !seen(20)) {
                pick(16, 1, 2,
                     pages({{"main150", FRANKENSTEIN},
                            {"main151", KEEP},
                            {"main152", WATSON},
                            {"main153", KEEP},
                            {"main154", KEEP}}));
            }
        } else if (L == 7 && !seen(14)) {
            pick(14, 3, 0, pages({{"main55", FRANKENSTEIN}}));
        } else if (L == 8) {
        } else if (L == 9) {
            pick(18, 1, 0, pages({{"main157", SMITH}, {"main158", WATSON}, {"main159", SMITH}}));
        } else if (L == 11 && m_prerequisitesSystem && m_prerequisitesSystem->isLocked(12)) {
            pick(12, 8, 0, pages({{"main156", FRANKENSTEIN}}));
            stopTutorialStep(0);
            m_actuators->addActuator(LEVEL12_DELAY + p_time)->onComplete(this, &Tutorial::onShowClickLevel12);
        } else if (L == 13) {
        } else if (L == 14) {
            pick(19, 1, 0, pages({{"main164", HELSING}, {"main165", SMITH}, {"main166", HELSING}}));
        } else if (p_dialog == DIALOG_20 && !seen(20)) {
            delay = 0;
            pick(20, 6, 0,
                 pages({{"main167", HELSING}, {"main168", KNIGHT}, {"main169", HELSING}, {"main170", KNIGHT}}));
        } else if (p_dialog == DIALOG_21 && !seen(21)) {
            delay = 0;
            pick(21, 6, CONTINUE,
                 pages({{"main171", SMITH}, {"main172", HELSING}, {"main173", SMITH}, {"main174", WATSON}}));
        } else if (L == 17) {
        } else if (L == 18 && p_id_disease == 2) {
            pick(23, 1, 0,
                 pages({{"main180", HELSING}, {"main181", FRANKENSTEIN}, {"main182", SMITH}, {"main183", JEKYLL}}));
        } else if (p_dialog == DIALOG_24 && !seen(24)) {
            pick(24, 3, CONTINUE, pages({{"main216", WATSON}}));
        } else if (p_dialog == DIALOG_25 && !seen(25)) {
            pick(25, 1, CONTINUE, pages({{"main217", WATSON}}));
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
    if (choice.layout == 6) {
        if (m_graphicsBlackFade) m_graphicsBlackFade->setMouseEnabled(false);
        if (delay > 0) {
            dialog.actuators().addActuator(delay)->onComplete(this, &Tutorial::showBlackInGame);
        } else {
            showBlackInGame();
        }
    }
    if (choice.layout == 1 || choice.layout == 6) {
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

void Tutorial::onHideMenuScreen() {
    // The dialog goes with its close handler and its dimming, so no later tap
    // closes a dialog that is no longer there.
    const bool open = m_menuHeroDialog || m_listensToDark;
    dropMenuDialog();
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
}

}  // namespace gui
