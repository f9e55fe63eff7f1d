// The strip of pages that the card collection, a card set and the doctors
// screen share: pages one screen width apart, a drag that pages once the
// pointer has travelled a twentieth of the width towards an existing page, a
// pull of at most half a width past either end, and a half-second settle with
// an exponential ease-out.
#pragma once

#include "base/Object.h"
#include "base/Signal.h"
#include "base/Tween.h"
#include "core/render/iDisplayObject.h"

namespace core {
class Button;
}

namespace gui {

class PageStrip : public base::Object {
public:
    static constexpr double PAGE_SECONDS = 0.5;
    static constexpr double PAGING_SHARE = 20;

    // What a release asks of the owner.
    enum class Release { None, Next, Previous };

    PageStrip(core::iDisplayObject* p_strip, double p_pageWidth);

    void setCount(int p_count) { m_count = p_count; }
    int count() const { return m_count; }
    // From 1.
    int page() const { return m_page; }
    // The strip's x at rest on the current page.
    double target() const { return -(m_page - 1) * m_pageWidth; }
    bool dragging() const { return m_dragging; }
    bool moving() const { return m_tween && m_tween->active(); }

    // Moves to a page (clamped) with the settle tween.
    void goTo(int p_page);
    // Settles back on the current page.
    void settle() { goTo(m_page); }
    // Stands on a page (clamped) at once: a drag or settle under way ends.
    void jumpTo(int p_page);

    void press(double p_x);
    void move(double p_x);
    // Ends a drag: the owner takes the page asked for, or settles.
    Release release(double p_x);
    // Ends a drag through the owner's own arrow handlers, which may refuse;
    // where they refuse or no page was asked for, the strip settles back.
    template <class T>
    void releaseTo(double p_x, T& p_owner, void (T::*p_next)(core::Button*), void (T::*p_previous)(core::Button*)) {
        const int before = m_page;
        switch (release(p_x)) {
            case Release::Next:
                (p_owner.*p_next)(nullptr);
                break;
            case Release::Previous:
                (p_owner.*p_previous)(nullptr);
                break;
            case Release::None:
                break;
        }
        if (m_page == before) settle();
    }

    // The settle tween has reached its page.
    base::Signal<> signalOnSettled;

protected:
    void _destroy() override;

private:
    void onTweenEnd() { signalOnSettled.dispatch(); }

    base::Ref<core::iDisplayObject> m_strip;
    double m_pageWidth;
    int m_count = 1;
    int m_page = 1;
    bool m_dragging = false;
    double m_startX = 0;
    double m_lastX = 0;
    base::Ref<base::Tween> m_tween;
};

}  // namespace gui
