/*
 * Turns changes of the chain multiplier into visible force: the banner's text and pulse, the
 * strength of the chain stream, the shaking of the health bar and, at the top, the swaying of the
 * board. showCombo acts only when the multiplier differs from the one the banner holds, and
 * hideCombo undoes the visible effects. The health bar is otherwise driven on its own, by data and
 * damage passed through to it. Either part may be absent, so calls check for it first.
 */
#include "gui/screens/game_screen/LevelCombo.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "core/LocalizationSystem.h"
#include "core/gui/components/Button.h"
#include "core/render/CoreScreen.h"
#include "game/Game.h"
#include "game/GraphicContainers.h"
#include "game/grid/Grid.h"
#include "game/iPlayerInput.h"
#include "gui/GuiRequirements.h"
#include "gui/healthbar/HealthBar.h"
#include "gui/screens/game_screen/iLevelHost.h"

namespace gui {

// Picks the higher of two places, as y grows downwards: a fixed rise above the middle of the
// screen, or a clearance above the board's top edge. The second wins where the board reaches far
// up. The clearance shrinks with the interface scale, to half at a scale of 2; a scale of zero or
// less counts as 1.
double LevelCombo::bannerY(double p_appHeight, double p_guiScale) {
    const double boardTop = p_appHeight - game::Grid::HEIGHT * game::Grid::tileSize;
    const double clearance = BANNER_ABOVE_BOARD / (p_guiScale > 0 ? p_guiScale : 1);
    return std::min(p_appHeight / 2 - BANNER_RISE, boardTop - clearance);
}

void LevelCombo::buildBanner(core::iDisplayObject* p_layer) {
    const core::CoreScreen* metrics = m_host.engine() != nullptr ? m_host.engine()->screen() : nullptr;
    const double y = bannerY(m_host.appHeight(), metrics != nullptr ? metrics->guiScale() : 1);
    if (m_host.hud()) m_damageBar = m_host.hud()->makeComboBanner(p_layer, BANNER_X, y);
    if (m_damageBar) m_damageBar.api->setShown(false);
}

void LevelCombo::buildHealthBar() {
    game::GraphicContainers* layers = m_host.containers();
    if (!m_host.hud() || layers == nullptr) return;
    m_healthBar = m_host.hud()->makeHealthBar(layers->containerHP, m_host.spawnX(), healthBarY());
    // Stays hidden until updateHealthBar brings data.
    if (m_healthBar) m_healthBar.api->hide();
}

double LevelCombo::healthBarY() const {
    const double y = m_host.spawnY() - HEALTH_BAR_RISE;
    const core::Button* left = m_host.goalsPanel();
    const core::Button* right = m_host.movesPanel();
    if (left == nullptr || right == nullptr || m_host.screenWidth() <= 0) return y;
    // The panels are laid out in interface units, the bar in the game's; on a
    // narrow screen an interface unit is the larger.
    const double toGame = m_host.gameWidth() / m_host.screenWidth();
    // With a game width of 400 on a screen of 800, toGame is 0.5; panels 200 wide then take 100
    // each, and a spawn point at x = 200 has 100 free on either side. The bar keeps its height if
    // half its span fits into the smaller side.
    const double roomLeft = m_host.spawnX() - left->faceWidth() * toGame;
    const double roomRight = m_host.gameWidth() - std::abs(right->faceWidth()) * toGame - m_host.spawnX();
    if (HealthBar::FULL_SPAN / 2 <= std::min(roomLeft, roomRight)) return y;
    // Too narrow a gap between the goals and the moves: the bar hangs just
    // below them rather than behind them. The game area stands on the screen's foot.
    const double panelsBottom = std::max(left->faceHeight(), right->faceHeight()) * toGame;
    // Panels are measured from the top of the screen and the bar from the top of the game area.
    // With heights of 800 and 700 the game area starts at 100, so a panel bottom at 150 lies at 50
    // for the bar. Taking the larger value below means the bar can only be moved down.
    const double gameTop = m_host.appHeight() - m_host.gameHeight();
    // The bar rests a little below its place; the plaques' picture has a clear
    // margin under their drawn edge, which is gap enough.
    return std::max(y, panelsBottom - gameTop - HealthBar::REST_OFFSET_Y + HEALTH_BAR_HALF_HEIGHT);
}

// --- the combo banner and the shakes ---------------------------------------------

void LevelCombo::showCombo(double p_multiplier) {
    game::Game* game = m_host.game();
    if (game == nullptr || !game->isSomeEnemy() || !m_damageBar) return;
    iComboBanner& banner = *m_damageBar.api;
    const double previous = banner.multiplier();
    // Repeated calls with the same multiplier end here; otherwise each would restart the pulse
    // from the beginning.
    if (previous == p_multiplier) return;
    if (m_healthBar) {
        iHealthBar& bar = *m_healthBar.api;
        // The shake begins on the way up to 1.5, and higher steps only retune it. On the way down
        // from 1.75 to 1.5 it is already running, so just its parameters change, and 1.25 ends it.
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
    // These starting values serve every multiplier not matched below, 2 among them: scale 1.25 and
    // strength 4.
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
    // The old pulse may be stopped in mid-swell. Without the reset the new one would take that
    // size as its starting point and swing from there.
    if (base::Tween* running = m_tween.live()) {
        running->stop(false, false);
        banner.resetScale();
    }
    m_tween = banner.startTween(p_multiplier, scale);
    // Only the highest step sways the board, so a fall from 2 to 1.75 brings it to rest while the
    // banner goes on pulsing.
    if (p_multiplier >= 2) {
        startShake();
    } else {
        stopShake();
    }
}

void LevelCombo::hideCombo() {
    // The stream strength given to the player's input is not touched here; the next showCombo that
    // changes the multiplier sets it.
    stopShake();
    if (m_healthBar) m_healthBar.api->stopShake();
    if (m_damageBar) m_damageBar.api->setShown(false);
    if (base::Tween* running = m_tween.live()) running->stop(false, false);
    m_tween = nullptr;
}

void LevelCombo::startShake() {
    stopShake();
    game::GraphicContainers* layers = m_host.containers();
    if (layers == nullptr || layers->containerGrid == nullptr) return;
    core::iDisplayObject* board = layers->containerGrid;
    // Starting at the negative angle makes the sway even: the tween runs to the positive angle and
    // back, passing through 0. From 0 the board would lean to one side only.
    board->setRotation(-SHAKE_ANGLE);
    base::Ref<core::Actuator> tween = m_host.tweens().addActuator(
        SHAKE_S, board, {base::prop(&core::iDisplayObject::rotation, &core::iDisplayObject::setRotation, SHAKE_ANGLE)});
    if (core::Actuator* live = tween.live()) live->repeat().reflect();
    m_shakeTween = tween;
}

void LevelCombo::stopShake() {
    core::Actuator* tween = m_shakeTween.live();
    // With no sway running the board's rotation is left alone.
    if (tween == nullptr) return;
    tween->stop();
    m_shakeTween = nullptr;
    game::GraphicContainers* layers = m_host.containers();
    // The tween can stop at any angle, so the board is straightened by hand.
    if (layers != nullptr && layers->containerGrid != nullptr) layers->containerGrid->setRotation(0);
}

// --- the health bar ------------------------------------------------------------------

void LevelCombo::hideHealthBar() {
    if (m_healthBar) m_healthBar.api->hide();
}

void LevelCombo::setHealthBarVisible(bool p_visible) {
    if (m_healthBar) m_healthBar.api->setVisible(p_visible);
}

void LevelCombo::showDamage(int p_damage) {
    if (m_healthBar) m_healthBar.api->setDamage(p_damage);
}

void LevelCombo::updateHealthBar(game::HealthBarData* p_data) {
    if (!m_healthBar) return;
    // No data means there is nothing to show, so the bar hides. setHealthData differs in that it
    // passes its data on without changing whether the bar is shown.
    if (p_data == nullptr) {
        m_healthBar.api->hide();
        return;
    }
    m_healthBar.api->show();
    m_healthBar.api->setData(p_data);
}

void LevelCombo::setHealthData(game::HealthBarData* p_data) {
    if (m_healthBar) m_healthBar.api->setData(p_data);
}

void LevelCombo::onUpdate(int p_milliseconds) {
    if (m_healthBar) m_healthBar.api->onTick(p_milliseconds);
    if (m_damageBar) m_damageBar.api->onUpdate(p_milliseconds);
}

void LevelCombo::endLevel() {
    // Both tweens are stopped before the parts are released, so no tick reaches a banner that is
    // gone, and the board is left straight for whatever follows.
    if (base::Tween* running = m_tween.live()) running->stop(false, false);
    m_tween = nullptr;
    stopShake();
    m_damageBar = HudPart<iComboBanner>{};
    m_healthBar = HudPart<iHealthBar>{};
}

}  // namespace gui
