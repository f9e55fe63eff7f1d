#include "gui/screens/GameScreen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/GfxLoader.h"
#include "core/LocalizationSystem.h"
#include "core/Switches.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/server/NetworkSystem.h"
#include "core/server/stats/ReasonStat.h"
#include "core/tweens/QMActuator.h"
#include "game/Game.h"
#include "game/GameLevel.h"
#include "game/GraphicContainers.h"
#include "game/definitions/disease/DiseaseDefinition.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/grid/Grid.h"
#include "game/grid/GridTile.h"
#include "game/iPlayerInput.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressPowerUps.h"
#include "game/progress/ProgressResources.h"
#include "gui/components/ClipSource.h"
#include "gui/components/WinSuccessAnimation.h"
#include "gui/effects/PlasmaEffect.h"
#include "gui/effects/RewardStarsEffect.h"
#include "gui/popups/BuyMovesPopup.h"
#include "gui/popups/LevelUiStats.h"
#include "gui/popups/PowerUpsPopup.h"
#include "gui/popups/pause_popup/PausePopup.h"
#include "gui/screens/game_screen/LevelHud.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

namespace {

// One disease's animated background: four skeletons sharing one page.
constexpr const char* BACKGROUND_PAGES[] = {
    "INGAME/An_Ingame_Background_1/An_Ingame_Background_1", "INGAME/An_Ingame_Background_2/An_Ingame_Background_2",
    "INGAME/An_Ingame_Background_3/An_Ingame_Background_3", "INGAME/An_Ingame_Background_4/An_Ingame_Background_4"};

std::string backgroundClip(int p_disease) { return "An_Ingame_Background_" + std::to_string(p_disease); }

// The background the level id picks: 1 -> the first skeleton ... 0 -> the fourth.
std::string backgroundSkeleton(int p_disease, int p_levelId) {
    const int mod = p_levelId % 4;
    const int file = mod == 0 ? 4 : mod;
    return "exports/ANIMATION/INGAME/" + backgroundClip(p_disease) + "/" + backgroundClip(p_disease) + "_" +
           std::to_string(file) + ".json";
}

void centreOn(core::ShadowLabel& p_label, double p_x, double p_y) { p_label.setPosition(p_x, p_y); }

}  // namespace

GameScreen::GameScreen(core::iDisplayObject* p_guiContainer, core::iDisplayObject* p_gui2Container,
                       core::iGuiModules* p_modules, std::shared_ptr<iLevelHudFactory> p_hud)
    : iGameScreen(p_modules, NAME),
      m_guiContainer(p_guiContainer),
      m_gui2Container(p_gui2Container),
      m_hud(p_hud ? std::move(p_hud) : std::make_shared<LevelHud>(p_modules)) {}

// --- building ------------------------------------------------------------------

void GameScreen::_init() {
    GuiScreen::_init();
    if (m_modules == nullptr || m_modules->renderSystem() == nullptr) return;
    buildPermanentHud();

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
    m_btnLeft->setPosition(m_btnLeft->faceWidth() / 2.0, m_btnLeft->faceHeight() / 2.0);
    m_btnLeft->signalOnMouseClick.add(this, &GameScreen::requestGoalsTable);

    m_btnRight = addButton("right", PANEL_FACE, content);
    m_btnRight->setFaceScale(-art * PANEL_SCALE, art * PANEL_SCALE);
    const double rightWidth = std::abs(m_btnRight->faceWidth());
    m_btnRight->setPosition(m_width - rightWidth / 2.0, m_btnRight->faceHeight() / 2.0);

    m_btnPause = addButton("pause", PAUSE_FACE, content);
    m_btnPause->setFaceScale(art * PAUSE_SCALE, art * PAUSE_SCALE);
    m_btnPause->setPosition(m_btnRight->x(), PAUSE_Y);
    m_btnPause->signalOnMouseClick.add(this, &GameScreen::onBtnPause);

    m_lblMoves = addLabel("moves_caption");
    m_lblMoves->setFontSize(CAPTION_FONT_SIZE);
    m_lblMoves->addToContainer(content);
    m_btnMoves = addButton("moves", MOVES_BLUE, content);
    m_btnMoves->setFaceScale(MOVES_ICON_SCALE, MOVES_ICON_SCALE);
    m_playerMoves = addLabel("moves");
    m_playerMoves->setFontSize(MOVES_FONT_SIZE);
    m_playerMoves->setText("0");
    m_playerMoves->addToContainer(content);

    m_lblGoals = addLabel("goals_caption");
    m_lblGoals->setFontSize(CAPTION_FONT_SIZE);
    m_lblGoals->setTextAlign(core::ShadowLabel::TEXT_ALIGN_LEFT);
    m_lblGoals->setText(core::LocalizationSystem::trans("main6"));
    m_lblGoals->addToContainer(content);
    // Its top edge on the screen's top edge.
    m_lblGoals->setPosition(GOALS_X, m_lblGoals->height() / 2);
    localize();
}

