/*
 * Keeps a current page and moves a strip so that this page is in view, by tween, by jump or by
 * drag. A drag runs through press, move and release; release only says which page is wanted, and
 * the strip stays where it was dropped until the owner calls goTo or settle.
 */
#include "gui/components/PageStrip.h"

#include <algorithm>
#include <cmath>

namespace gui {

PageStrip::PageStrip(core::iDisplayObject* p_strip, double p_pageWidth) : m_strip(p_strip), m_pageWidth(p_pageWidth) {}

void PageStrip::goTo(int p_page) {
    // The inner max keeps the upper bound at 1 or more, as std::clamp needs when the count is 0.
    // The page is set before target() is read below.
    m_page = std::clamp(p_page, 1, std::max(1, m_count));
    if (m_tween) m_tween->stop();
    core::iDisplayObject* strip = m_strip.live();
    if (strip == nullptr) return;
    m_tween = base::TweenClock::shared().start(
        strip, PAGE_SECONDS, {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, target())});
    m_tween->ease(base::ease::expoOut).onComplete(this, &PageStrip::onTweenEnd);
}

void PageStrip::jumpTo(int p_page) {
    m_page = std::clamp(p_page, 1, std::max(1, m_count));
    m_dragging = false;
    if (m_tween) m_tween->stop();
    m_tween = nullptr;
    if (core::iDisplayObject* strip = m_strip.live()) strip->setX(target());
}

void PageStrip::press(double p_x) {
    m_dragging = true;
    m_startX = m_lastX = p_x;
    // Stopped where it stands; the release decides where it goes.
    if (m_tween) m_tween->stop();
    m_tween = nullptr;
}

void PageStrip::move(double p_x) {
    core::iDisplayObject* strip = m_strip.live();
    if (!m_dragging || strip == nullptr) return;
    const double next = strip->x() + (p_x - m_lastX);
    const double half = m_pageWidth / 2;
    // With three pages 100 wide, x must stay between -250 and 50. A refused step leaves m_lastX
    // alone, so the next move is measured from the last accepted pointer position.
    if (next <= -(m_pageWidth * (m_count - 1) + half) || next >= half) return;
    strip->setX(next);
    m_lastX = p_x;
}

PageStrip::Release PageStrip::release(double p_x) {
    if (!m_dragging) return Release::None;
    m_dragging = false;
    const core::iDisplayObject* strip = m_strip.live();
    // For a width of 400 the pointer must end more than 20 from its start. On page 2 of 3 the
    // target is -400, so a strip at -430 asks for the next page and one at -370 for the previous.
    if (strip != nullptr && std::abs(m_startX - p_x) > m_pageWidth / PAGING_SHARE) {
        // Where the strip stands decides, not where the pointer went.
        if (strip->x() < target() && m_page < m_count) return Release::Next;
        if (strip->x() > target() && m_page > 1) return Release::Previous;
    }
    return Release::None;
}

void PageStrip::_destroy() {
    if (m_tween) m_tween->stop();
    m_strip = nullptr;
}

}  // namespace gui
