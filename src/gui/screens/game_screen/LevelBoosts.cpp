/*
 * Holds two rows that share the place under the board and swaps them by visibility alone.
 * buildSlots has to run before buildPanel, because it creates the holder into which the panel is
 * put. Slots report back through a signal that starts one pulse shared by the whole row, while the
 * panel's press and release arrive as two separate calls linked by m_deselect. After endLevel
 * nothing of the level is kept, and the next one starts again with buildSlots.
 */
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
#include "gui/GuiRequirements.h"
#include "gui/effects/PlasmaEffect.h"
#include "gui/screens/game_screen/iLevelHost.h"

namespace gui {

LevelBoosts::LevelBoosts(iLevelHost& p_host) : m_host(p_host) {}
LevelBoosts::~LevelBoosts() = default;

void LevelBoosts::buildSlots() {
    const double gameHeight = m_host.gameHeight();
    core::iRenderSystem* render = m_host.engine()->renderSystem();
    if (!m_boostsContainer) m_boostsContainer = render->createContainer();
    if (!m_powerUpsContainer) m_powerUpsContainer = render->createContainer();
    game::GameLevel* level = m_host.level();
    game::Progress* progress = m_host.services() != nullptr ? m_host.services()->progress() : nullptr;
    if (level != nullptr && m_host.hud()) {
        const auto& slots = level->boostSlots();
        const int n = static_cast<int>(slots.size());
        for (int k = 0; k < n; ++k) {
            // A missing slot is skipped but still counts in n and k, so its place in the row stays
            // empty.
            if (!slots[k]) continue;
            // Centres the row on 0: three slots stand at -60, 0 and 60, two at -30 and 30.
            const double x = -SLOT_STEP / 2 * n + SLOT_STEP / 2 + SLOT_STEP * k;
            const double y = gameHeight - 7 * game::Grid::tileSize - SLOT_RISE;
            HudPart<iBoostSlotDisplay> slot = m_host.hud()->makeBoostSlot(*slots[k], m_boostsContainer.get(), x, y);
            if (!slot) continue;
            // Connected before the lock check below, so a slot that becomes enabled at any later
            // time sets the row pulsing.
            slot.api->signalOnEnabled().add(this, &LevelBoosts::startPulse);
            const auto& definition = slots[k]->doctorBoostDefinition();
            // The level after the last completed one decides: with an unlock level of 5, a player
            // who has completed 3 finds the slot disabled, and one who has completed 4 can use it.
            // Without progress the player counts as being at level 1.
            const int next = progress != nullptr ? progress->completed_level() + 1 : 1;
            if (definition && next < definition->unlock_level) slot.api->disable();
            m_boostSlots.push_back(std::move(slot));
        }
    }
    // The layers are handed plain pointers; the holders remain owned here, which is why endLevel
    // has to let go of them.
    if (game::GraphicContainers* layers = m_host.containers()) {
        if (layers->containerTiles != nullptr) layers->containerTiles->add(m_boostsContainer.get());
        if (layers->bellowGridContainer != nullptr) layers->bellowGridContainer->add(m_powerUpsContainer.get());
    }
    // A level opens with the panel showing and the slots out of sight.
    hide();
}

void LevelBoosts::buildPanel() {
    game::Game* game = m_host.game();
    if (m_host.hud() && game != nullptr) m_powerUpsPanel = m_host.hud()->makePowerUpsPanel(game->enemyGroups());
    if (!m_powerUpsPanel) return;
    const core::CoreScreen* metrics = m_host.engine()->screen();
    const double guiScale = metrics != nullptr ? metrics->guiScale() : 1;
    if (core::iDisplayObject* panel = m_powerUpsPanel.api->container()) {
        // Dividing by the interface scale shrinks the panel and its gap together: at a scale of 2
        // the panel is drawn at half size and rises 16 units instead of 32.
        panel->setScaleX(1 / guiScale);
        panel->setScaleY(1 / guiScale);
        panel->setPosition(m_host.gameWidth() / 2,
                           m_host.gameHeight() - 7 * game::Grid::tileSize - PANEL_RISE / guiScale);
        if (m_powerUpsContainer) m_powerUpsContainer->add(panel);
    }
    m_powerUpsPanel.api->signalOnMouseDown().add(this, &LevelBoosts::onPowerUpDown);
    m_powerUpsPanel.api->signalOnMouseClick().add(this, &LevelBoosts::onPowerUpClick);
}

// --- the slot row and the panel --------------------------------------------------

void LevelBoosts::stopPlasma() {
    if (PlasmaEffect* plasma = m_host.services() != nullptr ? m_host.services()->plasmaEffect() : nullptr) {
        plasma->stop();
    }
}

void LevelBoosts::show(double p_multiplier, int p_color) {
    if (core::Switches::EFFECTS_ENABLED) {
        PlasmaEffect* plasma = m_host.services() != nullptr ? m_host.services()->plasmaEffect() : nullptr;
        const std::optional<game::GridColor> colour = game::GridTile::getColorPlasmaByItem(p_color);
        if (plasma != nullptr) {
            // Only these two exact multipliers light the plasma, and only for an item that has a
            // plasma colour. Any other call stops it, so a chain that falls from 1.75 to 1.5 loses
            // the field at once.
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
    // Only the rows are swapped. The plasma and the pulse run on until stopPlasma and stopPulse
    // are called.
    if (m_powerUpsContainer) m_powerUpsContainer->setVisible(true);
    if (m_boostsContainer) m_boostsContainer->setVisible(false);
}

void LevelBoosts::startPulse() {
    // One tween serves all slots, so a second slot that becomes enabled joins the running pulse
    // instead of restarting it.
    if (m_boostScaleTween.live() != nullptr) return;
    // The tween reads its starting value through scale(), so this has to be set first; the icons
    // then swing between 0.95 and 1.
    m_boostScale = PULSE_FROM;
    base::Ref<core::Actuator> tween =
        m_host.tweens().addActuator(PULSE_S, this, {base::prop(&LevelBoosts::scale, &LevelBoosts::setScale, 1.0)});
    if (core::Actuator* live = tween.live()) live->resetAfterStop().repeat().reflect();
    m_boostScaleTween = tween;
}

void LevelBoosts::stopPulse() {
    if (core::Actuator* tween = m_boostScaleTween.live()) tween->stop();
    // Dropping the reference lets the next startPulse pass its check and begin anew.
    m_boostScaleTween = nullptr;
}

void LevelBoosts::setScale(double p_value) {
    if (m_boostSlots.empty()) return;
    m_boostScale = p_value;
    for (const HudPart<iBoostSlotDisplay>& slot : m_boostSlots) {
        // Disabled slots keep their icon size, so the pulse marks only those that can be used.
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
    // The pulse has to end before the slots go, since its ticks walk through m_boostSlots. The
    // panel and the slots are in turn released before the holders they hang in. A second call
    // finds nothing left to release, so _destroy can repeat it after a normal end.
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
    game::Game* game = m_host.game();
    // A missing game counts as locked. Both press handlers rely on this when they dereference the
    // game right after the check.
    return game == nullptr || game->locked() || m_host.powerUpsGuarded();
}

void LevelBoosts::onPowerUpDown(int p_id, bool p_deselect) {
    if (locked()) return;
    game::Game& game = *m_host.game();
    // Cleared on each accepted press, so the release that follows can tell which kind of press it
    // belongs to.
    m_deselect = false;
    // A press on the selected power-up only begins the deselection: the dark layer goes and the
    // game is told, while the panel's mark is removed on release.
    if (p_deselect) {
        if (m_host.containers() != nullptr) m_host.containers()->hideBlack();
        game.onPowerDown(p_id);
        m_deselect = true;
        return;
    }
    // With none in stock the press does nothing; the offer waits for the release in
    // onPowerUpClick.
    if (game.progress().powerUps().getPowerUpAmount(p_id) != 0) {
        game.addPowerUp(p_id);
        if (m_powerUpsPanel) m_powerUpsPanel.api->selectPowerUp(p_id);
    }
}

void LevelBoosts::onPowerUpClick(int p_id) {
    if (locked()) return;
    game::Game& game = *m_host.game();
    // Completes the deselection begun by the press and returns before the stock is looked at, so
    // putting a power-up back never leads to an offer.
    if (m_deselect) {
        deselect(p_id);
        game.onPowerUp(p_id);
        return;
    }
    if (game.progress().powerUps().getPowerUpAmount(p_id) == 0) m_host.offerPowerUp(p_id);
}

}  // namespace gui
