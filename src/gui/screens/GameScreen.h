// The screen around a running level: the goals with their counts, the moves
// left and the pause button over the board, the doctors' boost slots, the
// power-up panel, the enemy health bar, the combo banner, the board art and
// the animated disease background. It follows the level through its signals,
// opens the pause, out-of-moves, power-up packs and goals popups, and tells
// the GUI controller what the player asked for. It decides no game rule.
// Each of its jobs over the board is a part in game_screen/, which reaches
// the screen only through iLevelHost.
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
#include "gui/screens/game_screen/LevelBoosts.h"
#include "gui/screens/game_screen/LevelCombo.h"
#include "gui/screens/game_screen/LevelGoalRows.h"
#include "gui/screens/game_screen/LevelGoalsTable.h"
#include "gui/screens/game_screen/LevelNotices.h"
#include "gui/screens/game_screen/LevelScenery.h"
#include "gui/screens/game_screen/iLevelHost.h"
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
class WinSuccessAnimation;

class GameScreen : public iGameScreen, private iLevelHost {
public:
    // The corner panels are pale paper: their texts are written in ink, without a
    // shadow, where white letters would fade into it.
    static void inkOnPaper(core::ShadowLabel& p_label);
    // The small "Goals" and "Moves" captions: darker than the counts' ink.
    static void headingOnPaper(core::ShadowLabel& p_label);
    static constexpr const char* NAME = "game_screen";
    // Layout, in interface units.
    static constexpr double PANEL_SCALE = 1.25;  // times the art scale
    static constexpr double PAUSE_SCALE = 0.35 * 2.5;
    static constexpr double PAUSE_Y = 20;
    static constexpr double CAPTION_FONT_SIZE = 0.6;
    static constexpr double MOVES_FONT_SIZE = 0.75;
    static constexpr double MOVES_ICON_SCALE = 0.4;
    static constexpr double GOALS_X = 5;
    static constexpr double GOALS_TOP = 3;
    static constexpr int RED_MOVES = 5;
    static constexpr int ENERGY = 1;
    static constexpr const char* PANEL_FACE = "bg_ingame.png";
    static constexpr const char* PAUSE_FACE = "btn_pause.png";
    static constexpr const char* MOVES_BLUE = "Gr_Ui_Icon_Ingame_Moves_Blue.png";
    static constexpr const char* MOVES_RED = "Gr_Ui_Icon_Ingame_Moves_Red.png";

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
    double boostScale() const { return m_boosts->scale(); }
    void setBoostScale(double p_value) { m_boosts->setScale(p_value); }

    // Read by tests and the controller.
    game::Game* game() const override { return m_game.live(); }
    PausePopup* pausePopup() const { return m_pausePopup; }
    PowerUpsPopup* powerUpsPopup() const { return m_powerUpsPopup; }
    BuyMovesPopup* buyMovesPopup() const { return m_buyMovesPopupOwner.get(); }
    iPowerUpsPanel* powerUpsPanel() const { return m_boosts->powerUpsPanel(); }
    core::Button* pauseButton() const { return m_btnPause; }
    core::Button* leftPanel() const { return m_btnLeft; }
    core::Button* rightPanel() const { return m_btnRight; }
    core::ShadowLabel* movesLabel() const { return m_playerMoves; }
    const std::string& movesFace() const { return m_movesFace; }
    core::ShadowLabel* shuffleNotice() const { return m_notices->shuffleNotice(); }
    core::ShadowLabel* goalNotice() const { return m_notices->goalNotice(); }
    const std::vector<core::ShadowLabel*>& conditionLabels() const { return m_goalRows->labels(); }
    const std::vector<core::iSprite*>& conditionSprites() const { return m_goalRows->icons(); }
    bool goalsTableShown() const { return m_goalsTable->shown(); }
    bool movesOfferPending() const { return m_movesOfferPending; }
    core::iPuppet* backgroundAnimation() const { return m_scenery->background(); }
    WinSuccessAnimation* winAnimation() const { return m_notices->winAnimation(); }

protected:
    void _init() override;
    void _destroy() override;

private:
    // --- what the parts use (iLevelHost) ---
    iLevelHost& host() { return *this; }
    core::iGuiModules* engine() const override { return m_modules; }
    GuiRequirements* services() const override { return modules(); }
    iLevelHudFactory* hud() const override { return m_hud.get(); }
    game::GameLevel* level() const override { return m_level.live(); }
    game::GraphicContainers* containers() const override { return m_containersRef.live(); }
    int levelId() const override { return m_levelId; }
    double spawnX() const override { return m_spawnX; }
    double spawnY() const override { return m_spawnY; }
    double gameWidth() const override;
    double gameHeight() const override;
    double appHeight() const override;
    double screenWidth() const override { return m_width; }
    double screenHeight() const override { return m_height; }
    core::iDisplayObject* content() const override { return m_contentContainer.get(); }
    const core::Button* goalsPanel() const override { return m_btnLeft; }
    const core::Button* movesPanel() const override { return m_btnRight; }
    core::Actuators& tweens() override { return actuators(); }
    void offerPowerUp(int p_id) override;
    bool powerUpsGuarded() const override { return m_goalsTable->guarding(); }
    void onPauseEnded() override;

