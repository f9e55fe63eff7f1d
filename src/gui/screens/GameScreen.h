// The screen around a running level: the goals with their counts, the moves
// left and the pause button over the board, the doctors' boost slots, the
// power-up panel, the enemy health bar, the combo banner, the board art and
// the animated disease background. It follows the level through its signals,
// opens the pause, out-of-moves, power-up packs and goals popups, and tells
// the GUI controller what the player asked for. It decides no game rule.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Tween.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/ShadowLabel.h"
#include "core/render/iPuppet.h"
#include "core/render/iSprite.h"
#include "game/definitions/powerups/PowerUpPackage.h"
#include "gui/screens/game_screen/iLevelHud.h"
#include "gui/screens/iLevelScreens.h"

namespace game {
class Game;
class GameLevel;
class HealthBarData;
struct GraphicContainers;
}  // namespace game

namespace gui {

class BuyMovesPopup;
class PausePopup;
class Popup;
class PowerUpsPopup;
class RewardStarsEffect;
class WinSuccessAnimation;

class GameScreen : public iGameScreen {
public:
    static constexpr const char* NAME = "game_screen";
    // Layout, in interface units.
    static constexpr double PANEL_SCALE = 1.25;  // times the art scale
    static constexpr double PAUSE_SCALE = 0.35 * 2.5;
    static constexpr double PAUSE_Y = 20;
    static constexpr double CAPTION_FONT_SIZE = 0.6;
    static constexpr double MOVES_FONT_SIZE = 0.75;
    static constexpr double MOVES_ICON_SCALE = 0.4;
    static constexpr double GOALS_X = 5;
    static constexpr double ROW_TOP = 20;
    static constexpr double ROW_STEP = 22;
    static constexpr double ROW_COUNT_X = 24;
    static constexpr double ROW_ICON_X = 10;
    static constexpr double ROW_ICON_Y = 24;
    static constexpr double ROW_FONT_SIZE = 0.8;
    static constexpr double SHUFFLE_FONT_SIZE = 2;
    static constexpr double NOTICE_RISE = 50;
    static constexpr double NOTICE_TRAVEL = 160;
    static constexpr double NOTICE_WAIT_S = 1;
    static constexpr double NOTICE_S = 1;
    static constexpr double SHUFFLE_FADE_STEP = 0.01;
    static constexpr double SHUFFLE_HIDE_AT = 0.1;
    static constexpr double BANNER_X = 70;
    static constexpr double BANNER_RISE = 100;
    static constexpr double ART_WIDTH = 1144;
    static constexpr double ART_HEIGHT = 616;
    static constexpr double ART_COLUMNS = 13;
    static constexpr double BACKGROUND_SCALE = 0.9;
    static constexpr double BACKGROUND_ART_HEIGHT = 658;
    static constexpr double SLOT_STEP = 60;
    static constexpr double SLOT_RISE = 20;
    static constexpr double PANEL_RISE = 32;
    static constexpr double HEALTH_BAR_RISE = 100;
    static constexpr double BOOST_PULSE_FROM = 0.95;
    static constexpr double BOOST_PULSE_S = 0.5;
    static constexpr double SHAKE_ANGLE = 0.001;
    static constexpr double SHAKE_S = 0.066;
    static constexpr double MOVE_ZOOM_S = 1.28;
    static constexpr double GOALS_TABLE_WAIT_S = 2;
    static constexpr double GOALS_TABLE_FADE_S = 0.5;
    static constexpr int GOALS_TABLE_UNLOCK_MS = 2;
    static constexpr int RED_MOVES = 5;
    static constexpr int ENERGY = 1;
    static constexpr int PLASMA_AT_175 = 20;
    static constexpr int PLASMA_AT_2 = 10;
    static constexpr const char* PANEL_FACE = "bg_ingame.png";
    static constexpr const char* PAUSE_FACE = "btn_pause.png";
    static constexpr const char* MOVES_BLUE = "Gr_Ui_Icon_Ingame_Moves_Blue.png";
    static constexpr const char* MOVES_RED = "Gr_Ui_Icon_Ingame_Moves_Red.png";
    static constexpr const char* ENEMY_ICON = "Gr_Ui_Icon_Ingame_Enemy.png";
    static constexpr const char* GOAL_DONE = "Gr_Ui_Icon_Ingame_Goal_Done.png";

