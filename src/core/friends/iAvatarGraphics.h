// What a friend's avatar is drawn with: a sprite that the map places on a level
// button, and the engine's texture registry that a downloaded picture enters.
// The render system provides both.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "runtime/Device.h"

namespace ostrel {
class Texture;
}

namespace core {

class iAvatarSprite : public base::Object {
public:
    // The first call after creation; an id without a texture is logged.
    virtual void initialize(const std::optional<std::string>& p_textureId) = 0;
    virtual void setTextureDirect(std::shared_ptr<ostrel::Texture> p_texture) = 0;
    virtual void setScale(double p_x, double p_y) = 0;
    virtual void setPosition(double p_x, double p_y) = 0;
    // The texture's size times the absolute scale, cut; 0 without a texture.
    virtual int width() const = 0;
    virtual int height() const = 0;
};

class iAvatarGraphics {
public:
    virtual ~iAvatarGraphics() = default;
    // Without texture: call initialize next.
    virtual base::Owned<iAvatarSprite> createSprite() = 0;
    // A texture of the engine's registry under the id; none when it cannot be made.
    virtual std::shared_ptr<ostrel::Texture> makeTexture(const std::string& p_id, runtime::Bitmap p_bitmap) = 0;
};

}  // namespace core
