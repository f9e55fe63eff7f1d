// A text of the GPU backend: the engine's bitmap-font text on a node of its own,
// centred and sized to its content unless told otherwise.
#pragma once

#include <deque>
#include <memory>

#include "core/render/iText.h"
#include "core/render/ostrel/OstrelDisplay.h"
#include "ostrel/PointerInput.h"
#include "ostrel/Text.h"

namespace core {

// Callers see only iText; the engine's text component does the layout and holds the string, so
// nothing about the text is cached here that could drift from it.
class TextOstrel : public OstrelDisplay<iText> {
public:
    static constexpr double DEFAULT_LINE_SPACE = 10;

    explicit TextOstrel(const std::string& p_fontName);

    // May be nullptr, so check it on every use and don't keep the pointer.
    ostrel::Text* textComponent() const { return m_text.live(); }

    void add(iDisplayObject* p_child, int p_index = -1) override;
    void remove(iDisplayObject* p_child) override;

    MouseSignal* signalOnMouseClick() override { return m_signalsLive ? &m_click : nullptr; }
    MouseSignal* signalOnMouseUp() override { return m_signalsLive ? &m_up : nullptr; }
    MouseSignal* signalOnMouseDown() override { return m_signalsLive ? &m_down : nullptr; }
    // A text reports no out: every read gives a new signal that never fires.
    MouseSignal* signalOnMouseOut() override;

    // Rotation and masking are not supported for texts: the setters ignore their values, and
    // rotation reads 0 whatever was set.
    double rotation() const override { return 0; }
    void setRotation(double) override {}
    void maskRect(int, int, int, int) override {}

    std::string text() const override;
    void setText(const std::string& p_text) override;
    int width() const override;
    void setWidth(int p_width) override;
    int height() const override;
    void setHeight(int p_height) override;
    void setAutoSize(bool p_autoSize) override;
    double lineSpace() const override;
    void setLineSpace(double p_space) override;
    void setHAlign(int p_align) override;
    void setVAlign(int p_align) override;
    // These codes are what setHAlign and setVAlign accept, and they are cast to the engine's
    // enums, so they must keep matching the order of the enumerators there.
    int hAlignTypeLeft() const override { return 0; }
    int hAlignTypeRight() const override { return 2; }
    int hAlignTypeCenter() const override { return 1; }
    int vAlignTypeTop() const override { return 0; }

protected:
    void _destroy() override;

private:
    // Takes no pointer input, so click listeners get an event with this text as its source and no
    // position.
    void onNodeClick() { m_click.dispatch(MouseEvent{this}); }
    void onNodeDown(const ostrel::PointerInput& p_input);
    void onNodeUp(const ostrel::PointerInput& p_input);

    // A reference that does not own the component; live() is asked at each access.
    base::Ref<ostrel::Text> m_text;
    MouseSignal m_click, m_down, m_up;
    // True from construction until _destroy, which empties the signals but leaves them as members,
    // so a pointer fetched earlier still points at a valid, empty signal.
    bool m_signalsLive = true;
    // Keeps the signals handed out by signalOnMouseOut alive; nothing dispatches them.
    std::deque<std::unique_ptr<MouseSignal>> m_silentOuts;
};

}  // namespace core
