// A textured quad drawn centred on its node: a picture, a button face, a tile.
#pragma once

#include <memory>

#include "ostrel/BlendMode.h"
#include "ostrel/Component.h"
#include "ostrel/Filter.h"
#include "ostrel/Texture.h"

namespace ostrel {

class Sprite : public Component {
public:
    Sprite() = default;
    explicit Sprite(TexturePtr p_texture) : m_texture(std::move(p_texture)) {}

    const TexturePtr& texture() const { return m_texture; }
    void setTexture(TexturePtr p_texture) { m_texture = std::move(p_texture); }

    BlendMode blendMode() const { return m_blend; }
    void setBlendMode(BlendMode p_blend) { m_blend = p_blend; }
    const std::shared_ptr<Filter>& filter() const { return m_filter; }
    void setFilter(std::shared_ptr<Filter> p_filter) { m_filter = std::move(p_filter); }

    // The picture's size in its own pixels (0 without a texture).
    double width() const { return m_texture ? m_texture->width() : 0; }
    double height() const { return m_texture ? m_texture->height() : 0; }

    void render(RenderContext& p_context) override;
    // Inside the picture's rectangle.
    bool hitTest(double p_x, double p_y) const override;
    std::optional<Rect> bounds() const override;

private:
    TexturePtr m_texture;
    BlendMode m_blend = BlendMode::Normal;
    std::shared_ptr<Filter> m_filter;
};

}  // namespace ostrel
