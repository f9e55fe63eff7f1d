// One text of the interface in the bitmap font, in a container of its own: a
// font-size unit, colour channels, alignment, and the word-wrap measure that
// sizes a text box to a width. Not an element: screens and ShadowLabel own it
// and set its text themselves.
#pragma once

#include <string>

#include "base/Object.h"
#include "core/render/iDisplayObject.h"
#include "core/render/iText.h"

namespace core {

class iRenderSystem;

// A colour as the screens name it, channels from 0 to 1.
struct TextColor {
    double r = 1;
    double g = 1;
    double b = 1;
};

class Label : public base::Object {
public:
    static constexpr const char* DEFAULT_FONT = "marvin_bold";
    // The text scale of font size 1.
    static constexpr double fontRatio = 0.348;
    // What the wrap measure reads a line's height from.
    static constexpr const char* MEASURE_TEXT = "#";

    Label() = default;

    void init(double p_x, double p_y, iDisplayObject* p_parent, const std::string& p_text,
              iRenderSystem* p_renderSystem, const std::string& p_font = DEFAULT_FONT);

    // Word-wraps the text into a box p_width wide and returns the box's height
    // in the label's units; the label then shows the whole text in that box.
    // A line break always starts a new line.
    static int setText(const std::string& p_text, int p_width, Label& p_label);

    std::string text() const;
    void setText(const std::string& p_text);
    // The box times the text scale, cut; 0 without a text object.
    int width() const;
    int height() const;
    // The box size that makes width (height) read the value.
    void setWidth(int p_width);
    void setHeight(int p_height);
    void setAutoSize(bool p_autoSize);
    // The raw text scale.
    double size() const;
    void setSize(double p_size);
    double fontSize() const;
    void setFontSize(double p_fontSize);

    double x() const;
    double y() const;
    void setX(double p_x);
    void setY(double p_y);
    void setPosition(double p_x, double p_y);
    bool visible() const;
    void setVisible(bool p_visible);
    double alpha() const;
    void setAlpha(double p_alpha);
    void setRotation(double p_radians);

    void setColor(const TextColor& p_color) { setFontColor(p_color.r, p_color.g, p_color.b); }
    // Each channel clamped to 0..1.
    void setFontColor(double p_red, double p_green, double p_blue);
    double red() const;
    double green() const;
    double blue() const;
    void setRed(double p_value);
    void setGreen(double p_value);
    void setBlue(double p_value);

    double lineSpace() const;
    void setLineSpace(double p_space);
    void setHAlign(int p_align);
    void setVAlign(int p_align);
    void hAlignLeft();
    void hAlignRight();
    void hAlignCenter();
    void vAlignTop();

    iText* textObject() const { return m_text.get(); }
    iDisplayObject* contentContainer() const { return m_contentContainer.get(); }
    MouseSignal* signalOnMouseClick() const;
    MouseSignal* signalOnMouseDown() const;
    MouseSignal* signalOnMouseUp() const;

    void addToContainer(iDisplayObject* p_parent);
    void removeFromContainer();

protected:
    void _destroy() override;

private:
    double channel(int p_index) const;
    void setChannel(int p_index, double p_value);

    base::Owned<iText> m_text;
    base::Ref<iDisplayObject> m_container;
    base::Owned<iDisplayObject> m_contentContainer;
};

}  // namespace core