    // Building.
    void buildPermanentHud();
    void connectLevel();
    void setMovesFace(const char* p_face);

    // The player's controls.
    void onRestart();
    void onGiveUp();
    void onBuyPowerUp(const game::PowerUpPackage& p_pack);
    void onBuyGold() { signalOnBuyGold.dispatch(); }
    void onNoConnection() { signalOnNoConnection.dispatch(); }
    void openBuyMoves();
    void onCloseBuyMoves(Popup* p_popup);
    void onBuyMovesEnd(GuiScreen* p_popup);

    // The level's reports.
    void refreshConditions();
    void onEnemyOrdersFinished();
    void onEndSimulation();
    void onCancelTurn();
    void startBoostTween() { m_boosts->startPulse(); }
    void stopBoostTween() { m_boosts->stopPulse(); }
    void onEnemyKilled() { m_combo->hideHealthBar(); }
    void onEnemyHit() { m_scenery->onEnemyHit(); }
    void onChangeGroup() { m_combo->hideHealthBar(); }
    void onShowDamage(int p_damage) { m_combo->showDamage(p_damage); }
    void onUpdateHealthBar(game::HealthBarData* p_data) { m_combo->updateHealthBar(p_data); }
    void onRegenerateOrTransform(game::HealthBarData* p_data) { m_combo->setHealthData(p_data); }
    void onLevelCompleted() { m_notices->onLevelCompleted(); }
    void onMovesOffered();
    void playMoveAnimation() { m_scenery->playMoveAnimation(); }
    void onCancelPowerUp(int p_id) { m_boosts->deselect(p_id); }
    void stopPlasma() { m_boosts->stopPlasma(); }

    // The goals table.
    void requestGoalsTable(core::Button* p_button = nullptr) { m_goalsTable->request(p_button); }
    void onTutorialGoalsRequest() { m_goalsTable->request(nullptr); }
    void showGoalsTable() { m_goalsTable->showFirst(); }
    void hideGoalsTable() { m_goalsTable->hide(); }

    core::iDisplayObject* m_guiContainer;
    base::Ref<core::iDisplayObject> m_gui2Container;
    std::shared_ptr<iLevelHudFactory> m_hud;
    base::Ref<game::Game> m_game;
    base::Ref<game::GameLevel> m_level;
    base::Ref<game::GraphicContainers> m_containersRef;
    int m_levelId = 0;

    core::Button* m_btnLeft = nullptr;
    core::Button* m_btnRight = nullptr;
    core::Button* m_btnPause = nullptr;
    core::ShadowLabel* m_lblMoves = nullptr;
    core::Button* m_btnMoves = nullptr;
    core::ShadowLabel* m_playerMoves = nullptr;
    core::ShadowLabel* m_lblGoals = nullptr;
    std::string m_movesFace = MOVES_BLUE;

    PausePopup* m_pausePopup = nullptr;
    PowerUpsPopup* m_powerUpsPopup = nullptr;
    base::Owned<base::Object> m_buyPowerUpPopup;
    base::Owned<BuyMovesPopup> m_buyMovesPopupOwner;
    // A moves offer that came while the level was paused opens when the pause ends.
    bool m_movesOfferPending = false;
    // The level's attack point.
    double m_spawnX = 0;
    double m_spawnY = 0;

    base::Owned<LevelGoalRows> m_goalRows;
    base::Owned<LevelGoalsTable> m_goalsTable;
    base::Owned<LevelBoosts> m_boosts;
    base::Owned<LevelCombo> m_combo;
    base::Owned<LevelScenery> m_scenery;
    base::Owned<LevelNotices> m_notices;
};

}  // namespace gui
