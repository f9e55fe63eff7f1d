/*
 * Lays out up to three power-up buttons on a frame and relays their presses and clicks to the
 * panel's own signals. The completed level and the multipack decide once, in _init, how many
 * buttons show and where they stand. Selection comes from outside through selectPowerUp and
 * deSelectPowerUp; the panel never selects a button by itself. refresh switches the damage button
 * on or off by the state of the enemy groups, and onUpdate runs the timer for random taunts.
 */
#include "gui/powerups/PowerUpsPanel.h"

#include <string>

#include "EmbeddedFiles.h"
#include "core/Session.h"
#include "core/render/iRenderSystem.h"
#include "core/utils/MathUtil.h"
#include "game/iEnemyGroup.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressPowerUps.h"

namespace gui {

namespace {

// Returns nothing when the file is not embedded; loadGraphics accepts a missing atlas or JSON
// text.
std::optional<std::string> clipFile(const std::string& p_clip, const char* p_extension) {
    const auto bytes = embeddedFile("exports/ANIMATION/POWERUPS/" + p_clip + "/" + p_clip + p_extension);
    if (!bytes) return std::nullopt;
    return std::string(*bytes);
}

}  // namespace

PowerUpsPanel::PowerUpsPanel(core::iGuiModules* p_modules, game::EnemyGroupList* p_enemyGroups)
    : QMGuiElement(p_modules, 0, 0), m_enemyGroups(p_enemyGroups) {}

// Thresholds are tested from the highest down, so the first match is the largest count earned. The
// multipack gives all three at any level.
int PowerUpsPanel::shownButtons(int p_completedLevel, bool p_multipack) {
    if (p_multipack || p_completedLevel >= THREE_BUTTONS_LEVEL) return 3;
    if (p_completedLevel >= TWO_BUTTONS_LEVEL) return 2;
    if (p_completedLevel >= ONE_BUTTON_LEVEL) return 1;
    return 0;
}

PowerUpButton* PowerUpsPanel::makeButton(int p_id, const char* p_clip) {
    auto button = base::makeOwned<PowerUpButton>(p_id, m_modules);
    button->init();
    button->addToContainer(m_container.get());
    button->loadGraphics(p_clip, clipFile(p_clip, ".atlas"), clipFile(p_clip, ".json"), 0, BUTTON_Y);
    button->signalOnMouseDown.add(this, &PowerUpsPanel::onButtonDown);
    button->signalOnMouseClick.add(this, &PowerUpsPanel::onButtonClick);
    // The element list takes ownership, and the returned pointer is only for access.
    return addElement(std::move(button));
}

void PowerUpsPanel::_init() {
    QMGuiElement::_init();
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    // Without a renderer no buttons are made and their pointers stay null, which is why the other
    // methods test them.
    if (render == nullptr) return;
    m_sprite = render->createSprite();
    m_sprite->addToContainer(m_container.get());
    m_powerUpFirst = makeButton(DAMAGE, "An_Powerup_Damage");
    m_powerUpSecond = makeButton(RECOLOR, "An_Powerup_Recolor");
    m_powerUpThird = makeButton(BOMB, "An_Powerup_Bomb");

    GuiRequirements* bag = modules();
    const int completed = bag != nullptr && bag->progress() != nullptr ? bag->progress()->completed_level() : 0;
    const int shown = shownButtons(completed, core::Session::bought_multipack() == 1);
    // With nothing to show, the frame for one button is still loaded so that the file name stays
    // valid; the panel is hidden below.
    m_sprite->initialize("Gr_Ui_Frame_Ingame_Powerups_" + std::to_string(shown == 0 ? 1 : shown) + ".png");
    m_sprite->setScale(FRAME_SCALE, FRAME_SCALE);
    switch (shown) {
        case 0:
            setVisible(false);
            break;
        case 1:
            m_powerUpFirst->setX(0);
            m_powerUpSecond->setVisible(false);
            m_powerUpThird->setVisible(false);
            break;
        case 2:
            // Positions are symmetric about the panel's centre: two buttons stand half a step to
            // each side, three stand at minus one step, zero and plus one step.
            m_powerUpFirst->setX(-BUTTON_STEP / 2);
            m_powerUpSecond->setX(BUTTON_STEP / 2);
            m_powerUpThird->setVisible(false);
            break;
        default:
            m_powerUpFirst->setX(-BUTTON_STEP);
            m_powerUpSecond->setX(0);
            m_powerUpThird->setX(BUTTON_STEP);
            break;
    }
}

PowerUpButton* PowerUpsPanel::button(int p_id) const {
    switch (p_id) {
        case DAMAGE:
            return m_powerUpFirst;
        case RECOLOR:
            return m_powerUpSecond;
        case BOMB:
            return m_powerUpThird;
        default:
            return nullptr;
    }
}

int PowerUpsPanel::stock(int p_id) const {
    GuiRequirements* bag = modules();
    // Missing progress counts as no stock, so a click on a grey button is still passed on in that
    // case.
    if (bag == nullptr || bag->progress() == nullptr) return 0;
    return bag->progress()->powerUps().getPowerUpAmount(p_id);
}

void PowerUpsPanel::refresh() {
    if (m_destroyed || m_powerUpFirst == nullptr) return;
    // One group with calculationHealth() above zero is enough to enable the damage button. With no
    // list, or no such group, it turns grey; the other two are not touched here.
    bool needsDamage = false;
    if (m_enemyGroups != nullptr) {
        for (const auto& group : *m_enemyGroups) {
            if (group && group->calculationHealth() > 0) needsDamage = true;
        }
    }
    m_powerUpFirst->setEnabled(needsDamage);
}

void PowerUpsPanel::selectPowerUp(int p_id) {
    if (PowerUpButton* target = button(p_id)) target->setSelected(true);
}

void PowerUpsPanel::deSelectPowerUp(int p_id) {
    if (PowerUpButton* target = button(p_id)) target->setSelected(false);
}

void PowerUpsPanel::showJump() {
    for (PowerUpButton* each : {m_powerUpFirst, m_powerUpSecond, m_powerUpThird}) {
        if (each != nullptr) each->showJump();
    }
}

void PowerUpsPanel::onButtonDown(int p_id) {
    PowerUpButton* pressed = button(p_id);
    if (pressed == nullptr || !pressed->enabled()) return;
    // The current selection goes along, so a listener can tell a press on an already selected
    // button from a new choice.
    signalOnMouseDown.dispatch(p_id, pressed->selected());
}

void PowerUpsPanel::onButtonClick(int p_id) {
    PowerUpButton* clicked = button(p_id);
    if (clicked == nullptr) return;
    // A grey button still opens the packs when the player has none of it.
    if (!clicked->enabled() && stock(p_id) != 0) return;
    signalOnMouseClick.dispatch(p_id);
}

void PowerUpsPanel::onUpdate(int p_milliseconds) {
    if (m_destroyed) return;
    QMGuiElement::onUpdate(p_milliseconds);
    for (PowerUpButton* each : {m_powerUpFirst, m_powerUpSecond, m_powerUpThird}) {
        if (each != nullptr) each->onUpdate(p_milliseconds);
    }
    PowerUpButton* drawn = button(core::MathUtil::intervalRandomInt(1, 3));
    // The timer counts down by the elapsed time and any overshoot is discarded: with 100 ms left,
    // an update of 250 ms gives -150, a taunt is tried and a fresh interval is drawn.
    m_time_to_taunt -= p_milliseconds;
    if (m_time_to_taunt > 0) return;
    // Only an idle button may taunt, so a tap or jump is not interrupted. If the drawn button is
    // busy, the turn is skipped and the timer restarts all the same.
    if (drawn != nullptr && drawn->state() == PowerUpButton::IDLE) drawn->showTaunt();
    m_time_to_taunt = core::MathUtil::intervalRandomInt(TAUNT_MIN_MS, TAUNT_MAX_MS);
}

void PowerUpsPanel::_destroy() {
    // The frame sprite is the panel's own and is released here; the buttons were handed to the
    // element list.
    m_sprite = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
