/*
 * Builds a window over a longer column of rows and tells which row stands at its top. The
 * constructor stacks the frame, the rows' container, two fading strips and the loading line, then
 * hands the container to a drag controller. Pointer calls and ticks go straight to that
 * controller. The scroll position is kept in the container's y alone: offset() and firstRow() read
 * it and rewind() resets it. Without a render system nothing is built, and the calls here do
 * nothing or return zero.
 */
#include "gui/popups/scrolling_list/ScrollingList.h"

#include <cstdlib>

#include "base/Numbers.h"
#include "core/render/CoreScreen.h"
#include "core/render/Viewport.h"
#include "core/render/iRenderSystem.h"
#include "gui/FontColor.h"

namespace gui {

ScrollingList::ScrollingList(core::iGuiModules* p_modules, double p_width, double p_windowHeight, double p_rowHeight)
    : QMGuiElement(p_modules, p_width, p_windowHeight),
      m_listWidth(p_width),
      m_windowHeight(p_windowHeight),
      m_rowHeight(p_rowHeight) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return;

    m_frame = base::makeOwned<DarkBlueBubble>(m_modules, p_windowHeight + 2 * FRAME_MARGIN);
    // Only the width is stretched, as the height went to the constructor: a window 300 wide asks
    // for 300 + 2 * 6 = 312. A frame without a width would divide by zero.
    if (m_frame->width() > 0) m_frame->setScale((p_width + 2 * FRAME_MARGIN) / m_frame->width(), 1);
    m_frame->setPosition(p_width / 2, p_windowHeight / 2);
    m_frame->addToContainer(m_container.get());

    m_content = render->createContainer();
    m_content->setVisible(false);
    add(m_content.get());

    // The strips lie across the window's edges and shade the rows sliding under them.
    auto strip = [&](double p_y) {
        base::Owned<core::iSprite> sprite = render->createSprite();
        sprite->initialize(std::string(FADE));
        if (sprite->width() > 0 && sprite->height() > 0) {
            sprite->setScale(p_width / sprite->width(), FADE_HEIGHT / sprite->height());
        }
        sprite->setPosition(p_width / 2, p_y);
        sprite->addToContainer(m_container.get());
        return sprite;
    };
    m_fadeTop = strip(0);
    m_fadeBottom = strip(p_windowHeight);

    m_loading = base::makeOwned<core::Label>();
    m_loading->init(0, 0, m_container.get(), "", render);
    m_loading->setFontSize(LOADING_FONT_SIZE);
    m_loading->setColor(FontColor::TEXT);

    m_drag = base::makeOwned<DragController>(m_content.get(), 0, 0, core::mainViewport(),
                                             base::truncate(p_windowHeight), DragController::DRAG_VERTICAL);
    m_drag->setMax(0);
}

int ScrollingList::offset() const { return m_content ? base::truncate(m_content->y()) : 0; }

// Rows that have moved up give a negative offset, so the sign is dropped last: at -130 with rows
// of 50, the ratio -2.6 is cut to -2 and gives row 2.
int ScrollingList::firstRow() const {
    if (m_rowHeight <= 0) return 0;
    return std::abs(base::truncate(offset() / m_rowHeight));
}

void ScrollingList::setLoadingText(const std::string& p_text) {
    if (!m_loading) return;
    m_loading->setText(p_text);
    // A new text has a new width, so the line is centred again.
    placeLoading();
}

void ScrollingList::placeLoading() {
    m_loading->setPosition((m_listWidth - m_loading->width()) / 2, (m_windowHeight - m_loading->height()) / 2);
}

void ScrollingList::showLoading(bool p_loading) {
    if (m_loading) m_loading->setVisible(p_loading);
    if (m_content) m_content->setVisible(!p_loading);
}

void ScrollingList::setRowCount(std::size_t p_rows) {
    if (m_drag) m_drag->setMax(base::truncate(static_cast<double>(p_rows) * m_rowHeight));
}

void ScrollingList::rewind() {
    if (m_drag) m_drag->onMouseUp();
    if (m_content) m_content->setPosition(m_content->x(), 0);
}

void ScrollingList::press(double p_y) {
    if (m_drag) m_drag->onMouseDown(p_y);
}

void ScrollingList::move(double p_x, double p_y) {
    if (m_drag) m_drag->onMouseMove(p_x, p_y);
}

void ScrollingList::release() {
    if (m_drag) m_drag->onMouseUp();
}

void ScrollingList::update(int p_milliseconds) {
    if (m_drag) m_drag->onUpdate(p_milliseconds);
}

void ScrollingList::_destroy() {
    // The drag was given the container's raw pointer, so it goes before m_content.
    m_drag = nullptr;
    m_loading = nullptr;
    m_fadeTop = nullptr;
    m_fadeBottom = nullptr;
    m_frame = nullptr;
    m_content = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
