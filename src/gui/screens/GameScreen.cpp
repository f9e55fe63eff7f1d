/*
 * Runs the screen around the board during a level. _init() builds the fixed buttons, labels and
 * popups once, and onStartGame() ties them to a level, after which the signals connected in
 * connectLevel() drive the screen. The detailed work is handed to m_goalRows, m_goalsTable,
 * m_boosts, m_combo, m_scenery and m_notices. Opening a popup pauses the game, and closing it has
 * to resume the game before what waited can open. The game and the level are held as Refs, so
 * methods ask live() before use. endGame() lets the game go, and _destroy() takes the rest down.
 */
#include "gui/screens/GameScreen.h"

#include <cmath>

#include "core/Debug.h"
#include "core/GfxLoader.h"
#include "core/LocalizationSystem.h"
#include "core/Switches.h"
#include "core/render/CoreScreen.h"
#include "core/server/NetworkSystem.h"
#include "core/server/stats/ReasonStat.h"
#include "game/Game.h"
#include "game/GameLevel.h"
#include "game/GraphicContainers.h"
#include "game/definitions/disease/DiseaseDefinition.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressPowerUps.h"
#include "game/progress/ProgressResources.h"
#include "gui/FontColor.h"
#include "gui/popups/BuyMovesPopup.h"
#include "gui/popups/PowerUpsPopup.h"
#include "gui/popups/pause_popup/PausePopup.h"
#include "gui/screens/game_screen/LevelHud.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

namespace {

void centreOn(core::ShadowLabel& p_label, double p_x, double p_y) { p_label.setPosition(p_x, p_y); }

}  // namespace

// Without a factory the screen makes its own LevelHud. The helpers are created here and last as
// long as the screen object; onStartGame() fills them for each level.
GameScreen::GameScreen(core::iDisplayObject* p_guiContainer, core::iDisplayObject* p_gui2Container,
                       core::iGuiModules* p_modules, std::shared_ptr<iLevelHudFactory> p_hud)
    : iGameScreen(p_modules, NAME),
      m_guiContainer(p_guiContainer),
      m_gui2Container(p_gui2Container),
      m_hud(p_hud ? std::move(p_hud) : std::make_shared<LevelHud>(p_modules)),
      m_goalRows(base::makeOwned<LevelGoalRows>(host())),
      m_goalsTable(base::makeOwned<LevelGoalsTable>(host())),
      m_boosts(base::makeOwned<LevelBoosts>(host())),
      m_combo(base::makeOwned<LevelCombo>(host())),
      m_scenery(base::makeOwned<LevelScenery>(host())),
      m_notices(base::makeOwned<LevelNotices>(host())) {}

void GameScreen::inkOnPaper(core::ShadowLabel& p_label) {
    p_label.setFontColor(FontColor::ON_PALE.r, FontColor::ON_PALE.g, FontColor::ON_PALE.b);
    p_label.hideShadow();
}

void GameScreen::headingOnPaper(core::ShadowLabel& p_label) {
    // The captions keep their small size; the art's darkest ink sets them apart
    // from the paper more than the counts' blue does.
    const FontColor::Color ink = FontColor::ON_PALE_HEADING;
    p_label.setFontColor(ink.r, ink.g, ink.b);
    p_label.hideShadow();
}

// Without screen metrics this falls back on the screen's own width; gameHeight() and appHeight()
// do the same with the height.
double GameScreen::gameWidth() const {
    const core::CoreScreen* metrics = m_modules->screen();
    return metrics != nullptr ? metrics->gameWidth() : m_width;
}

double GameScreen::gameHeight() const {
    const core::CoreScreen* metrics = m_modules->screen();
    return metrics != nullptr ? metrics->gameHeight() : m_height;
}

double GameScreen::appHeight() const {
    const core::CoreScreen* metrics = m_modules->screen();
    return metrics != nullptr ? metrics->appHeight() : m_height;
}

