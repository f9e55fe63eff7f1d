// The box wheel's buy button: a green button with its caption, the price and a
// gem. Locked, it only says to wait and takes no taps.
#pragma once

#include <any>
#include <string>

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"

namespace gui {

class GuiRequirements;

class ButtonBuy : public base::Object {
public:
    static constexpr const char* FACE = "btn_green_mid.png";
    static constexpr const char* GEM = "Gr_Object_Resource_Gem_1.png";
    static constexpr double CAPTION_SHIFT = 35;  // left of the centre, beside the price
    static constexpr double CAPTION_FONT_SIZE = 1.1;
    static constexpr double PRICE_FONT_SIZE = 0.9;
    static constexpr double GEM_SCALE = 0.5;  // of the art scale
    static constexpr double GEM_RIGHT = 24;   // the gem's centre left of the face's right edge
    static constexpr double PRICE_GAP = 4;

    ButtonBuy(GuiRequirements& p_modules, std::any p_data = {});

    void setPrice(const std::string& p_text);
    bool locked() const { return m_locked; }
    void setLocked(bool p_locked);
    void localize();

    double width() const;
    double height() const;
    void setPosition(double p_x, double p_y);
    void addToContainer(core::iDisplayObject* p_parent);
    core::iDisplayObject* container() const { return m_container.get(); }
    core::Button* button() const { return m_button.get(); }
    core::Label* price() const { return m_price.get(); }
    core::iSprite* gem() const { return m_gem.get(); }

    base::Signal<const std::any&> signalOnBuy;

protected:
    void _destroy() override;

private:
    void onClick(core::Button* p_button);
    void placePrice();

    std::any m_data;
    base::Owned<core::iDisplayObject> m_container;
    base::Owned<core::Button> m_button;
    base::Owned<core::iSprite> m_gem;
    base::Owned<core::Label> m_price;
    bool m_locked = false;
};

}  // namespace gui
