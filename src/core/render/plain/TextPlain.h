// A text of the plain display list: a text field in the built-in font, 18
// pixels, green, placed by its top-left corner. Layout settings do not exist
// here and are ignored.
#pragma once

#include "core/render/iText.h"
#include "core/render/plain/NodePlain.h"

namespace core {

// Unlike a node, a text takes no children: its container is the text field itself. Getters fall
// back to neutral values once the container is gone, 1 for scale and alpha and 0, false or empty
// for the rest, so they can still be called after _destroy.
class TextPlain : public virtual iText, public HasPlainContent {
public:
    static constexpr double FONT_SIZE = 18;
    static constexpr std::uint32_t COLOUR = 0xFF00FF00;

    TextPlain();

    // Null after _destroy; a caller that kept the pointer shares the container and can outlast
    // this object's hold on it.
    std::shared_ptr<PlainContainer> plainContent() const override { return m_field; }

    void add(iDisplayObject*, int = -1) override {}
    void remove(iDisplayObject*) override {}
    bool visible() const override { return m_field && m_field->visible; }
    void setVisible(bool p_visible) override;
    double scaleX() const override { return m_field ? m_field->scaleX : 1; }
    double scaleY() const override { return m_field ? m_field->scaleY : 1; }
    void setScaleX(double p_scale) override;
    void setScaleY(double p_scale) override;
    void setPosition(double p_x, double p_y) override;
    double x() const override { return m_field ? m_field->x : 0; }
    double y() const override { return m_field ? m_field->y : 0; }
    void setX(double p_x) override;
    void setY(double p_y) override;
    void setMouseEnabled(bool p_enabled) override;
    // Null once the text is destroyed, so test the result before adding a listener.
    MouseSignal* signalOnMouseClick() override { return m_live ? &m_click : nullptr; }
    // Texts report no down, up or out here: never dispatched.
    MouseSignal* signalOnMouseUp() override { return m_live ? &m_silent : nullptr; }
    // A real signal rather than null, so listeners can be attached as on any other display object.
    MouseSignal* signalOnMouseDown() override { return m_live ? &m_silent : nullptr; }
    MouseSignal* signalOnMouseOut() override { return m_live ? &m_silent : nullptr; }
    double alpha() const override { return m_field ? m_field->alpha : 1; }
    void setAlpha(double p_alpha) override;
    void setActive(bool) override {}
    // Reads 0 whatever was set, as setRotation drops its value.
    double rotation() const override { return 0; }
    void setRotation(double) override {}
    void maskRect(int, int, int, int) override {}
    void setCameraGroup(int) override {}

    std::string text() const override { return m_field ? m_field->textField->text : std::string(); }
    void setText(const std::string& p_text) override;
    // The measured size of the text.
    int width() const override;
    int height() const override;
    // The field's box.
    void setWidth(int p_width) override;
    // The box changes what the field covers for bounds and the mouse; height() goes on reporting
    // the measured text.
    void setHeight(int p_height) override;
    void setAutoSize(bool) override {}
    double lineSpace() const override { return 0; }
    void setLineSpace(double) override {}
    void setHAlign(int) override {}
    void setVAlign(int) override {}
    // The alignment types can share one value because the alignment setters ignore their argument.
    int hAlignTypeLeft() const override { return 0; }
    int hAlignTypeRight() const override { return 0; }
    int hAlignTypeCenter() const override { return 0; }
    int vAlignTypeTop() const override { return 0; }

protected:
    void _destroy() override;

private:
    // Passes the container's click on with this text as its source; the pointer's position is
    // dropped.
    void onClick(const PlainPointer&) { m_click.dispatch(MouseEvent(this)); }

    // Made in the constructor and null after _destroy. Its textField is set for as long as it is
    // held here, which is why methods test only this pointer before reading the field.
    std::shared_ptr<PlainContainer> m_field;
    MouseSignal m_click, m_silent;
    // Turns false in _destroy and makes the signal getters return null.
    bool m_live = true;
};

}  // namespace core