void GameScreen::_init() {
    GuiScreen::_init();
    if (m_modules == nullptr || m_modules->renderSystem() == nullptr) return;
    buildPermanentHud();

    // The element list owns the popup after addElement(); m_pausePopup only points at it.
    auto pause = base::makeOwned<PausePopup>(m_modules);
    m_pausePopup = pause.get();
    m_pausePopup->init();
    m_pausePopup->signalOnClose.add(this, &GameScreen::onClosePauseBtn);
    m_pausePopup->signalOnRestart.add(this, &GameScreen::onRestart);
    m_pausePopup->signalOnGiveUp.add(this, &GameScreen::onGiveUp);
    m_pausePopup->signalOnEnd.add(this, &GameScreen::onPauseEnded);
    addElement(std::move(pause));

    if (m_hud) m_buyPowerUpPopup = m_hud->makeEngineUiPopup();

    auto packs = base::makeOwned<PowerUpsPopup>(m_modules);
    m_powerUpsPopup = packs.get();
    m_powerUpsPopup->init();
    m_powerUpsPopup->signalOnClose.add(this, &GameScreen::onClosePowerUpsBtn);
    m_powerUpsPopup->signalOnBuyPowerUp.add(this, &GameScreen::onBuyPowerUp);
    m_powerUpsPopup->signalOnBuyGold.add(this, &GameScreen::onBuyGold);
    addElement(std::move(packs));
}

void GameScreen::buildPermanentHud() {
    const core::CoreScreen* metrics = m_modules->screen();
    const double art = metrics != nullptr ? metrics->assetsScale() : 1;
    core::iDisplayObject* content = m_contentContainer.get();

    m_btnLeft = addButton("left", PANEL_FACE, content);
    m_btnLeft->setFaceScale(art * PANEL_SCALE, art * PANEL_SCALE);
    // Buttons are placed by their middle, so half the face puts this one flush into the top left
    // corner.
    m_btnLeft->setPosition(m_btnLeft->faceWidth() / 2.0, m_btnLeft->faceHeight() / 2.0);
    m_btnLeft->signalOnMouseClick.add(this, &GameScreen::requestGoalsTable);

    m_btnRight = addButton("right", PANEL_FACE, content);
    // The same face mirrored by a negative scale. Its width can then read as negative, hence the
    // abs: a face of -80 on a screen 320 wide is centred at 320 - 40 = 280.
    m_btnRight->setFaceScale(-art * PANEL_SCALE, art * PANEL_SCALE);
    const double rightWidth = std::abs(m_btnRight->faceWidth());
    m_btnRight->setPosition(m_width - rightWidth / 2.0, m_btnRight->faceHeight() / 2.0);

    m_btnPause = addButton("pause", PAUSE_FACE, content);
    m_btnPause->setFaceScale(art * PAUSE_SCALE, art * PAUSE_SCALE);
    m_btnPause->setPosition(m_btnRight->x(), PAUSE_Y);
    m_btnPause->signalOnMouseClick.add(this, &GameScreen::onBtnPause);

    m_lblMoves = addLabel("moves_caption");
    m_lblMoves->setFontSize(CAPTION_FONT_SIZE);
    headingOnPaper(*m_lblMoves);
    m_lblMoves->addToContainer(content);
    m_btnMoves = addButton("moves", MOVES_BLUE, content);
    m_btnMoves->setFaceScale(MOVES_ICON_SCALE, MOVES_ICON_SCALE);
    m_playerMoves = addLabel("moves");
    m_playerMoves->setFontSize(MOVES_FONT_SIZE);
    m_playerMoves->setText("0");
    m_playerMoves->addToContainer(content);

    m_lblGoals = addLabel("goals_caption");
    m_lblGoals->setFontSize(CAPTION_FONT_SIZE);
    headingOnPaper(*m_lblGoals);
    m_lblGoals->setTextAlign(core::ShadowLabel::TEXT_ALIGN_LEFT);
    m_lblGoals->setText(core::LocalizationSystem::trans("main6"));
    m_lblGoals->addToContainer(content);
    // Its top edge on the screen's top edge.
    m_lblGoals->setPosition(GOALS_X, m_lblGoals->height() / 2);
    // Comes last because localize() stacks the pause button, the caption and the moves button, and
    // needs them all to exist.
    localize();
}

