// A sprite of the GPU backend: a node of its own carrying the engine's sprite,
// drawn centred on its position. Buttons give its node their name, which the
// click passes on; the friend list puts downloaded pictures on it directly.
#pragma once

#include "core/render/iSprite.h"
#include "core/render/ostrel/OstrelDisplay.h"
#include "ostrel/PointerInput.h"
#include "ostrel/Sprite.h"

namespace core {

class SpriteOstrel : public OstrelDisplay<iSprite> {
public:
    SpriteOstrel();

    void add(iDisplayObject* p_child, int p_index = -1) override;
    void remove(iDisplayObject* p_child) override;

    MouseSignal* signalOnMouseClick() override { return live(m_click); }
    MouseSignal* signalOnMouseUp() override { return live(m_up); }
    MouseSignal* signalOnMouseDown() override { return live(m_down); }
    MouseSignal* signalOnMouseOut() override { return live(m_out); }
    // The pointer moving over it, in the sprite's own units from its centre.
    MouseSignal* signalOnMouseMove() { return live(m_move); }

    void initialize(const std::optional<std::string>& p_textureId) override;
    void setTexture(const std::string& p_textureId) override;
    void addToContainer(iDisplayObject* p_container, int p_index = -1) override;
    void removeFromContainer() override;
    void setScale(double p_x, double p_y) override;
    void setColor(double p_red, double p_green, double p_blue) override;
    void setFilter(FilterPtr p_filter) override;
    double red() const override;
    double green() const override;
    double blue() const override;
    void setRed(double p_value) override;
    void setGreen(double p_value) override;
    void setBlue(double p_value) override;
    const std::any& customData() const override { return m_customData; }
    void setCustomData(std::any p_value) override { m_customData = std::move(p_value); }
    int width() const override;
    int height() const override;
    void disposeTexture() override;
    void setTextureDirect(std::shared_ptr<ostrel::Texture> p_texture) override;
    void resetFilter() override;
    void setPreMultiplied(bool p_premultiplied) override;

    // The engine's sprite, or nullptr once its node is gone.
    ostrel::Sprite* sprite() const { return m_sprite.live(); }
    bool destroyed() const { return m_destroyed; }

protected:
    void _destroy() override;
    // Looks the id up and shows it, or logs the missing texture.
    void showTexture(const std::string& p_textureId);

    base::Ref<ostrel::Sprite> m_sprite;

private:
    MouseSignal* live(MouseSignal& p_signal) { return m_signalsLive ? &p_signal : nullptr; }
    void onNodeClick(const ostrel::PointerInput& p_input);
    void onNodeDown(const ostrel::PointerInput& p_input);
    void onNodeUp(const ostrel::PointerInput& p_input);
    void onNodeMove(const ostrel::PointerInput& p_input);
    void onNodeOut();

    bool m_destroyed = false;
    base::Ref<iDisplayObject> m_parent;
    std::any m_customData;
    // Live from initialize to destroy; emptied, not freed, so a listener may
    // destroy the sprite while one of them dispatches.
    MouseSignal m_click, m_down, m_up, m_move, m_out;
    bool m_signalsLive = false;
};

}  // namespace core
