#include "gui/screens/game_screen/LevelBoosts.h"

#include <optional>

#include "core/Switches.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/Game.h"
#include "game/GameLevel.h"
#include "game/GraphicContainers.h"
#include "game/grid/Grid.h"
#include "game/grid/GridTile.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressPowerUps.h"
#include "gui/effects/PlasmaEffect.h"
#include "gui/popups/PowerUpsPopup.h"
#include "gui/screens/GameScreen.h"
#include "gui/screens/game_screen/LevelGoalsTable.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

LevelBoosts::LevelBoosts(GameScreen& p_screen) : m_screen(&p_screen) {}
LevelBoosts::~LevelBoosts() = default;

void LevelBoosts::buildSlots() {
    GameScreen& screen = *m_screen;
    const double gameHeight = screen.gameHeight();
    core::iRenderSystem* render = screen.m_modules->renderSystem();
    if (!m_boostsContainer) m_boostsContainer = render->createContainer();
    if (!m_powerUpsContainer) m_powerUpsContainer = render->createContainer();
    game::GameLevel* level = screen.m_level.live();
    game::Progress* progress = screen.modules() != nullptr ? screen.modules()->progress() : nullptr;
    if (level != nullptr && screen.m_hud) {
        const auto& slots = level->boostSlots();
        const int n = static_cast<int>(slots.size());
        for (int k = 0; k < n; ++k) {
            if (!slots[k]) continue;
            const double x = -SLOT_STEP / 2 * n + SLOT_STEP / 2 + SLOT_STEP * k;
            const double y = gameHeight - 7 * game::Grid::tileSize - SLOT_RISE;
            HudPart<iBoostSlotDisplay> slot = screen.m_hud->makeBoostSlot(*slots[k], m_boostsContainer.get(), x, y);
            if (!slot) continue;
            slot.api->signalOnEnabled().add(this, &LevelBoosts::startPulse);
            const auto& definition = slots[k]->doctorBoostDefinition();
            const int next = progress != nullptr ? progress->completed_level() + 1 : 1;
            if (definition && next < definition->unlock_level) slot.api->disable();
            m_boostSlots.push_back(std::move(slot));
        }
    }
    if (game::GraphicContainers* layers = screen.containers()) {
        if (layers->containerTiles != nullptr) layers->containerTiles->add(m_boostsContainer.get());
        if (layers->bellowGridContainer != nullptr) layers->bellowGridContainer->add(m_powerUpsContainer.get());
    }
    hide();
}

void LevelBoosts::buildPanel() {
    GameScreen& screen = *m_screen;
    game::Game* game = screen.m_game.live();
    if (screen.m_hud && game != nullptr) m_powerUpsPanel = screen.m_hud->makePowerUpsPanel(game->enemyGroups());
    if (!m_powerUpsPanel) return;
    const core::CoreScreen* metrics = screen.m_modules->screen();
    const double guiScale = metrics != nullptr ? metrics->guiScale() : 1;
    if (core::iDisplayObject* panel = m_powerUpsPanel.api->container()) {
        panel->setScaleX(1 / guiScale);
        panel->setScaleY(1 / guiScale);
        panel->setPosition(screen.gameWidth() / 2,
                           screen.gameHeight() - 7 * game::Grid::tileSize - PANEL_RISE / guiScale);
        if (m_powerUpsContainer) m_powerUpsContainer->add(panel);
    }
    m_powerUpsPanel.api->signalOnMouseDown().add(this, &LevelBoosts::onPowerUpDown);
    m_powerUpsPanel.api->signalOnMouseClick().add(this, &LevelBoosts::onPowerUpClick);
}

// --- the slot row and the panel --------------------------------------------------

void LevelBoosts::stopPlasma() {
    if (PlasmaEffect* plasma = m_screen->modules() != nullptr ? m_screen->modules()->plasmaEffect() : nullptr) {
        plasma->stop();
    }
}