void GameScreen::localize() {
    GuiScreen::localize();
    if (m_lblMoves == nullptr) return;
    m_lblMoves->setText(core::LocalizationSystem::trans("main7"));
    // Stacked downwards with gaps of 2: a pause face 30 high and a caption 12 high put the
    // caption's middle 15 + 6 + 2 = 23 below PAUSE_Y.
    const double captionY = PAUSE_Y + m_btnPause->faceHeight() / 2.0 + m_lblMoves->height() / 2 + 2;
    m_lblMoves->setPosition(m_btnRight->x(), captionY);
    m_btnMoves->setPosition(m_btnRight->x(), captionY + m_lblMoves->height() / 2 + m_btnMoves->faceHeight() / 2.0 + 2);
    centreOn(*m_playerMoves, m_btnMoves->x(), m_btnMoves->y());
}

void GameScreen::onStartGame(game::Game& p_game, game::GameLevel& p_level, game::GraphicContainers* p_containers) {
    if (m_destroyed) return;
    // Refs, not owners: the game and the level may go away before the screen, and live() then
    // returns null.
    m_game = base::Ref<game::Game>(&p_game);
    m_level = base::Ref<game::GameLevel>(&p_level);
    m_containersRef = base::Ref<game::GraphicContainers>(p_containers);
    m_levelId = p_level.id();
    // What still waited from the level before must not open over this one.
    m_movesOfferPending = false;
    m_goalsTable->dropPending();
    if (m_pausePopup != nullptr) m_pausePopup->setLevel(p_level);
    p_level.signalOnChangeMoves.add(this, &GameScreen::setMoves);

    // The layer may be null, when no containers are given.
    core::iDisplayObject* layer = p_containers != nullptr ? p_containers->containerGUI : nullptr;
    m_notices->build(layer);
    m_combo->buildBanner(layer);
    m_goalRows->clear();
    m_goalRows->build();

    // A level without a disease uses 0 as its art id.
    const auto& disease = p_level.definition().diseaseDefinition();
    const int diseaseId = disease ? core::GfxLoader::artDisease(disease->id_def()) : 0;
    m_scenery->buildBoardArt(diseaseId);
    m_boosts->buildSlots();
    m_scenery->buildBackground(diseaseId, m_levelId);

    m_spawnX = p_game.spawnX();
    m_spawnY = p_game.spawnY();
    m_combo->buildHealthBar();
    // Connected once the rows, the slots and the health bar are built, so that a report finds
    // something to act on.
    connectLevel();
    m_boosts->buildPanel();
}

// The listeners are put on the game and on its turn, whose two damage signals show and hide the
// combo label. m_game must be set before this call, or nothing is connected.
void GameScreen::connectLevel() {
    game::Game* game = m_game.live();
    if (game == nullptr) return;
    game->signalOnShuffle.add(this, &GameScreen::onShuffle);
    game->signalOnEnemyKilled.add(this, &GameScreen::onEnemyKilled);
    game->signalOnEnemyHit.add(this, &GameScreen::onEnemyHit);
    game->signalOnChangeGroup.add(this, &GameScreen::onChangeGroup);
    game->signalOnShowDamage.add(this, &GameScreen::onShowDamage);
    game->signalOnShowBoosts.add(this, &GameScreen::showBoosts);
    game->signalOnLevelCompleted.add(this, &GameScreen::onLevelCompleted);
    game->signalOnGoalCompleted.add(this, &GameScreen::onGoalCompleted);
    game->signalOnEndSimulation.add(this, &GameScreen::onEndSimulation);
    game->signalOnStartBattle.add(this, &GameScreen::onStartBattle);
    game->signalOnCancelTurn.add(this, &GameScreen::onCancelTurn);
    game->signalOnEnemyOrdersFinished.add(this, &GameScreen::onEnemyOrdersFinished);
    game->signalOnUpdateHealthBar.add(this, &GameScreen::onUpdateHealthBar);
    game->signalOnRegenerateOrTransform.add(this, &GameScreen::onRegenerateOrTransform);
    game->signalOnMovesOffered.add(this, &GameScreen::onMovesOffered);
    game->signalOnBackgroundMove.add(this, &GameScreen::playMoveAnimation);
    game->signalOnShowGoalsTable.add(this, &GameScreen::showGoalsTable);
    game->signalCancelPowerUp.add(this, &GameScreen::onCancelPowerUp);
    game->signalOnCloseTutorial.add(this, &GameScreen::onTutorialGoalsRequest);
    game->signalOnHideGoalsTable.add(this, &GameScreen::hideGoalsTable);
    game->gameTurn().signalOnHideDamage.add(this, &GameScreen::hideComboLbl);
    game->gameTurn().signalOnShowDamage.add(this, &GameScreen::showComboLbl);
}