void GameScreen::localize() {
    GuiScreen::localize();
    if (m_lblMoves == nullptr) return;
    m_lblMoves->setText(core::LocalizationSystem::trans("main7"));
    const double captionY = PAUSE_Y + m_btnPause->faceHeight() / 2.0 + m_lblMoves->height() / 2 + 2;
    m_lblMoves->setPosition(m_btnRight->x(), captionY);
    m_btnMoves->setPosition(m_btnRight->x(), captionY + m_lblMoves->height() / 2 + m_btnMoves->faceHeight() / 2.0 + 2);
    centreOn(*m_playerMoves, m_btnMoves->x(), m_btnMoves->y());
}

void GameScreen::onStartGame(game::Game& p_game, game::GameLevel& p_level, game::GraphicContainers* p_containers) {
    if (m_destroyed) return;
    m_game = base::Ref<game::Game>(&p_game);
    m_level = base::Ref<game::GameLevel>(&p_level);
    m_containersRef = base::Ref<game::GraphicContainers>(p_containers);
    m_levelId = p_level.id();
    m_movesOfferPending = false;
    m_goalsTablePending = false;
    if (m_pausePopup != nullptr) m_pausePopup->setLevel(p_level);
    p_level.signalOnChangeMoves.add(this, &GameScreen::setMoves);

    const core::CoreScreen* metrics = m_modules->screen();
    const double appHeight = metrics != nullptr ? metrics->appHeight() : m_height;
    const double gameWidth = metrics != nullptr ? metrics->gameWidth() : m_width;
    core::iDisplayObject* layer = p_containers != nullptr ? p_containers->containerGUI : nullptr;

    m_lblShuffle = base::makeOwned<core::ShadowLabel>(m_modules);
    m_lblShuffle->setFontSize(SHUFFLE_FONT_SIZE);
    m_lblShuffle->setText(core::LocalizationSystem::trans("main149"));
    if (layer != nullptr) m_lblShuffle->addToContainer(layer);
    m_lblShuffle->setPosition(gameWidth / 2, appHeight / 2 - NOTICE_RISE);
    m_lblShuffle->setVisible(false);

    m_lblGoalCompleted = base::makeOwned<core::ShadowLabel>(m_modules);
    m_lblGoalCompleted->setFontSize(1);
    m_lblGoalCompleted->setText(core::LocalizationSystem::trans("main9"));
    if (layer != nullptr) m_lblGoalCompleted->addToContainer(layer);
    m_lblGoalCompleted->setVisible(false);

    if (m_hud) m_damageBar = m_hud->makeComboBanner(layer, BANNER_X, appHeight / 2 - BANNER_RISE);
    if (m_damageBar) m_damageBar.api->setShown(false);

    clearGoalRows();
    buildGoalRows();

    const auto& disease = p_level.definition().diseaseDefinition();
    const int diseaseId = disease ? core::GfxLoader::artDisease(disease->id_def()) : 0;
    buildBoardAndSlots(diseaseId);
    buildBackground(diseaseId, m_levelId);

    m_spawnX = p_game.spawnX();
    m_spawnY = p_game.spawnY();
    if (m_hud && p_containers != nullptr) {
        m_healthBar = m_hud->makeHealthBar(p_containers->containerHP, m_spawnX, m_spawnY - HEALTH_BAR_RISE);
        if (m_healthBar) m_healthBar.api->hide();
    }
    connectLevel();

    if (m_hud) m_powerUpsPanel = m_hud->makePowerUpsPanel(p_game.enemyGroups());
    if (m_powerUpsPanel) {
        const double guiScale = metrics != nullptr ? metrics->guiScale() : 1;
        const double gameHeight = metrics != nullptr ? metrics->gameHeight() : m_height;
        if (core::iDisplayObject* panel = m_powerUpsPanel.api->container()) {
            panel->setScaleX(1 / guiScale);
            panel->setScaleY(1 / guiScale);
            panel->setPosition(gameWidth / 2, gameHeight - 7 * game::Grid::tileSize - PANEL_RISE / guiScale);
            if (m_powerUpsContainer) m_powerUpsContainer->add(panel);
        }
        m_powerUpsPanel.api->signalOnMouseDown().add(this, &GameScreen::onPowerUpDown);
        m_powerUpsPanel.api->signalOnMouseClick().add(this, &GameScreen::onPowerUpClick);
    }
}

