// The tall row of a shop: a bundle of gold, gems and power-ups, its title at the
// top, its rewards framed at the left, its picture and buy button at the right.
// In its special-offer form (the starter offer) the frame is yellow and a
// larger button stands where the picture would be.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/gui/components/Button.h"
#include "core/gui/components/ShadowLabel.h"
#include "core/render/iSprite.h"
#include "gui/BlueBox.h"
#include "gui/popups/container/PackRewardIcon.h"
#include "gui/popups/container/PaymentPackageRow.h"

namespace game {
class PaymentPackageDefinition;
}

namespace gui {

class PaymentMultiPackageWrap : public PaymentPackageRow {
public:
    static constexpr double WIDTH = 285;
    static constexpr double HEIGHT = 145;
    static constexpr double TITLE_TOP = 20;
    static constexpr double TITLE_FONT_SIZE = 0.9;
    static constexpr double INNER_LEFT = 8;
    static constexpr double INNER_TOP = 32;
    static constexpr double INNER_WIDTH = 172;
    static constexpr double INNER_HEIGHT = 104;
    static constexpr double ICON_SCALE = 1.3;
    static constexpr int ICONS_PER_ROW = 3;
    static constexpr double IMAGE_SCALE = 0.9;
    static constexpr double RIGHT_COLUMN = 52;
    static constexpr double IMAGE_Y = 70;
    static constexpr double BUTTON_Y = 118;
    static constexpr double BUTTON_SCALE = 0.62;
    static constexpr double OFFER_BUTTON_SCALE = 1.6;
    static constexpr double CAPTION_FONT_SIZE = 0.9;
    static constexpr double OFFER_CAPTION_FONT_SIZE = 0.75;
    static constexpr const char* BUY_FACE = "btn_green_small.png";

    PaymentMultiPackageWrap(core::iGuiModules* p_modules, core::iDisplayObject* p_parent,
                            std::shared_ptr<const game::PaymentPackageDefinition> p_package,
                            bool p_specialOffer = false);

    void updatePrice(const std::optional<runtime::PriceRecord>& p_record) override;
    void localize() override;
    double height() const override { return HEIGHT; }
    double width() const override { return WIDTH; }
    void setEnabled(bool p_enabled);

    core::iSprite* image() const { return m_image.get(); }
    const std::vector<PackRewardIcon*>& icons() const { return m_icons; }
    core::ShadowLabel* title() const { return m_title; }
    bool specialOffer() const { return m_specialOffer; }

protected:
    void _destroy() override;

private:
    bool m_specialOffer;
    BlueBox* m_outer = nullptr;
    BlueBox* m_inner = nullptr;
    base::Owned<core::iSprite> m_image;
    core::ShadowLabel* m_title = nullptr;
    std::vector<PackRewardIcon*> m_icons;
};

}  // namespace gui