// --- moves and showing -----------------------------------------------------------

void GameScreen::setMoves(int p_value) {
    if (m_playerMoves == nullptr) return;
    m_playerMoves->setText(std::to_string(p_value));
    centreOn(*m_playerMoves, m_btnMoves->x(), m_btnMoves->y());
    if (p_value == RED_MOVES) setMovesFace(MOVES_RED);
}

void GameScreen::show(core::iDisplayObject* p_parent) {
    GuiScreen::show(p_parent);
    if (m_contentContainer) m_contentContainer->setAlpha(1);
    // The face left red by an earlier level goes back to blue.
    setMovesFace(MOVES_BLUE);
}

void GameScreen::setMovesFace(const char* p_face) {
    m_movesFace = p_face;
    if (m_btnMoves != nullptr) m_btnMoves->setFaceTexture(p_face);
}

// --- pause, restart and give up ------------------------------------------------

void GameScreen::onBtnPause(core::Button*) {
    game::Game* game = m_game.live();
    // A press is ignored while the game is already paused, since closing this popup would resume
    // it under whatever else had paused it.
    if (game == nullptr || game->paused() || game->ending() || m_pausePopup == nullptr) return;
    game->pause();
    if (iTutorial* tutorial = modules()->tutorial()) tutorial->hide();
    m_pausePopup->showFromGame(m_guiContainer, *game);
}

void GameScreen::onClosePauseBtn(Popup*) {
    if (m_pausePopup != nullptr) m_pausePopup->hide();
    if (iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr) tutorial->show();
    // The game resumes before onPauseEnded(), which returns at once while the game is still
    // paused.
    if (game::Game* game = m_game.live()) game->unPause();
    onPauseEnded();
}

void GameScreen::onPauseEnded() {
    // What came while the level stood still opens now.
    game::Game* game = m_game.live();
    if (game == nullptr || game->paused() || m_destroyed) return;
    // One thing opens at a time: if the goals table does, m_movesOfferPending stays set and the
    // offer comes up when onPauseEnded() next runs.
    if (m_goalsTable->openPending()) return;
    if (m_movesOfferPending) {
        m_movesOfferPending = false;
        openBuyMoves();
    }
}

void GameScreen::onRestart() {
    if (game::GameLevel* level = m_level.live()) signalOnRestart.dispatch(level);
}

void GameScreen::onGiveUp() {
    if (iTutorial* tutorial = modules()->tutorial()) tutorial->show();
    if (m_pausePopup != nullptr) m_pausePopup->hide();
    game::GameLevel* level = m_level.live();
    game::Progress* progress = modules()->progress();
    if (level != nullptr && progress != nullptr) {
        // Energy comes back only if no move was made and it is not unlimited: a level of 20 moves
        // costing 5 gives 5 back at 20 moves left and none at 19.
        if (level->current_moves() == level->moves() && !progress->unlimitedEnergy()) {
            progress->resources().addResource(ENERGY, level->definition().energy(),
                                              core::ReasonStat("give_up", level->id()));
        }
        // Must follow the comparison above; reset first, the counts would match after any number
        // of moves.
        level->resetMoves();
    }
    // Nothing waits for this level any more: it ends as given up.
    m_movesOfferPending = false;
    m_goalsTable->dropPending();
    // Sent last, when the popup is hidden and nothing waits any more, as the listener may take the
    // level down.
    signalOnGiveUp.dispatch();
}

bool GameScreen::isPausePopupActive() const { return m_pausePopup != nullptr && m_pausePopup->active(); }
bool GameScreen::isPowerUpsPopupActive() const { return m_powerUpsPopup != nullptr && m_powerUpsPopup->active(); }