    // The popup layer, the second layer the controller hands in, the bag, and
    // the maker of the heads-up parts (none: the game's own widgets).
    GameScreen(core::iDisplayObject* p_guiContainer, core::iDisplayObject* p_gui2Container,
               core::iGuiModules* p_modules, std::shared_ptr<iLevelHudFactory> p_hud = nullptr);

    void onStartGame(game::Game& p_game, game::GameLevel& p_level, game::GraphicContainers* p_containers) override;
    void setMoves(int p_value) override;
    void show(core::iDisplayObject* p_parent) override;
    void endGame() override;
    void onUpdate(int p_milliseconds) override;
    void localize() override;

    void onBtnPause(core::Button* p_button = nullptr) override;
    void onClosePauseBtn(Popup* p_popup = nullptr) override;
    void onClosePowerUpsBtn(Popup* p_popup = nullptr) override;
    bool isPausePopupActive() const override;
    bool isPowerUpsPopupActive() const override;

    // Reactions that others may call.
    void hideBoosts();
    void showBoosts(double p_multiplier, int p_color);
    void startShake();
    void stopShake();
    void showComboLbl(double p_multiplier);
    void hideComboLbl();
    void onGoalCompleted();
    void onShuffle();
    void onStartBattle();
    double boostScale() const { return m_boostScale; }
    void setBoostScale(double p_value);

    // Read by tests and the controller.
    game::Game* game() const { return m_game.live(); }
    PausePopup* pausePopup() const { return m_pausePopup; }
    PowerUpsPopup* powerUpsPopup() const { return m_powerUpsPopup; }
    BuyMovesPopup* buyMovesPopup() const { return m_buyMovesPopup; }
    core::Button* pauseButton() const { return m_btnPause; }
    core::Button* leftPanel() const { return m_btnLeft; }
    core::Button* movesIcon() const { return m_btnMoves; }
    core::ShadowLabel* movesLabel() const { return m_playerMoves; }
    const std::string& movesFace() const { return m_movesFace; }
    core::ShadowLabel* shuffleNotice() const { return m_lblShuffle.get(); }
    core::ShadowLabel* goalNotice() const { return m_lblGoalCompleted.get(); }
    const std::vector<core::ShadowLabel*>& conditionLabels() const { return m_condition_labels; }
    const std::vector<core::iSprite*>& completedSprites() const { return m_completed_sprites; }
    const std::vector<core::iSprite*>& conditionSprites() const { return m_condition_sprites; }
    bool goalsTableShown() const { return static_cast<bool>(m_goalsTable); }
    bool movesOfferPending() const { return m_movesOfferPending; }
    bool goalsTablePending() const { return m_goalsTablePending; }
    core::iPuppet* backgroundAnimation() const { return m_backgroundAnim.get(); }
    WinSuccessAnimation* winAnimation() const { return m_winSuccessAnimation; }

protected:
    void _init() override;
    void _destroy() override;

private:
    // Building.
    void buildPermanentHud();
    void buildGoalRows();
    void clearGoalRows();
    void buildBackground(int p_diseaseId, int p_levelId);
    void buildBoardAndSlots(int p_diseaseId);
    void connectLevel();
    void setMovesFace(const char* p_face);

    // The player's controls.
    void onRestart();
    void onGiveUp();
    void onPowerUpDown(int p_id, bool p_deselect);
    void onPowerUpClick(int p_id);
    void onBuyPowerUp(const game::PowerUpPackage& p_pack);
    void onBuyGold() { signalOnBuyGold.dispatch(); }
    void onNoConnection() { signalOnNoConnection.dispatch(); }
    void openBuyMoves();
    void onCloseBuyMoves(Popup* p_popup);
    void onBuyMovesEnd(GuiScreen* p_popup);
    void onPauseEnded();
    bool powerUpsLocked() const;

