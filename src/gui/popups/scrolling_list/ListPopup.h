// The base of the popups that ask the game server for a list and show it in a
// scrolling well: the gift box and the friend lists. It makes the well, hands
// it the pointer and the tick, waits for the one answer it asked for, and
// keeps the counter under the list.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "base/Signal.h"
#include "core/gui/components/Label.h"
#include "gui/popups/Popup.h"
#include "gui/popups/scrolling_list/ScrollingList.h"

namespace core {
class NetworkSystem;
}

namespace gui {

class ListPopup : public Popup {
public:
    static constexpr double ROW_GAP = 15;  // between the list and the panel's sides
    static constexpr double COUNTER_BELOW = 10;
    static constexpr double COUNTER_FONT_SIZE = 0.8;

    // Also stops waiting for an unanswered request.
    void hide(bool p_withFade = false) override;
    void onUpdate(int p_milliseconds) override;
    // Ignored while the popup is not shown; otherwise they move the list.
    void onMouseDown(double p_x, double p_y) override;
    void onMouseMove(double p_x, double p_y) override;
    void onMouseUp(double p_x, double p_y) override;
    // Refills the reused rows for the list's scroll position.
    virtual void invalidate(bool p_dragging = true) = 0;

    bool waiting() const { return m_replySignal != nullptr; }
    ScrollingList* list() const { return m_list; }
    core::Label* counter() const { return m_counter.get(); }
    core::Label* loading() const { return m_list != nullptr ? m_list->loading() : nullptr; }

protected:
    using Popup::Popup;

    void _destroy() override;
    // The well p_listTop below the panel's centre line, as wide as the panel
    // less the gaps, with the counter under it; the close button goes to the
    // top corner, leaving the bottom to the popup's buttons.
    void buildList(double p_listTop, double p_windowHeight, double p_rowHeight);
    double rowWidth() const { return m_popupWidth - 2 * ROW_GAP; }
    // Shows the loading line and asks the server for p_action's answer.
    void ask(const std::string& p_action);
    void setCounter(const std::string& p_text);
    // The answer asked for, once.
    virtual void onListReply(const nlohmann::ordered_json& p_reply) = 0;
    // Whether the rows need refilling at the list's position, remembering it.
    bool firstRowChanged(bool p_dragging);

private:
    void onReply(const nlohmann::ordered_json& p_reply);
    void stopWaiting();
    void onScroll() { invalidate(true); }

    ScrollingList* m_list = nullptr;
    base::Owned<core::Label> m_counter;
    // The signal lives inside the server client: touched only while the client does.
    base::Signal<const nlohmann::ordered_json&>* m_replySignal = nullptr;
    base::Ref<core::NetworkSystem> m_network;
    double m_counterY = 0;
    int m_firstRow = -1;
};

}  // namespace gui