// --- power-ups ---------------------------------------------------------------------

void GameScreen::onClosePowerUpsBtn(Popup*) {
    if (m_powerUpsPopup != nullptr) m_powerUpsPopup->hide();
    // The same order as when the pause popup closes: resume first, then open what waited.
    if (game::Game* game = m_game.live()) game->unPause();
    if (iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr) tutorial->show();
    onPauseEnded();
}

void GameScreen::offerPowerUp(int p_id) {
    game::Game* game = m_game.live();
    if (game == nullptr || m_powerUpsPopup == nullptr) return;
    game->pause();
    if (iTutorial* tutorial = modules()->tutorial()) tutorial->hide();
    m_powerUpsPopup->setPowerUp(p_id);
    m_powerUpsPopup->show(m_guiContainer);
}

void GameScreen::onBuyPowerUp(const game::PowerUpPackage& p_pack) {
    // Copied first, since the reference may point into the popup that the next line hides.
    const game::PowerUpPackage pack = p_pack;
    onClosePowerUpsBtn(nullptr);
    game::Progress* progress = modules() != nullptr ? modules()->progress() : nullptr;
    if (progress == nullptr) return;
    const core::ReasonStat reason("buy_powerup", pack.id_def());
    progress->powerUps().addPowerUp(pack.id_power_up, pack.amount, false, reason);
    // The price is added as a negative amount: a pack at 10 adds -10. The export comes after both
    // changes, so the synced data holds the purchase and its payment together.
    progress->resources().addResource(pack.price_type, -pack.price, reason);
    if (core::NetworkSystem* network = modules()->networkSystem()) network->sync(progress->exportData());
}

// --- the out-of-moves offer ----------------------------------------------------

void GameScreen::onMovesOffered() {
    // With the solver switch on the offer is ignored and no popup opens.
    if (core::Switches::isSOLVER) return;
    game::Game* game = m_game.live();
    if (game == nullptr) return;
    // An offer that comes while the level is paused (the board refilled under
    // the pause popup) waits for the pause to end: dropping it would leave the
    // level at no moves, taking no chain and never ending.
    if (game->paused()) {
        m_movesOfferPending = true;
        return;
    }
    openBuyMoves();
}

void GameScreen::openBuyMoves() {
    game::Game* game = m_game.live();
    game::GameLevel* level = m_level.live();
    // An owner that is still set means an offer is open or not yet let go, and a second popup
    // would replace it.
    if (game == nullptr || level == nullptr || m_buyMovesPopupOwner) return;
    game->pause();
    if (iTutorial* tutorial = modules()->tutorial()) tutorial->hide();
    // Made anew for every offer and kept outside the element list; onBuyMovesEnd() lets it go.
    m_buyMovesPopupOwner = base::makeOwned<BuyMovesPopup>(m_modules);
    m_buyMovesPopupOwner->init();
    m_buyMovesPopupOwner->signalOnClose.add(this, &GameScreen::onCloseBuyMoves);
    m_buyMovesPopupOwner->signalOnBuyGold.add(this, &GameScreen::onBuyGold);
    m_buyMovesPopupOwner->signalOnNoConnection.add(this, &GameScreen::onNoConnection);
    m_buyMovesPopupOwner->signalOnEnd.add(this, &GameScreen::onBuyMovesEnd);
    m_buyMovesPopupOwner->setLevel(*level);
    m_buyMovesPopupOwner->show(m_guiContainer);
}

void GameScreen::onCloseBuyMoves(Popup*) {
    // Hiding ends the popup at once; it is freed when the frame ends.
    if (m_buyMovesPopupOwner) m_buyMovesPopupOwner->hide();
    // The popup is not used from here on, as hide() may already have led to onBuyMovesEnd() and
    // emptied the owner.
    game::Game* game = m_game.live();
    game::GameLevel* level = m_level.live();
    if (game == nullptr || level == nullptr) return;
    game->unPause();
    if (iTutorial* tutorial = modules()->tutorial()) tutorial->show();
    // The moves left tell how the popup ended: at 0 nothing was bought and the game hears
    // movesNotBought(); with 5 the label shows 5 and play goes on.
    if (level->current_moves() <= 0) {
        game->movesNotBought();
        return;
    }
    setMoves(level->current_moves());
    game->movesBought();
}

