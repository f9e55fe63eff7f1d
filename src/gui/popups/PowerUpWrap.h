// One row of the power-up packs popup: how many power-ups the pack holds, the
// power-up's clip on a yellow glow, the sale badge and the buy button with the
// gold price. The row keeps its pack; its buy button carries it to the listener.
#pragma once

#include <memory>

#include "core/gui/components/Button.h"
#include "core/gui/components/ShadowLabel.h"
#include "core/render/iPuppet.h"
#include "core/render/iSprite.h"
#include "game/definitions/powerups/PowerUpPackage.h"
#include "gui/QMGuiElement.h"
#include "gui/components/PowerUpPuppet.h"

namespace gui {

class PowerUpWrap : public QMGuiElement {
public:
    static constexpr int WIDTH = 272;
    static constexpr int HEIGHT = 62;
    static constexpr const char* BACKGROUND = "bg_shop_new.png";
    static constexpr const char* SALE_FRAME = "Gr_Ui_Frame_Sale_1.png";
    static constexpr const char* BUY_FACE = "btn_green_small.png";
    static constexpr const char* GOLD_ICON = "Gr_Object_Resource_Gold_1.png";
    static constexpr const char* SALE_TEXT = "main506";
    static constexpr double AMOUNT_X = 50;
    static constexpr double AMOUNT_FONT_SIZE = 1.2;
    static constexpr double CLIP_X = 190;  // times the art scale
    static constexpr double GLOW_SCALE = 0.8;
    static constexpr double SALE_FRAME_SHIFT = 60;
    static constexpr double SALE_BADGE_SHIFT = 15;
    static constexpr double SALE_TILT = -1;
    static constexpr double SALE_FONT_SIZE = 0.55;
    static constexpr double BUY_INSET = 10;
    static constexpr double BUY_SCALE = 0.8;
    static constexpr double PRICE_FONT_SIZE = 0.9;
    static constexpr int PRICE_SHIFT = -14;
    static constexpr double ICON_SCALE = 0.7;

    PowerUpWrap(core::iGuiModules* p_modules, core::iDisplayObject* p_parent, int p_popupWidth, int p_popupHeight,
                std::unique_ptr<game::PowerUpPackage> p_pack);

    const game::PowerUpPackage& pack() const { return *m_pack; }
    core::Button* buyButton() const { return m_buy; }
    PowerUpPuppet* clip() const { return m_clip; }

protected:
    void _destroy() override;

private:
    std::unique_ptr<game::PowerUpPackage> m_pack;
    base::Owned<core::iSprite> m_background;
    base::Owned<core::iSprite> m_saleFrame;
    base::Owned<core::iSprite> m_goldIcon;
    base::Owned<core::iDisplayObject> m_saleContainer;
    base::Owned<core::iPuppet> m_glow;
    PowerUpPuppet* m_clip = nullptr;
    core::ShadowLabel* m_amount = nullptr;
    core::ShadowLabel* m_sale = nullptr;
    core::Button* m_buy = nullptr;
};

}  // namespace gui