void GameScreen::buildGoalRows() {
    game::GameLevel* level = m_level.live();
    if (level == nullptr) return;
    core::iRenderSystem* render = m_modules->renderSystem();
    const double art = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    const auto& goals = level->definition().conditions();
    m_condition_labels.assign(goals.size(), nullptr);
    m_condition_sprites.assign(goals.size(), nullptr);
    m_completed_sprites.assign(goals.size(), nullptr);
    for (std::size_t k = 0; k < goals.size(); ++k) {
        const auto& goal = goals[k];
        if (!goal) continue;
        auto label = base::makeOwned<core::ShadowLabel>(m_modules);
        label->setFontSize(ROW_FONT_SIZE);
        label->setTextAlign(core::ShadowLabel::TEXT_ALIGN_LEFT);
        label->setText(std::to_string(goal->count));
        label->addToContainer(m_contentContainer.get());
        label->setPosition(ROW_COUNT_X, ROW_TOP + ROW_STEP * k);
        m_condition_labels[k] = label.get();
        m_rowLabels.push_back(std::move(label));

        // The goal's own icon, else its pawn's, replaced by its boost's; a
        // kill goal always shows the germ.
        std::string texture;
        double factor = 0;
        if (goal->hasIcon() && !goal->icon_file().empty()) {
            texture = goal->icon_file();
            factor = goal->icon_scale() * 0.5;
        } else if (goal->pawnDefinition) {
            texture = goal->pawnDefinition->icon_file();
            factor = goal->pawnDefinition->icon_scale() * 0.5;
            if (goal->boostDefinition && goal->boostDefinition->asset) {
                texture = goal->boostDefinition->asset_file();
                factor = goal->boostDefinition->asset->scale * 0.5;
            }
        }
        if (goal->type == game::LevelConditionDefinition::TYPE_KILL) {
            texture = ENEMY_ICON;
            factor = 0.5;
        }
        if (texture.empty()) continue;
        const double y = ROW_ICON_Y + ROW_STEP * k;
        base::Owned<core::iSprite> icon = render->createSprite();
        icon->initialize(texture);
        icon->setScale(art * factor, art * factor);
        icon->setPosition(ROW_ICON_X, y);
        icon->addToContainer(m_contentContainer.get());
        m_condition_sprites[k] = icon.get();
        m_rowSprites.push_back(std::move(icon));
        base::Owned<core::iSprite> tick = render->createSprite();
        tick->initialize(GOAL_DONE);
        tick->setScale(art * 0.5, art * 0.5);
        tick->setPosition(ROW_COUNT_X + tick->width() / 2.0, y);
        tick->setVisible(false);
        tick->addToContainer(m_contentContainer.get());
        m_completed_sprites[k] = tick.get();
        m_rowSprites.push_back(std::move(tick));
    }
}

void GameScreen::clearGoalRows() {
    m_condition_labels.clear();
    m_condition_sprites.clear();
    m_completed_sprites.clear();
    m_rowLabels.clear();
    m_rowSprites.clear();
}

void GameScreen::buildBackground(int p_diseaseId, int p_levelId) {
    m_backgroundAnim = nullptr;
    if (p_diseaseId < 1 || p_diseaseId > 4 || containers() == nullptr) return;
    const std::string clip = backgroundClip(p_diseaseId);
    const std::string atlas = "exports/ANIMATION/INGAME/" + clip + "/" + clip + ".atlas";
    const std::string skeleton = backgroundSkeleton(p_diseaseId, p_levelId);
    const ClipSource source{clip, BACKGROUND_PAGES[p_diseaseId - 1], atlas, skeleton};
    core::GfxLoader::BitmapPtr page = source.loadedPage(false);
    if (!page) return;
    m_backgroundAnim = m_modules->renderSystem()->createPuppet();
    source.build(*m_backgroundAnim, page, "idle", true, core::Switches::EFFECTS_ENABLED, BACKGROUND_SCALE);
    m_backgroundAnim->addToContainer(containers()->backgroundContainer);
    const core::CoreScreen* metrics = m_modules->screen();
    const double gameWidth = metrics != nullptr ? metrics->gameWidth() : m_width;
    const double appHeight = metrics != nullptr ? metrics->appHeight() : m_height;
    const double scale = game::Grid::tileSize * ART_COLUMNS / ART_WIDTH;
    m_backgroundAnim->setPosition(gameWidth / 2, base::truncate((appHeight - BACKGROUND_ART_HEIGHT * scale) / 2));
}

void GameScreen::buildBoardAndSlots(int p_diseaseId) {
    const core::CoreScreen* metrics = m_modules->screen();
    const double gameWidth = metrics != nullptr ? metrics->gameWidth() : m_width;
    const double gameHeight = metrics != nullptr ? metrics->gameHeight() : m_height;
    const double appWidth = metrics != nullptr ? metrics->appWidth() : m_width;
    const double scale = game::Grid::tileSize * ART_COLUMNS / ART_WIDTH;
    if (m_hud && containers() != nullptr) {
        m_gridElement = m_hud->makeBoardArt(p_diseaseId, containers()->containerGridBackground, scale, gameWidth / 2,
                                            std::ceil(gameHeight - ART_HEIGHT * scale / 2));
    }
    game::Grid::gridScale = 2 * scale;

    core::iRenderSystem* render = m_modules->renderSystem();
    if (!m_boostsContainer) m_boostsContainer = render->createContainer();
    if (!m_powerUpsContainer) m_powerUpsContainer = render->createContainer();
    game::GameLevel* level = m_level.live();
    game::Progress* progress = modules() != nullptr ? modules()->progress() : nullptr;
    if (level != nullptr && m_hud) {
        const auto& slots = level->boostSlots();
        const int n = static_cast<int>(slots.size());
        for (int k = 0; k < n; ++k) {
            if (!slots[k]) continue;
            const double x = -SLOT_STEP / 2 * n + SLOT_STEP / 2 + SLOT_STEP * k;
            const double y = gameHeight - 7 * game::Grid::tileSize - SLOT_RISE;
            HudPart<iBoostSlotDisplay> slot = m_hud->makeBoostSlot(*slots[k], m_boostsContainer.get(), x, y);
            if (!slot) continue;
            slot.api->signalOnEnabled().add(this, &GameScreen::startBoostTween);
            const auto& definition = slots[k]->doctorBoostDefinition();
            const int next = progress != nullptr ? progress->completed_level() + 1 : 1;
            if (definition && next < definition->unlock_level) slot.api->disable();
            m_boostSlots.push_back(std::move(slot));
        }
    }
    (void)appWidth;
    if (containers() != nullptr) {
        if (containers()->containerTiles != nullptr) containers()->containerTiles->add(m_boostsContainer.get());
        if (containers()->bellowGridContainer != nullptr)
            containers()->bellowGridContainer->add(m_powerUpsContainer.get());
    }
    hideBoosts();
}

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
    setMovesFace(MOVES_BLUE);
}