void GameScreen::onBuyMovesEnd(GuiScreen*) { m_buyMovesPopupOwner = nullptr; }

// --- the level's reports -----------------------------------------------------------

void GameScreen::refreshConditions() {
    m_goalRows->refresh();
    stopBoostTween();
}

void GameScreen::onStartBattle() { refreshConditions(); }

// The enemies may have changed, and the damage button depends on what the waves still need, so the
// panel is refreshed along with the goals.
void GameScreen::onEnemyOrdersFinished() {
    m_boosts->refreshPanel();
    core::Debug::debug("GameScreen, refreshConditions");
    refreshConditions();
}

void GameScreen::onEndSimulation() {
    m_combo->setHealthBarVisible(false);
    stopPlasma();
    hideBoosts();
    refreshConditions();
}

// Takes down the same signs as onEndSimulation() but leaves the goal rows as they are.
void GameScreen::onCancelTurn() {
    hideBoosts();
    m_combo->setHealthBarVisible(false);
    stopPlasma();
    stopBoostTween();
}

// The short methods from here to onShuffle() only pass the call on; connectLevel() binds several
// of them to the game's signals.
void GameScreen::showBoosts(double p_multiplier, int p_color) { m_boosts->show(p_multiplier, p_color); }

void GameScreen::hideBoosts() { m_boosts->hide(); }

void GameScreen::showComboLbl(double p_multiplier) { m_combo->showCombo(p_multiplier); }

void GameScreen::hideComboLbl() { m_combo->hideCombo(); }

void GameScreen::startShake() { m_combo->startShake(); }

void GameScreen::stopShake() { m_combo->stopShake(); }

void GameScreen::onShuffle() { m_notices->onShuffle(); }

void GameScreen::onGoalCompleted() {
    if (m_notices->goalNotice() == nullptr) return;
    m_boosts->jumpPanel();
    m_notices->onGoalCompleted();
}

// --- ticking, ending and destroying ------------------------------------------------

void GameScreen::onUpdate(int p_milliseconds) {
    GuiScreen::onUpdate(p_milliseconds);
    // Tested after the base update, which may have led to the screen's destruction.
    if (m_destroyed) return;
    m_goalsTable->onUpdate(p_milliseconds);
    m_notices->onUpdate();
    m_boosts->updateSlots(p_milliseconds);
    m_combo->onUpdate(p_milliseconds);
    m_scenery->onUpdate(p_milliseconds);
    // This popup is not in the element list, so it gets its ticks from here, while there is one.
    if (m_buyMovesPopupOwner) m_buyMovesPopupOwner->onUpdate(p_milliseconds);
    if (m_powerUpsPopup != nullptr) m_powerUpsPopup->onUpdate(p_milliseconds);
    m_boosts->updatePanel(p_milliseconds);
}

// With m_game empty, handlers that ask its live() first find nothing and stop. m_goalRows is not
// ended here: its rows stay until the next onStartGame() clears them or the screen is destroyed.
void GameScreen::endGame() {
    m_game = nullptr;
    m_spawnX = m_spawnY = 0;
    m_movesOfferPending = false;
    m_combo->endLevel();
    m_boosts->endLevel();
    m_goalsTable->endLevel();
    m_notices->endLevel();
    m_scenery->endLevel();
}

void GameScreen::_destroy() {
    // The helpers first let go of the level, then destroy what they built.
    endGame();
    m_buyMovesPopupOwner = nullptr;
    m_notices->destroy();
    m_buyPowerUpPopup = nullptr;
    // The level's layers are the controller's, which lets them go once the
    // screen has taken down what it hung in them. The parts stay readable, emptied, until the screen is freed.
    m_goalRows->destroy();
    m_goalsTable->destroy();
    m_boosts->destroy();
    m_combo->destroy();
    m_scenery->destroy();
    // The base goes last, because the helpers' art may hang in its containers.
    GuiScreen::_destroy();
}

}  // namespace gui
