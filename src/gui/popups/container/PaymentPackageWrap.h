// The slim row of a shop: one package with a single reward (gold for money, or
// gems for gold). A glow behind the package's picture grows with its place in
// the list, the amount stands large in the middle, a bonus and a "popular" or
// "best value" note may join it, and the buy button at the right shows the price.
#pragma once

#include <memory>
#include <optional>

#include "core/gui/components/Button.h"
#include "core/gui/components/ShadowLabel.h"
#include "core/render/iPuppet.h"
#include "core/render/iSprite.h"
#include "gui/BlueBox.h"
#include "gui/popups/container/PaymentPackageRow.h"

namespace game {
class PaymentPackageDefinition;
}

namespace gui {

class PaymentPackageWrap : public PaymentPackageRow {
public:
    static constexpr double WIDTH = 285;
    static constexpr double HEIGHT = 61;
    static constexpr double LIGHT_SCALE = 0.55;
    static constexpr double IMAGE_LEFT = 40;
    static constexpr double COUNT_X = -10;
    static constexpr double COUNT_GAP = 4;
    static constexpr double COUNT_FONT_SIZE = 1.5;
    // The note stands on a dark tag inside the frame, between its rim and the
    // amount, where the frame's light blue would swallow gold letters.
    static constexpr double NOTE_Y = 16;
    static constexpr double NOTE_FONT_SIZE = 0.7;
    static constexpr double NOTE_TAG_HEIGHT = 14;
    static constexpr double NOTE_TAG_PADDING = 7;
    static constexpr double NOTE_MAX_WIDTH = 84;  // clear of the picture
    static constexpr const char* NOTE_TAG = "bg_dark_cube.png";
    static constexpr double BONUS_FONT_SIZE = 0.55;
    // The bonus tag's middle, inside the rounded corner and above the row's
    // lower rim, so its letters are neither cut nor crowded by the frame.
    static constexpr double BONUS_LEFT = 18;
    static constexpr double BONUS_BOTTOM = 42;
    static constexpr double BUTTON_RIGHT = 8;
    static constexpr double CAPTION_FONT_SIZE = 1.1;
    static constexpr double SMALL_CAPTION_FONT_SIZE = 1.0;
    static constexpr int SMALL_CAPTION_FROM = 1000;
    static constexpr double GOLD_ICON_SCALE = 0.45;
    static constexpr double GOLD_ICON_GAP = 2;
    static constexpr const char* BUY_FACE = "btn_green_shop.png";
    static constexpr const char* GOLD_ICON = "Gr_Object_Resource_Gold_1.png";
    static constexpr const char* BONUS_GOLD = "main441";
    static constexpr const char* BONUS_OTHER = "main442";
    static constexpr const char* NOTE_POSITION_3 = "main409";
    static constexpr const char* NOTE_POSITION_5 = "main410";

    // Builds the tile into the container.
    PaymentPackageWrap(core::iGuiModules* p_modules, core::iDisplayObject* p_parent,
                       std::shared_ptr<const game::PaymentPackageDefinition> p_package);

    void updatePrice(const std::optional<runtime::PriceRecord>& p_record) override;
    void localize() override;
    double height() const override { return HEIGHT; }
    double width() const override { return WIDTH; }

    core::iPuppet* light() const { return m_light.get(); }
    core::ShadowLabel* count() const { return m_count; }
    core::ShadowLabel* bonus() const { return m_bonus; }
    core::ShadowLabel* note() const { return m_note; }
    core::iSprite* noteTag() const { return m_noteTag.get(); }

protected:
    void _destroy() override;

private:
    bool gemPackage() const;
    // Fits the note's text into the tag's room and the tag around it, and
    // places both over the amount.
    void fitNote();

    BlueBox* m_box = nullptr;
    base::Owned<core::iPuppet> m_light;
    base::Owned<core::iSprite> m_image;
    base::Owned<core::iSprite> m_goldIcon;
    base::Owned<core::iSprite> m_noteTag;
    core::ShadowLabel* m_count = nullptr;
    core::ShadowLabel* m_bonus = nullptr;
    core::ShadowLabel* m_note = nullptr;
};

}  // namespace gui