void GameScreen::setMovesFace(const char* p_face) {
    m_movesFace = p_face;
    if (m_btnMoves != nullptr) m_btnMoves->setFaceTexture(p_face);
}

// --- pause, restart and give up ------------------------------------------------

void GameScreen::onBtnPause(core::Button*) {
    game::Game* game = m_game.live();
    if (game == nullptr || game->paused() || game->ending() || m_pausePopup == nullptr) return;
    game->pause();
    if (iTutorial* tutorial = modules()->tutorial()) tutorial->hide();
    m_pausePopup->showFromGame(m_guiContainer, *game);
}

void GameScreen::onClosePauseBtn(Popup*) {
    if (m_pausePopup != nullptr) m_pausePopup->hide();
    if (iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr) tutorial->show();
    if (game::Game* game = m_game.live()) game->unPause();
    onPauseEnded();
}

void GameScreen::onPauseEnded() {
    // What came while the level stood still opens now.
    game::Game* game = m_game.live();
    if (game == nullptr || game->paused() || m_destroyed) return;
    if (m_goalsTablePending) {
        m_goalsTablePending = false;
        openGoalsTable(true);
        return;
    }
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
        if (level->current_moves() == level->moves() && !progress->unlimitedEnergy()) {
            progress->resources().addResource(ENERGY, level->definition().energy(),
                                              core::ReasonStat("give_up", level->id()));
        }
        level->resetMoves();
    }
    // Nothing waits for this level any more: it ends as given up.
    m_movesOfferPending = false;
    m_goalsTablePending = false;
    signalOnGiveUp.dispatch();
}

bool GameScreen::isPausePopupActive() const { return m_pausePopup != nullptr && m_pausePopup->active(); }
bool GameScreen::isPowerUpsPopupActive() const { return m_powerUpsPopup != nullptr && m_powerUpsPopup->active(); }

// --- power-ups ---------------------------------------------------------------------

bool GameScreen::powerUpsLocked() const {
    game::Game* game = m_game.live();
    return game == nullptr || game->locked() || m_ticksToUnlock > 0;
}

void GameScreen::onPowerUpDown(int p_id, bool p_deselect) {
    if (powerUpsLocked()) return;
    game::Game& game = *m_game;
    m_deselect = false;
    if (p_deselect) {
        if (containers() != nullptr) containers()->hideBlack();
        game.onPowerDown(p_id);
        m_deselect = true;
        return;
    }
    if (game.progress().powerUps().getPowerUpAmount(p_id) != 0) {
        game.addPowerUp(p_id);
        if (m_powerUpsPanel) m_powerUpsPanel.api->selectPowerUp(p_id);
    }
}

void GameScreen::onPowerUpClick(int p_id) {
    if (powerUpsLocked()) return;
    game::Game& game = *m_game;
    if (m_deselect) {
        if (m_powerUpsPanel) m_powerUpsPanel.api->deSelectPowerUp(p_id);
        game.onPowerUp(p_id);
        return;
    }
    if (game.progress().powerUps().getPowerUpAmount(p_id) != 0 || m_powerUpsPopup == nullptr) return;
    game.pause();
    if (iTutorial* tutorial = modules()->tutorial()) tutorial->hide();
    m_powerUpsPopup->setPowerUp(p_id);
    m_powerUpsPopup->show(m_guiContainer);
}

void GameScreen::onClosePowerUpsBtn(Popup*) {
    if (m_powerUpsPopup != nullptr) m_powerUpsPopup->hide();
    if (game::Game* game = m_game.live()) game->unPause();
    if (iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr) tutorial->show();
    onPauseEnded();
}

void GameScreen::onBuyPowerUp(const game::PowerUpPackage& p_pack) {
    const game::PowerUpPackage pack = p_pack;
    onClosePowerUpsBtn(nullptr);
    game::Progress* progress = modules() != nullptr ? modules()->progress() : nullptr;
    if (progress == nullptr) return;
    const core::ReasonStat reason("buy_powerup", pack.id_def());
    progress->powerUps().addPowerUp(pack.id_power_up, pack.amount, false, reason);
    progress->resources().addResource(pack.price_type, -pack.price, reason);
    if (core::NetworkSystem* network = modules()->networkSystem()) network->sync(progress->exportData());
}

// --- the out-of-moves offer ----------------------------------------------------

void GameScreen::onMovesOffered() {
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
    if (game == nullptr || level == nullptr || m_buyMovesPopupOwner) return;
    game->pause();
    if (iTutorial* tutorial = modules()->tutorial()) tutorial->hide();
    m_buyMovesPopupOwner = base::makeOwned<BuyMovesPopup>(m_modules);
    m_buyMovesPopup = m_buyMovesPopupOwner.get();
    m_buyMovesPopup->init();
    m_buyMovesPopup->signalOnClose.add(this, &GameScreen::onCloseBuyMoves);
    m_buyMovesPopup->signalOnBuyGold.add(this, &GameScreen::onBuyGold);
    m_buyMovesPopup->signalOnNoConnection.add(this, &GameScreen::onNoConnection);
    m_buyMovesPopup->signalOnEnd.add(this, &GameScreen::onBuyMovesEnd);
    m_buyMovesPopup->setLevel(*level);
    m_buyMovesPopup->show(m_guiContainer);
}

