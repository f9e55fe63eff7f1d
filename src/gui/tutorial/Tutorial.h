// The one guide of a new player. It never decides by itself when to act: the
// map, the screens, the popups and the running level ask it, by number, to point
// at a control with a bobbing arrow, to play a scripted hand over the board, to
// dim the screen and lift a control above the dimming, or to let a doctor speak.
// It reports each step and page to the statistics, remembers the map dialogs a
// player has seen, and owns the level locks the interface reads.
#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/AbstractClass.h"
#include "game/iTutorial.h"
#include "gui/tutorial/GridHand.h"
#include "gui/tutorial/HeroDialog.h"
#include "gui/tutorial/TutorialSteps.h"
#include "gui/tutorial/iTutorial.h"

namespace core {
struct AppServices;
class Actuator;
class Actuators;
class iDefinitionsSystem;
class iRenderSystem;
class iScreen;
class iSprite;
class iStatsSystem;
struct MouseEvent;
}  // namespace core

namespace game {
class Grid;
class GridConnectLines;
class PrerequisitesSystem;
class Progress;
}  // namespace game

namespace gui {

class GridHandPath;
class GridHandPowerUp;
class GridHandTiles;

class Tutorial : public core::AbstractClass, public game::iTutorial, public gui::iTutorial, public TutorialSteps {
public:
    static constexpr int ARROW_HEIGHT = 36;
    static constexpr int HAND_WIDTH = 16;
    static constexpr double ARROW_SPEED = 0.5;  // seconds of one bob of the arrow
    static constexpr const char* HAND_TEXTURE = "Gr_Ui_Hand_Tutorial.png";
    static constexpr const char* ARROW_TEXTURE = "Gr_Ui_Arrow.png";
    static constexpr const char* BLACK_TEXTURE = "img_black.png";
    static constexpr const char* WHITE_TEXTURE = "img_white.png";
    static constexpr const char* FADE_TEXTURE = "img_fade.png";
    static constexpr double TAP_LOCK_SECONDS = 0.5;
    static constexpr double DARK_FADE_SECONDS = 0.5;

    Tutorial(core::iRenderSystem* p_graphicsSystem, const core::iScreen* p_screen, core::iStatsSystem* p_statsSystem,
             core::iDefinitionsSystem* p_definitionsSystem);
    ~Tutorial() override;
    // The guide over the application's drawing, screen, statistics and definitions.
    static std::unique_ptr<Tutorial> create(const core::AppServices& p_services);

    // --- life
    void init() override;
    void setProgress(game::Progress* p_progress) override;
    void onTick(int p_delta) override;
    core::iDisplayObject* container() override { return m_container.get(); }
    core::iDisplayObject* blackContainer() override { return m_blackContainer.get(); }
    game::PrerequisitesSystem* prerequisitesSystem() override { return m_prerequisitesSystem.get(); }
    int step() const override { return m_currentStep; }

    // --- layers
    void show() override;
    void hide() override;
    void showBlackFull() override;
    void showWhiteFull() override;
    void hideBlackFull() override;
    void showBlackInGame() override;
    void hideBlackInGame() override;
    void addToBlackContainer(core::iDisplayObject* p_element) override;
    void removeFromBlackContainer(core::iDisplayObject* p_element) override;
    void keepDialogClearOf(double p_left, double p_right, double p_top) override;

    // --- steps
    void showTutorialStep(const Step& p_step) override;
    void showTutorialStep(const std::string& p_action, int p_stageId, int p_order, int p_step, double p_x,
                          double p_y) override;
    void stopTutorialStep(int p_step = 0) override;

    // --- in-level dialogs
    bool showInGameDialog(int p_id_def, int p_step) override;
    int inGameDialog() const override { return m_inGameDialog; }
    void closeInGameDialog() override;
    void destroyDialog();
    void hideBubble() override;
    void onRestartLevel() override;

    // --- map dialogs
    bool showMenuDialog(double p_time, int p_dialog = 0, int p_id_disease = 0) override;
    void closeSpecialDialog(bool p_withFade = true) override;
    bool onHideMenuScreen() override;
    int dialog() const override { return m_dialog; }

