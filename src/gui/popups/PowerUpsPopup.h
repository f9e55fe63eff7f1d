// Sells one power-up for gold in three packs of 1, 3 and 10. The level screen
// opens it, with the level paused, when the player taps a power-up he has none
// of; a pack he can pay for goes out on signalOnBuyPowerUp, else the popup asks
// for the gold shop.
#pragma once

#include <vector>

#include "core/gui/components/ShadowLabel.h"
#include "game/definitions/powerups/PowerUpPackage.h"
#include "gui/popups/Popup.h"
#include "gui/popups/PowerUpWrap.h"

namespace gui {

class PowerUpsPopup : public Popup {
public:
    static constexpr const char* NAME = "powerups_popup";
    static constexpr double HEIGHT_FACTOR = 1.26;
    static constexpr const char* CLOSE_FACE_SMALL = "btn_round_x_small.png";
    static constexpr double CLOSE_INSET = 40;
    static constexpr double DESCRIPTION_FONT_SIZE = 0.8;
    static constexpr int DESCRIPTION_WRAP = 250;
    static constexpr double DESCRIPTION_TOP = 80;
    static constexpr int PACKS = 3;

    struct PackRow {
        int amount;
        int bombPrice;
        int otherPrice;
        int sale;
    };
    // Fixed in the game, not read from a file.
    static constexpr PackRow PACK_ROWS[PACKS] = {{1, 5, 7, 0}, {3, 10, 14, 50}, {10, 20, 28, 250}};

    explicit PowerUpsPopup(core::iGuiModules* p_modules);

    // Builds the three rows of that power-up (1 recolor, 2 bomb, 3 damage).
    void setPowerUp(int p_id);
    int powerUpId() const { return m_id_powerUp; }
    const std::vector<PowerUpWrap*>& rows() const { return m_wraps; }
    core::ShadowLabel* description() const { return m_lblDesc; }
    // The packs of a power-up, in row order; one id for all three.
    static std::vector<game::PowerUpPackage> packsOf(int p_id);

    base::Signal<const game::PowerUpPackage&> signalOnBuyPowerUp;

protected:
    void _init() override;

private:
    void onBuy(core::Button* p_button);
    void clearRows();

    core::ShadowLabel* m_lblDesc = nullptr;
    std::vector<PowerUpWrap*> m_wraps;
    int m_id_powerUp = 0;
};

}  // namespace gui