void GameScreen::onCloseBuyMoves(Popup*) {
    // Hiding ends the popup at once; it is freed when the frame ends.
    if (m_buyMovesPopup != nullptr) m_buyMovesPopup->hide();
    game::Game* game = m_game.live();
    game::GameLevel* level = m_level.live();
    if (game == nullptr || level == nullptr) return;
    game->unPause();
    if (iTutorial* tutorial = modules()->tutorial()) tutorial->show();
    if (level->current_moves() <= 0) {
        game->movesNotBought();
        return;
    }
    setMoves(level->current_moves());
    game->movesBought();
}

void GameScreen::onBuyMovesEnd(GuiScreen*) {
    m_buyMovesPopup = nullptr;
    m_buyMovesPopupOwner = nullptr;
}

// --- the level's reports -----------------------------------------------------------

void GameScreen::refreshConditions() {
    game::GameLevel* level = m_level.live();
    if (level != nullptr) {
        try {
            for (const game::GameGoal& goal : level->conditions()) {
                if (!goal.definition) continue;
                const auto k = static_cast<std::size_t>(goal.definition->index);
                if (k >= m_condition_labels.size()) throw std::out_of_range("goal row");
                if (goal.count == 0) {
                    if (m_completed_sprites[k] != nullptr) m_completed_sprites[k]->setVisible(true);
                    if (m_condition_labels[k] != nullptr) m_condition_labels[k]->setVisible(false);
                } else if (m_condition_labels[k] != nullptr) {
                    m_condition_labels[k]->setText(std::to_string(goal.count));
                }
            }
        } catch (const std::exception&) {
            core::Debug::error("refreshConditions Error!");
        }
    }
    stopBoostTween();
}

void GameScreen::onStartBattle() { refreshConditions(); }

void GameScreen::onEnemyOrdersFinished() {
    if (m_powerUpsPanel) m_powerUpsPanel.api->refresh();
    core::Debug::debug("GameScreen, refreshConditions");
    refreshConditions();
}

void GameScreen::stopPlasma() {
    if (PlasmaEffect* plasma = modules() != nullptr ? modules()->plasmaEffect() : nullptr) plasma->stop();
}

void GameScreen::onEndSimulation() {
    if (m_healthBar) m_healthBar.api->setVisible(false);
    stopPlasma();
    hideBoosts();
    refreshConditions();
}

void GameScreen::onCancelTurn() {
    hideBoosts();
    if (m_healthBar) m_healthBar.api->setVisible(false);
    stopPlasma();
    stopBoostTween();
}

void GameScreen::showBoosts(double p_multiplier, int p_color) {
    if (core::Switches::EFFECTS_ENABLED) {
        PlasmaEffect* plasma = modules() != nullptr ? modules()->plasmaEffect() : nullptr;
        const std::optional<game::GridColor> colour = game::GridTile::getColorPlasmaByItem(p_color);
        if (plasma != nullptr) {
            if ((p_multiplier == 1.75 || p_multiplier == 2) && colour) {
                plasma->start(p_multiplier == 2 ? PLASMA_AT_2 : PLASMA_AT_175, colour->r, colour->g, colour->b);
            } else {
                plasma->stop();
            }
        }
    }
    if (m_powerUpsContainer) m_powerUpsContainer->setVisible(false);
    if (m_boostsContainer) m_boostsContainer->setVisible(true);
}

void GameScreen::hideBoosts() {
    if (m_powerUpsContainer) m_powerUpsContainer->setVisible(true);
    if (m_boostsContainer) m_boostsContainer->setVisible(false);
}

void GameScreen::startBoostTween() {
    if (m_boostScaleTween.live() != nullptr) return;
    m_boostScale = BOOST_PULSE_FROM;
    base::Ref<core::Actuator> tween =
        addActuator(BOOST_PULSE_S, this, {base::prop(&GameScreen::boostScale, &GameScreen::setBoostScale, 1.0)});
    if (core::Actuator* live = tween.live()) live->resetAfterStop().repeat().reflect();
    m_boostScaleTween = tween;
}

void GameScreen::stopBoostTween() {
    if (core::Actuator* tween = m_boostScaleTween.live()) tween->stop();
    m_boostScaleTween = nullptr;
}

void GameScreen::setBoostScale(double p_value) {
    if (m_boostSlots.empty()) return;
    m_boostScale = p_value;
    for (const HudPart<iBoostSlotDisplay>& slot : m_boostSlots) {
        if (slot && slot.api->enabled()) slot.api->setIconScale(p_value);
    }
}