    // What the tests and the level read.
    HeroDialog* menuDialog() const { return m_menuHeroDialog.get(); }
    HeroDialog* levelDialog() const { return m_heroDialog.get(); }
    core::iSprite* handSprite() const { return m_handGraphics.get(); }
    core::iSprite* arrowSprite() const { return m_arrowGraphics.get(); }
    core::iSprite* darkLayer() const { return m_graphicsBlack.get(); }
    core::iSprite* band() const { return m_graphicsBlackFade.get(); }
    core::iDisplayObject* handContainer() const { return m_handContainer.get(); }
    bool locked() const { return m_locked; }

    base::Signal<> signalBlackClick;
    base::Signal<> signalBlackFadeClick;

protected:
    void _init() override;
    void _destroy() override;

private:
    struct Request {
        Step step;
        std::string action;
        base::Ref<game::Grid> grid;
        base::Ref<game::GridConnectLines> lines;
        base::Ref<core::iDisplayObject> container;
    };

    void buildArrowLayer();
    void startStep(Request p_request);
    void startArrow(const Request& p_request);
    void bob(core::iDisplayObject* p_target, std::vector<base::TweenValue> p_values);
    GridHand* handOf(int p_step) const;
    void onBlackClick(const core::MouseEvent& p_event);
    void onBlackFadeClick(const core::MouseEvent& p_event);
    void unlockTaps();
    void requestGoalsStep(int p_level);
    int completedLevel() const;
    int powerUps(int p_id) const;

    // Text key and speaker (0 keeps the one before) of each page.
    static std::vector<DialogPage> pages(const std::vector<std::pair<const char*, int>>& p_pages);
    void startInGameDialog(int p_id, int p_level, std::vector<DialogPage> p_pages, int p_order = 0,
                           bool p_closesOnBand = false);
    void dimForMenuDialog();
    void onMenuDialogClose();
    void onDarkFaded();
    void onShowClickLevel12();
    void dropMenuDialog();

    core::iRenderSystem* m_renderSystem;
    const core::iScreen* m_screen;
    core::iStatsSystem* m_statsSystem;
    game::Progress* m_progress = nullptr;
    std::unique_ptr<game::PrerequisitesSystem> m_prerequisitesSystem;

    base::Owned<core::Actuators> m_actuators;
    base::Owned<core::iDisplayObject> m_container;
    base::Owned<core::iDisplayObject> m_blackContainer;
    base::Owned<core::iDisplayObject> m_handParentContainer;
    base::Owned<core::iDisplayObject> m_handContainer;
    base::Owned<core::iSprite> m_handGraphics;
    base::Owned<core::iSprite> m_arrowGraphics;
    base::Owned<core::iSprite> m_graphicsBlack;
    base::Owned<core::iSprite> m_graphicsBlackFade;
    base::Ref<core::iDisplayObject> m_secondContainer;
    double m_blackFadeScaleX = 1;
    double m_blackFadeScaleY = 1;
    double m_fadeTextureHeight = 1;
    double m_basicScale = 0.5;
    double m_arrowBasicScale = 0.5;

    int m_currentStep = 0;
    base::Ref<core::Actuator> m_delay_actuator;
    TutorialTweens m_tweens;
    std::set<std::string> m_stats;
    bool m_locked = false;
    base::Ref<core::Actuator> m_lockTimer;

    base::Owned<GridHandTiles> m_gridHandL1S1;
    base::Owned<GridHandTiles> m_gridHandL1S2;
    std::array<base::Owned<GridHandPath>, 5> m_pathHands;  // levels 2 to 6
    base::Owned<GridHandPowerUp> m_gridHandL8S1;
    base::Owned<GridHandPowerUp> m_gridHandL19S1;
    base::Owned<GridHandPowerUp> m_gridHandL26S1;
    GridHand* m_currentHand = nullptr;

    base::Owned<HeroDialog> m_heroDialog;
    int m_inGameDialog = 0;
    bool m_listensToBand = false;
    base::Owned<HeroDialog> m_menuHeroDialog;
    int m_dialog = 0;
    bool m_listensToDark = false;
    // The open map dialog has dimmed the screen.
    bool m_menuDimmed = false;
    bool m_wasStep1Dialog = false;
    bool m_wasStep2Dialog = false;
};

}  // namespace gui
