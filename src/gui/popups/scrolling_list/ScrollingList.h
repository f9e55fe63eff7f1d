// The framed, clipped well of reused rows that the gift box and the friend
// lists scroll: a dark inset frame with a fading strip along its top and
// bottom, a loading line in its middle, and the drag that moves the rows. The
// owner makes the rows inside content(), forwards the pointer and the tick,
// and refills the rows when the drag says so.
#pragma once

#include <string>

#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/DarkBlueBubble.h"
#include "gui/DragController.h"
#include "gui/QMGuiElement.h"

namespace gui {

class ScrollingList : public QMGuiElement {
public:
    static constexpr const char* FADE = "bg_dark_strip_fade.png";
    static constexpr double FADE_HEIGHT = 10;
    // The frame stands this far beyond the window on every side.
    static constexpr double FRAME_MARGIN = 6;
    static constexpr double LOADING_FONT_SIZE = 0.9;

    // The element's origin is the window's upper left corner; the owner clips
    // content() to the window, in the screen's units.
    ScrollingList(core::iGuiModules* p_modules, double p_width, double p_windowHeight, double p_rowHeight);

    // The rows' container; it moves as the list scrolls.
    core::iDisplayObject* content() const { return m_content.get(); }
    DragController* drag() const { return m_drag.get(); }
    core::Label* loading() const { return m_loading.get(); }
    double rowHeight() const { return m_rowHeight; }
    // The content's scroll position as a whole number: 0 at the top, negative below.
    int offset() const;
    // The row at the top of the window.
    int firstRow() const;

    void setLoadingText(const std::string& p_text);
    // The loading line shows and the rows hide, or the other way round.
    void showLoading(bool p_loading);
    // The rows' extent; the content does not move.
    void setRowCount(std::size_t p_rows);
    // Back to the top, at rest.
    void rewind();

    void press(double p_y);
    void move(double p_x, double p_y);
    void release();
    void update(int p_milliseconds);

protected:
    void _destroy() override;

private:
    void placeLoading();

    double m_listWidth;
    double m_windowHeight;
    double m_rowHeight;
    base::Owned<DarkBlueBubble> m_frame;
    base::Owned<core::iSprite> m_fadeTop;
    base::Owned<core::iSprite> m_fadeBottom;
    base::Owned<core::iDisplayObject> m_content;
    base::Owned<core::Label> m_loading;
    base::Owned<DragController> m_drag;
};

}  // namespace gui