void GameScreen::showComboLbl(double p_multiplier) {
    game::Game* game = m_game.live();
    if (game == nullptr || !game->isSomeEnemy() || !m_damageBar) return;
    iComboBanner& banner = *m_damageBar.api;
    const double previous = banner.multiplier();
    if (previous == p_multiplier) return;
    if (m_healthBar) {
        iHealthBar& bar = *m_healthBar.api;
        if (p_multiplier == 1.25) {
            bar.stopShake();
        } else if (p_multiplier == 1.5) {
            bar.shakeParams(1.5);
            if (previous < 1.5) bar.startShake();
        } else if (p_multiplier == 1.75 || p_multiplier == 2) {
            bar.shakeParams(p_multiplier);
        }
    }
    banner.setText(core::LocalizationSystem::trans("main459", {base::numberToText(p_multiplier)}));
    banner.setMultiplier(p_multiplier);
    banner.setShown(true);
    // The banner's pulse scale and the chain stream's strength grow with the multiplier.
    double scale = 1.25;
    int strength = 4;
    if (p_multiplier == 1.25) {
        scale = 1.1;
        strength = 1;
    } else if (p_multiplier == 1.5) {
        scale = 1.15;
        strength = 2;
    } else if (p_multiplier == 1.75) {
        scale = 1.2;
        strength = 3;
    }
    game->playerInput().setStrong(strength);
    if (base::Tween* running = m_tween.live()) {
        running->stop(false, false);
        banner.resetScale();
    }
    m_tween = banner.startTween(p_multiplier, scale);
    if (p_multiplier >= 2) {
        startShake();
    } else {
        stopShake();
    }
}

void GameScreen::hideComboLbl() {
    stopShake();
    if (m_healthBar) m_healthBar.api->stopShake();
    if (m_damageBar) m_damageBar.api->setShown(false);
    if (base::Tween* running = m_tween.live()) running->stop(false, false);
    m_tween = nullptr;
}

void GameScreen::startShake() {
    stopShake();
    if (containers() == nullptr || containers()->containerGrid == nullptr) return;
    core::iDisplayObject* board = containers()->containerGrid;
    board->setRotation(-SHAKE_ANGLE);
    base::Ref<core::Actuator> tween = addActuator(
        SHAKE_S, board, {base::prop(&core::iDisplayObject::rotation, &core::iDisplayObject::setRotation, SHAKE_ANGLE)});
    if (core::Actuator* live = tween.live()) live->repeat().reflect();
    m_shakeTween = tween;
}

void GameScreen::stopShake() {
    core::Actuator* tween = m_shakeTween.live();
    if (tween == nullptr) return;
    tween->stop();
    m_shakeTween = nullptr;
    if (containers() != nullptr && containers()->containerGrid != nullptr) containers()->containerGrid->setRotation(0);
}

void GameScreen::onEnemyKilled() {
    if (m_healthBar) m_healthBar.api->hide();
}

void GameScreen::onChangeGroup() {
    if (m_healthBar) m_healthBar.api->hide();
}

void GameScreen::onShowDamage(int p_damage) {
    if (m_healthBar) m_healthBar.api->setDamage(p_damage);
}

void GameScreen::onUpdateHealthBar(game::HealthBarData* p_data) {
    if (!m_healthBar) return;
    if (p_data == nullptr) {
        m_healthBar.api->hide();
        return;
    }
    m_healthBar.api->show();
    m_healthBar.api->setData(p_data);
}

void GameScreen::onRegenerateOrTransform(game::HealthBarData* p_data) {
    if (m_healthBar) m_healthBar.api->setData(p_data);
}

void GameScreen::onEnemyHit() {
    if (!m_backgroundAnim || !core::Switches::EFFECTS_ENABLED || m_backgroundAnim->state() != "idle") return;
    m_backgroundAnim->addOnEndCallback(this, [this](core::iPuppet& p_clip) { onBackgroundHitEnd(&p_clip); });
    m_backgroundAnim->setState("hit", false);
}

void GameScreen::onBackgroundHitEnd(core::iPuppet* p_clip) {
    if (p_clip == nullptr) return;
    p_clip->removeEndCallback();
    p_clip->setState("idle", true);
}

void GameScreen::onShuffle() {
    if (!m_lblShuffle) return;
    m_lblShuffle->setAlpha(1);
    m_lblShuffle->setVisible(true);
}

void GameScreen::onGoalCompleted() {
    if (!m_lblGoalCompleted) return;
    m_lblGoalCompleted->setText(core::LocalizationSystem::trans("main9"));
    if (m_powerUpsPanel) m_powerUpsPanel.api->showJump();
    base::Ref<core::QMActuator> wait = core::QMActuator::create(this, NOTICE_WAIT_S, {});
    if (core::QMActuator* live = wait.live()) live->onComplete(this, &GameScreen::showNoticeLater);
}

