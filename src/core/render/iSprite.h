// A picture from the texture store, drawn centred on its position: tiles, icons,
// button faces, downloaded friend pictures.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "core/render/Filters.h"
#include "core/render/Texture.h"
#include "core/render/iDisplayObject.h"

namespace core {

class iSprite : public virtual iDisplayObject {
public:
    // The first call after creation: makes the pointer signals and sets the
    // texture. A missing texture is logged and leaves the sprite without one.
    virtual void initialize(const std::optional<std::string>& p_textureId) = 0;
    virtual void setTexture(const std::string& p_textureId) = 0;
    // Adds the sprite to the container and remembers it; nothing when it is
    // already there, and it leaves another remembered container first.
    virtual void addToContainer(iDisplayObject* p_container, int p_index = -1) = 0;
    virtual void removeFromContainer() = 0;
    virtual void setScale(double p_x, double p_y) = 0;
    virtual void setColor(double p_red, double p_green, double p_blue) = 0;
    // One of the filters of Filters.h; none is as resetFilter.
    virtual void setFilter(FilterPtr p_filter) = 0;
    virtual double red() const = 0;
    virtual double green() const = 0;
    virtual double blue() const = 0;
    virtual void setRed(double p_value) = 0;
    virtual void setGreen(double p_value) = 0;
    virtual void setBlue(double p_value) = 0;
    // A value the sprite carries for its owner.
    virtual const std::any& customData() const = 0;
    virtual void setCustomData(std::any p_value) = 0;
    // The texture's size times the absolute scale, cut; 0 without a texture.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Frees a texture that belongs to this sprite alone (a downloaded picture).
    virtual void disposeTexture() = 0;
    virtual void setTextureDirect(TexturePtr p_texture) = 0;
    virtual void resetFilter() = 0;
    // Whether the current texture holds premultiplied alpha.
    virtual void setPreMultiplied(bool p_premultiplied) = 0;
};

}  // namespace core