void LevelBoosts::show(double p_multiplier, int p_color) {
    if (core::Switches::EFFECTS_ENABLED) {
        PlasmaEffect* plasma = m_screen->modules() != nullptr ? m_screen->modules()->plasmaEffect() : nullptr;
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

void LevelBoosts::hide() {
    if (m_powerUpsContainer) m_powerUpsContainer->setVisible(true);
    if (m_boostsContainer) m_boostsContainer->setVisible(false);
}

void LevelBoosts::startPulse() {
    if (m_boostScaleTween.live() != nullptr) return;
    m_boostScale = PULSE_FROM;
    base::Ref<core::Actuator> tween =
        m_screen->addActuator(PULSE_S, this, {base::prop(&LevelBoosts::scale, &LevelBoosts::setScale, 1.0)});
    if (core::Actuator* live = tween.live()) live->resetAfterStop().repeat().reflect();
    m_boostScaleTween = tween;
}

void LevelBoosts::stopPulse() {
    if (core::Actuator* tween = m_boostScaleTween.live()) tween->stop();
    m_boostScaleTween = nullptr;
}

void LevelBoosts::setScale(double p_value) {
    if (m_boostSlots.empty()) return;
    m_boostScale = p_value;
    for (const HudPart<iBoostSlotDisplay>& slot : m_boostSlots) {
        if (slot && slot.api->enabled()) slot.api->setIconScale(p_value);
    }
}

void LevelBoosts::refreshPanel() {
    if (m_powerUpsPanel) m_powerUpsPanel.api->refresh();
}

void LevelBoosts::jumpPanel() {
    if (m_powerUpsPanel) m_powerUpsPanel.api->showJump();
}

void LevelBoosts::deselect(int p_id) {
    if (m_powerUpsPanel) m_powerUpsPanel.api->deSelectPowerUp(p_id);
}

void LevelBoosts::updateSlots(int p_milliseconds) {
    for (const HudPart<iBoostSlotDisplay>& slot : m_boostSlots) {
        if (slot) slot.api->onUpdate(p_milliseconds);
    }
}

void LevelBoosts::updatePanel(int p_milliseconds) {
    if (m_powerUpsPanel) m_powerUpsPanel.api->onUpdate(p_milliseconds);
}

void LevelBoosts::endLevel() {
    stopPulse();
    // The shared plasma would run on over the result screen and the map.
    stopPlasma();
    m_powerUpsPanel = HudPart<iPowerUpsPanel>{};
    m_boostSlots.clear();
    // Both rows hang in the level's layers, which go after the level: the
    // next level makes its own.
    m_boostsContainer = nullptr;
    m_powerUpsContainer = nullptr;
}

void LevelBoosts::_destroy() { endLevel(); }

// --- the power-up panel's presses ------------------------------------------------

bool LevelBoosts::locked() const {
    game::Game* game = m_screen->m_game.live();
    return game == nullptr || game->locked() || m_screen->m_goalsTable->guarding();
}

void LevelBoosts::onPowerUpDown(int p_id, bool p_deselect) {
    if (locked()) return;
    game::Game& game = *m_screen->m_game;
    m_deselect = false;
    if (p_deselect) {
        if (m_screen->containers() != nullptr) m_screen->containers()->hideBlack();
        game.onPowerDown(p_id);
        m_deselect = true;
        return;
    }
    if (game.progress().powerUps().getPowerUpAmount(p_id) != 0) {
        game.addPowerUp(p_id);
        if (m_powerUpsPanel) m_powerUpsPanel.api->selectPowerUp(p_id);
    }
}

void LevelBoosts::onPowerUpClick(int p_id) {
    if (locked()) return;
    GameScreen& screen = *m_screen;
    game::Game& game = *screen.m_game;
    if (m_deselect) {
        deselect(p_id);
        game.onPowerUp(p_id);
        return;
    }
    if (game.progress().powerUps().getPowerUpAmount(p_id) != 0 || screen.m_powerUpsPopup == nullptr) return;
    game.pause();
    if (iTutorial* tutorial = screen.modules()->tutorial()) tutorial->hide();
    screen.m_powerUpsPopup->setPowerUp(p_id);
    screen.m_powerUpsPopup->show(screen.m_guiContainer);
}

}  // namespace gui