void GameScreen::showNoticeLater() {
    if (m_destroyed || !m_lblGoalCompleted || m_lblGoalCompleted->text().empty()) return;
    const core::CoreScreen* metrics = m_modules->screen();
    const double gameWidth = metrics != nullptr ? metrics->gameWidth() : m_width;
    const double appHeight = metrics != nullptr ? metrics->appHeight() : m_height;
    core::ShadowLabel& notice = *m_lblGoalCompleted;
    notice.setAlpha(1);
    notice.setFontSize(1);
    notice.setVisible(true);
    m_noticeY = appHeight / 2 - NOTICE_RISE;
    notice.setPosition(gameWidth / 2, m_noticeY);
    base::Ref<core::QMActuator> rise =
        core::QMActuator::create(static_cast<core::GuiElement*>(&notice), NOTICE_S,
                                 {base::prop(&core::GuiElement::y, &core::GuiElement::setY, m_noticeY - NOTICE_TRAVEL),
                                  base::prop(&core::GuiElement::alpha, &core::GuiElement::setAlpha, 0.0)});
    if (core::QMActuator* live = rise.live()) {
        live->onUpdate(this, &GameScreen::onNoticeStep).onComplete(this, &GameScreen::onNoticeEnd);
        m_noticeTween = base::Ref<base::Tween>(live);
    }
    if (containers() != nullptr && containers()->containerGUI != nullptr && modules() != nullptr) {
        m_stars = base::makeOwned<RewardStarsEffect>(containers()->containerGUI, modules(), gameWidth / 2, m_noticeY,
                                                     notice.front());
        base::Ref<core::QMActuator> fly = core::QMActuator::create(
            m_stars.get(), NOTICE_S,
            {base::prop(&RewardStarsEffect::y, &RewardStarsEffect::setY, m_noticeY - NOTICE_TRAVEL),
             base::prop(&RewardStarsEffect::fade, &RewardStarsEffect::setFade, 0.0)});
        if (core::QMActuator* live = fly.live()) {
            live->onUpdate(this, &GameScreen::onStarsStep).onComplete(this, &GameScreen::onStarsEnd);
            m_starsTween = base::Ref<base::Tween>(live);
        }
    }
}

void GameScreen::onNoticeStep() {
    if (!m_lblGoalCompleted) return;
    // The notice grows from size 1 to 2 as it rises, staying centred.
    const double done = m_noticeY != 0 ? (m_noticeY - m_lblGoalCompleted->y()) / NOTICE_TRAVEL : 0;
    m_lblGoalCompleted->setFontSize(1 + std::clamp(done, 0.0, 1.0));
    const core::CoreScreen* metrics = m_modules->screen();
    m_lblGoalCompleted->setX((metrics != nullptr ? metrics->gameWidth() : m_width) / 2);
}

void GameScreen::onNoticeEnd() {
    if (m_lblGoalCompleted) m_lblGoalCompleted->setVisible(false);
}

void GameScreen::onStarsStep() {
    if (m_stars) m_stars->update();
}

void GameScreen::onStarsEnd() { m_stars = nullptr; }

void GameScreen::onLevelCompleted() {
    if (m_lblGoalCompleted) m_lblGoalCompleted->setText("");
    if (!core::Switches::EFFECTS_ENABLED || m_winOwner) return;
    m_winOwner = base::makeOwned<WinSuccessAnimation>(m_modules);
    m_winSuccessAnimation = m_winOwner.get();
    m_winSuccessAnimation->init();
    m_winSuccessAnimation->addToContainer(m_contentContainer.get());
    m_winSuccessAnimation->setPosition(m_width / 2, m_height / 2);
    m_winSuccessAnimation->signalOnAnimationEnd.add(this, &GameScreen::onWinAnimationEnd);
    core::GfxLoader::start();
}

void GameScreen::onWinAnimationEnd() {
    // Freed when the frame ends, after the banner's own report has returned.
    m_winSuccessAnimation = nullptr;
    m_winOwner = nullptr;
}

void GameScreen::playMoveAnimation() {
    if (!core::Switches::isGRAPHIC_ON || containers() == nullptr) return;
    containers()->toggleContainers(m_spawnX, m_spawnY);
    core::iDisplayObject* actors = containers()->currentContainerActors();
    if (actors == nullptr) return;
    core::QMActuator::create(actors, MOVE_ZOOM_S,
                             {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, 0.0),
                              base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, 0.0),
                              base::prop(&core::iDisplayObject::scaleX, &core::iDisplayObject::setScaleX, 1.0),
                              base::prop(&core::iDisplayObject::scaleY, &core::iDisplayObject::setScaleY, 1.0)});
}

void GameScreen::onCancelPowerUp(int p_id) {
    if (m_powerUpsPanel) m_powerUpsPanel.api->deSelectPowerUp(p_id);
}

// --- the goals table -----------------------------------------------------------

void GameScreen::requestGoalsTable(core::Button*) {
    game::Game* game = m_game.live();
    if (game == nullptr) return;
    bool withDialog = true;
    iTutorial* tutorial = modules()->tutorial();
    game::Progress* progress = modules()->progress();
    if (tutorial != nullptr && tutorial->inGameDialog() == 2) {
        withDialog = false;
        tutorial->closeInGameDialog();
        tutorial->stopTutorialStep();
        if (progress != nullptr && progress->completed_level() < 20) LevelUiStats::send(modules(), m_levelId, "goals");
        if (!m_stats) {
            m_stats = true;
            LevelUiStats::sendData(
                modules(),
                {{"stage_category", "level"}, {"stage_id", m_levelId}, {"action", "popup"}, {"order_id", 1}});
        }
    }
    LevelUiStats::send(modules(), m_levelId, "goals");
    // One table at most: a request while one shows only keeps it.
    if (m_goalsTable) return;
    openGoalsTable(withDialog);
}

