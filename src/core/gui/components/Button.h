// The one tappable widget: a face picture, an optional face for the selected
// state, a caption with a shadow and an optional clip behind the face. It grows
// by a tenth while pressed, counts a release near the press as a click, can flip
// a selected state on each click, greys its face while disabled, plays the click
// sound and carries a value for its owner. Clicks go out on signalOnMouseClick
// only; they do not climb to the parent element.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "core/gui/GuiElement.h"
#include "core/gui/components/Label.h"
#include "core/render/iPuppet.h"
#include "core/render/iSprite.h"

namespace core {

class iRenderSystem;
class ShadowLabel;
class SoundsSystem;

class Button : public GuiElement {
public:
    static constexpr const char* CLICK_SOUND = "sfx_ui_button_click_01";
    static constexpr double PRESS_SCALE = 1.1;
    // A release closer than this to the press, on each axis, is a click: five
    // points of a 72-dpi screen, in device pixels of the screen at hand.
    static constexpr double SLOP_POINTS = 5;
    static constexpr double POINTS_PER_INCH = 72;
    // Captions have their own font-size unit.
    static constexpr double CAPTION_UNIT = 0.3;
    static constexpr int CAPTION_MARGIN = 20;
    static constexpr double CAPTION_SHADOW_ALPHA = 0.3;
    static constexpr int DEFAULT_LABEL_OFFSET_Y = -2;

    explicit Button(iGuiModules* p_modules);

    void initButton(iDisplayObject* p_parentContainer, const std::string& p_textureId, iRenderSystem* p_renderSystem,
                    SoundsSystem* p_soundSystem);

    // --- faces ---
    void addCustomFace(base::Owned<iSprite> p_sprite);
    void addFaceSelected(const std::string& p_textureId);
    // Scales both faces, keeps that as their rest scale and takes the face's size.
    void setFaceScale(double p_x, double p_y);
    void setFaceSelectedScale(double p_x, double p_y);
    void setFaceTexture(const std::string& p_textureId);
    void setFaceSelectedTexture(const std::string& p_textureId);
    iSprite* face() const { return m_face.get(); }
    iSprite* faceSelected() const { return m_faceSelected.get(); }
    iDisplayObject* faceContainer() const { return m_faceContainer.get(); }
    iDisplayObject* faceSelectedContainer() const { return m_faceSelectedContainer.get(); }
    int faceWidth() const { return m_face ? m_face->width() : 0; }
    int faceHeight() const { return m_face ? m_face->height() : 0; }

    // --- size and scale ---
    void setSize(double p_width, double p_height);
    // The whole button's scale, kept as its rest scale.
    void setScale(double p_x, double p_y) override;
    void setScaleContainer(bool p_flag = true) { m_scaleContainer = p_flag; }

    // --- caption ---
    // Makes the caption once; later calls do nothing. The caption is always in
    // the game's font. Size 0 leaves it invisible until a font size is set.
    void setLabel(const std::string& p_text = "", const std::string& p_font = Label::DEFAULT_FONT, double p_size = 0);
    void setText(const std::string& p_text);
    void setLabelSize(double p_value);
    void setFontSize(double p_value) { setLabelSize(p_value * CAPTION_UNIT); }
    double fontSize() const;
    void setColor(const TextColor& p_color) { setFontColor(p_color.r, p_color.g, p_color.b); }
    void setFontColor(double p_red, double p_green, double p_blue);
    void setLabelOffsetX(int p_x);
    void setLabelOffsetY(int p_y);
    int labelX() const;
    int labelY() const;
    ShadowLabel* caption() const { return m_caption.get(); }

    // --- state ---
    bool enabled() const { return m_enabled; }
    void setEnabled(bool p_enabled);
    bool selected() const { return m_selected; }
    void setSelected(bool p_selected);
    void setToggle(bool p_toggle) { m_toggle = p_toggle; }
    void setSoundEnabled(bool p_enabled) { m_soundEnabled = p_enabled; }
    bool soundEnabled() const { return m_soundEnabled; }
    const std::any& userData() const { return m_userData; }
    void setUserData(std::any p_value) { m_userData = std::move(p_value); }
    // The press effect (growing while pressed) and the grey face while disabled.
    bool scaleEffect = false;
    bool faceEffect = false;

    // --- clip behind the face ---
    // Puts the clip behind the faces; it grows with the press and is destroyed
    // with the button (its maker keeps the memory and may destroy it too). None
    // only forgets the current clip.
    void setAnimation(iPuppet* p_clip);
    iPuppet* animation() const { return m_animation.live(); }

    void mouseEnabled(bool p_enabled) override;

    // The click slop in device pixels for the screen's density.
    double slop() const;

    base::Signal<Button*> signalOnMouseClick;

protected:
    void _destroy() override;
    // Lets another sprite of a subclass (a wider touch area) press, release
    // and leave the button as its face does.
    void subscribeFace(iSprite& p_sprite) { subscribe(p_sprite, true); }

private:
    void subscribe(iSprite& p_face, bool p_withOut);
    void onFaceDown(const MouseEvent& p_event);
    void onFaceUp(const MouseEvent& p_event);
    void onFaceOut();
    void grow();
    void shrink(bool p_faces, bool p_clip, bool p_container);
    void placeCaption();

    base::Owned<iDisplayObject> m_faceContainer;
    base::Owned<iSprite> m_face;
    base::Owned<iSprite> m_faceSelected;
    base::Owned<iDisplayObject> m_faceSelectedContainer;
    iRenderSystem* m_renderSystem = nullptr;
    bool m_enabled = false;
    bool m_selected = false;
    bool m_toggle = false;
    SoundsSystem* m_soundSystem = nullptr;
    std::any m_userData;
    int m_labelOffsetX = 0;
    int m_labelOffsetY = 0;
    bool m_soundEnabled = false;
    std::optional<double> m_mouseDownX;
    std::optional<double> m_mouseDownY;
    base::Ref<iPuppet> m_animation;
    double m_basicScaleX = 1, m_basicScaleY = 1;
    double m_basicContainerScaleX = 1, m_basicContainerScaleY = 1;
    bool m_scaleContainer = false;
    // The caption, an element of its own but not a child: it never clicks.
    base::Owned<ShadowLabel> m_caption;
};

}  // namespace core
