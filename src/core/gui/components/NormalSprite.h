// A picture from the loaded atlases drawn at the art scale and centred on the
// element's origin; it can be stretched, greyed, and is the widget whose taps
// climb the element tree once its input is switched on.
#pragma once

#include <memory>
#include <string>

#include "core/gui/GuiElement.h"
#include "core/render/iSprite.h"

namespace core {

class NormalSprite : public GuiElement {
public:
    NormalSprite(iGuiModules* p_modules, const std::string& p_textureId);

    // The sprite's size times the absolute scale of the element's container.
    double width() const override;
    double height() const override;
    // Stretches the sprite so that width (height) reads the value.
    void setWidth(int p_width);
    void setHeight(double p_height);
    void setFilter(core::FilterPtr p_filter);
    // Taps on the picture go out as the element's notifications while on.
    void mouseEnabled(bool p_enabled) override;

    iSprite* sprite() const { return m_sprite.get(); }

protected:
    void _destroy() override;

private:
    void onSpriteClick();
    void onSpriteDown(const MouseEvent& p_event);
    void onSpriteUp(const MouseEvent& p_event);

    base::Owned<iSprite> m_sprite;
};

}  // namespace core