    // The level's reports.
    void refreshConditions();
    void onEnemyOrdersFinished();
    void onEndSimulation();
    void onCancelTurn();
    void startBoostTween();
    void stopBoostTween();
    void onEnemyKilled();
    void onEnemyHit();
    void onBackgroundHitEnd(core::iPuppet* p_clip);
    void onChangeGroup();
    void onShowDamage(int p_damage);
    void onUpdateHealthBar(game::HealthBarData* p_data);
    void onRegenerateOrTransform(game::HealthBarData* p_data);
    void onLevelCompleted();
    void onWinAnimationEnd();
    void onMovesOffered();
    void playMoveAnimation();
    void onCancelPowerUp(int p_id);
    void showNoticeLater();
    void onNoticeStep();
    void onNoticeEnd();
    void onStarsStep();
    void onStarsEnd();
    void stopPlasma();

    // The goals table.
    void requestGoalsTable(core::Button* p_button = nullptr);
    void onTutorialGoalsRequest() { requestGoalsTable(nullptr); }
    void showGoalsTable();
    void openGoalsTable(bool p_withDialog);
    void hideGoalsTable();

    core::iDisplayObject* m_guiContainer;
    base::Ref<core::iDisplayObject> m_gui2Container;
    std::shared_ptr<iLevelHudFactory> m_hud;
    base::Ref<game::Game> m_game;
    base::Ref<game::GameLevel> m_level;
    game::GraphicContainers* containers() const { return m_containersRef.live(); }
    base::Ref<game::GraphicContainers> m_containersRef;
    int m_levelId = 0;

    core::Button* m_btnLeft = nullptr;
    core::Button* m_btnRight = nullptr;
    core::Button* m_btnPause = nullptr;
    core::ShadowLabel* m_lblMoves = nullptr;
    core::Button* m_btnMoves = nullptr;
    core::ShadowLabel* m_playerMoves = nullptr;
    core::ShadowLabel* m_lblGoals = nullptr;
    std::vector<core::ShadowLabel*> m_condition_labels;
    std::vector<core::iSprite*> m_condition_sprites;
    std::vector<core::iSprite*> m_completed_sprites;
    std::vector<base::Owned<core::ShadowLabel>> m_rowLabels;
    std::vector<base::Owned<core::iSprite>> m_rowSprites;

    PausePopup* m_pausePopup = nullptr;
    PowerUpsPopup* m_powerUpsPopup = nullptr;
    base::Owned<base::Object> m_buyPowerUpPopup;
    base::Owned<BuyMovesPopup> m_buyMovesPopupOwner;
    BuyMovesPopup* m_buyMovesPopup = nullptr;

    HudPart<iPowerUpsPanel> m_powerUpsPanel;
    std::vector<HudPart<iBoostSlotDisplay>> m_boostSlots;
    base::Owned<core::iDisplayObject> m_boostsContainer;
    base::Owned<core::iDisplayObject> m_powerUpsContainer;
    HudPart<iHealthBar> m_healthBar;
    HudPart<iComboBanner> m_damageBar;
    HudPart<iBoardArt> m_gridElement;
    HudPart<iGoalsTable> m_goalsTable;
    base::Owned<core::iPuppet> m_backgroundAnim;
    base::Owned<core::ShadowLabel> m_lblShuffle;
    base::Owned<core::ShadowLabel> m_lblGoalCompleted;
    base::Owned<RewardStarsEffect> m_stars;
    base::Owned<WinSuccessAnimation> m_winOwner;
    WinSuccessAnimation* m_winSuccessAnimation = nullptr;

    base::Ref<base::Tween> m_tween;
    base::Ref<base::Tween> m_noticeTween;
    base::Ref<base::Tween> m_starsTween;
    base::Ref<core::Actuator> m_shakeTween;
    base::Ref<core::Actuator> m_boostScaleTween;
    std::string m_movesFace = MOVES_BLUE;
    double m_boostScale = 1;
    double m_noticeY = 0;
    int m_ticksToUnlock = 0;
    bool m_deselect = false;
    bool m_withDialog = false;
    bool m_stats = false;
    // A moves offer or the first goals table that came while the level was
    // paused; each opens when the pause ends.
    bool m_movesOfferPending = false;
    bool m_goalsTablePending = false;
    double m_spawnX = 0;
    double m_spawnY = 0;
};

}  // namespace gui