void GameScreen::showGoalsTable() {
    game::Game* game = m_game.live();
    if (core::Switches::isSOLVER || game == nullptr) return;
    // The first turn's table waits for a pause to end: hiding it would
    // otherwise unpause the level under the pause popup.
    if (game->paused()) {
        m_goalsTablePending = true;
        return;
    }
    if (!m_goalsTable) openGoalsTable(true);
}

void GameScreen::openGoalsTable(bool p_withDialog) {
    game::Game* game = m_game.live();
    game::GameLevel* level = m_level.live();
    if (game == nullptr || level == nullptr || !m_hud || core::Switches::isSOLVER) return;
    m_withDialog = p_withDialog;
    std::vector<std::shared_ptr<game::LevelConditionDefinition>> goals;
    for (const auto& goal : level->definition().conditions()) goals.push_back(goal);
    m_goalsTable = m_hud->makeGoalsTable(goals);
    if (!m_goalsTable) return;
    game->setIsGoalsTable(true);
    game->pause();
    core::iDisplayObject* table = m_goalsTable.api->container();
    if (containers() != nullptr && containers()->containerGUI != nullptr && table != nullptr) {
        containers()->containerGUI->add(table);
    }
    if (iTutorial* tutorial = modules()->tutorial()) tutorial->hide();
    m_ticksToUnlock = GOALS_TABLE_UNLOCK_MS;
    // The fade runs on the table's own tweens: destroying the table ends it.
    m_goalsTable.api->signalOnFaded().add(this, &GameScreen::hideGoalsTable);
    m_goalsTable.api->startFade(GOALS_TABLE_WAIT_S, GOALS_TABLE_FADE_S);
}

void GameScreen::hideGoalsTable() {
    if (!m_goalsTable) return;
    m_goalsTable = HudPart<iGoalsTable>{};
    if (iTutorial* tutorial = modules()->tutorial()) tutorial->show();
    game::Game* game = m_game.live();
    if (game == nullptr) return;
    game->setIsGoalsTable(false);
    game->unPause();
    game->showTutorial(m_withDialog);
    onPauseEnded();
}

// --- ticking, ending and destroying ------------------------------------------------

void GameScreen::onUpdate(int p_milliseconds) {
    GuiScreen::onUpdate(p_milliseconds);
    if (m_destroyed) return;
    if (!m_goalsTable && m_ticksToUnlock > 0) m_ticksToUnlock = std::max(0, m_ticksToUnlock - p_milliseconds);
    if (m_lblShuffle && m_lblShuffle->visible()) {
        m_lblShuffle->setAlpha(m_lblShuffle->alpha() - SHUFFLE_FADE_STEP);
        if (m_lblShuffle->alpha() <= SHUFFLE_HIDE_AT) m_lblShuffle->setVisible(false);
    }
    for (const HudPart<iBoostSlotDisplay>& slot : m_boostSlots) {
        if (slot) slot.api->onUpdate(p_milliseconds);
    }
    if (m_healthBar) m_healthBar.api->onTick(p_milliseconds);
    if (m_damageBar) m_damageBar.api->onUpdate(p_milliseconds);
    if (m_gridElement) m_gridElement.api->onUpdate(p_milliseconds);
    if (m_buyMovesPopup != nullptr) m_buyMovesPopup->onUpdate(p_milliseconds);
    if (m_powerUpsPopup != nullptr) m_powerUpsPopup->onUpdate(p_milliseconds);
    if (m_powerUpsPanel) m_powerUpsPanel.api->onUpdate(p_milliseconds);
}

void GameScreen::endGame() {
    m_game = nullptr;
    m_spawnX = m_spawnY = 0;
    m_movesOfferPending = false;
    m_goalsTablePending = false;
    if (base::Tween* running = m_tween.live()) running->stop(false, false);
    m_tween = nullptr;
    stopShake();
    stopBoostTween();
    // The shared plasma would run on over the result screen and the map.
    stopPlasma();
    m_powerUpsPanel = HudPart<iPowerUpsPanel>{};
    m_goalsTable = HudPart<iGoalsTable>{};
    if (base::Tween* notice = m_noticeTween.live()) notice->stop(false, false);
    if (base::Tween* stars = m_starsTween.live()) stars->stop(false, false);
    m_stars = nullptr;
    m_lblGoalCompleted = nullptr;
    m_damageBar = HudPart<iComboBanner>{};
    m_backgroundAnim = nullptr;
    m_lblShuffle = nullptr;
    m_boostSlots.clear();
    m_healthBar = HudPart<iHealthBar>{};
    m_gridElement = HudPart<iBoardArt>{};
}

void GameScreen::_destroy() {
    endGame();
    m_buyMovesPopup = nullptr;
    m_buyMovesPopupOwner = nullptr;
    m_winSuccessAnimation = nullptr;
    m_winOwner = nullptr;
    m_buyPowerUpPopup = nullptr;
    if (game::GraphicContainers* layers = m_containersRef.live()) layers->destroy();
    m_containersRef = nullptr;
    signalOnRestart.removeAll();
    signalOnGiveUp.removeAll();
    signalOnNoConnection.removeAll();
    clearGoalRows();
    m_boostsContainer = nullptr;
    m_powerUpsContainer = nullptr;
    m_level = nullptr;
    m_pausePopup = nullptr;
    m_powerUpsPopup = nullptr;
    GuiScreen::_destroy();
}

}  // namespace gui
