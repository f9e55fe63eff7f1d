// The row of buttons for the three bought power-ups in the band above the board
// between moves: damage, recolor and bomb from left to right. How many show
// grows with the player's progress; the damage one greys out once no wave needs
// damage. Now and then an idle button taunts the player.
#pragma once

#include <array>

#include "base/Signal.h"
#include "core/render/iSprite.h"
#include "game/iEnemyFactory.h"
#include "gui/QMGuiElement.h"
#include "gui/powerups/PowerUpButton.h"

namespace gui {

class PowerUpsPanel : public QMGuiElement {
public:
    static constexpr int RECOLOR = 1;
    static constexpr int BOMB = 2;
    static constexpr int DAMAGE = 3;
    static constexpr double BUTTON_Y = -2;
    static constexpr double BUTTON_STEP = 50;
    static constexpr double FRAME_SCALE = 0.75;
    static constexpr int FIRST_TAUNT_MS = 1000;
    static constexpr int TAUNT_MIN_MS = 2000;
    static constexpr int TAUNT_MAX_MS = 4000;
    // The last completed level from which one, two and three buttons show.
    static constexpr int ONE_BUTTON_LEVEL = 7;
    static constexpr int TWO_BUTTONS_LEVEL = 18;
    static constexpr int THREE_BUTTONS_LEVEL = 25;

    // The enemy groups are the running level's, read and not owned.
    PowerUpsPanel(core::iGuiModules* p_modules, game::EnemyGroupList* p_enemyGroups);

    // How many buttons show for a last completed level and the multipack flag.
    static int shownButtons(int p_completedLevel, bool p_multipack);

    // Greys the damage button while no wave needs damage.
    void refresh();
    void selectPowerUp(int p_id);
    void deSelectPowerUp(int p_id);
    void showJump();
    void onUpdate(int p_milliseconds) override;

    PowerUpButton* button(int p_id) const;
    core::iSprite* frame() const { return m_sprite.get(); }
    int timeToTaunt() const { return m_time_to_taunt; }

    // The press (id, whether that button was selected) and the click (id).
    base::Signal<int, bool> signalOnMouseDown;
    base::Signal<int> signalOnMouseClick;

protected:
    void _init() override;
    void _destroy() override;

private:
    PowerUpButton* makeButton(int p_id, const char* p_clip);
    void onButtonDown(int p_id);
    void onButtonClick(int p_id);
    int stock(int p_id) const;

    PowerUpButton* m_powerUpFirst = nullptr;
    PowerUpButton* m_powerUpSecond = nullptr;
    PowerUpButton* m_powerUpThird = nullptr;
    base::Owned<core::iSprite> m_sprite;
    game::EnemyGroupList* m_enemyGroups = nullptr;
    int m_time_to_taunt = FIRST_TAUNT_MS;
};

}  // namespace gui
