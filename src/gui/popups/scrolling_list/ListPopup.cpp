/*
 * Runs the request and the scrolling for popups that show a server list. buildList() makes the
 * well and the counter, ask() empties the list and waits for one answer, and onReply() passes that
 * answer to the derived popup. Dragging and list updates both lead to invalidate(), where
 * firstRowChanged() can tell whether the rows need refilling.
 */
#include "gui/popups/scrolling_list/ListPopup.h"

#include "base/Numbers.h"
#include "core/render/iRenderSystem.h"
#include "core/server/NetworkSystem.h"
#include "gui/FontColor.h"

namespace gui {

void ListPopup::buildList(double p_listTop, double p_windowHeight, double p_rowHeight) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (!m_panelContainer || render == nullptr) return;
    const double width = rowWidth();
    auto list = base::makeOwned<ScrollingList>(m_modules, width, p_windowHeight, p_rowHeight);
    list->setPosition(-width / 2, p_listTop);
    list->addToContainer(m_panelContainer.get());
    m_list = addElement(std::move(list));
    clipToPanelBand(*m_list->content(), p_listTop, p_windowHeight);
    m_list->drag()->onDragging.add(this, &ListPopup::onScroll);
    m_list->drag()->onUpdating.add(this, &ListPopup::onScroll);

    // Kept because setCounter() places the label again after each text change.
    m_counterY = p_listTop + p_windowHeight + ScrollingList::FRAME_MARGIN + COUNTER_BELOW;
    m_counter = base::makeOwned<core::Label>();
    m_counter->init(0, 0, m_panelContainer.get(), "", render);
    m_counter->setFontSize(COUNTER_FONT_SIZE);
    m_counter->setColor(FontColor::TEXT);

    placeCloseButton();
}

void ListPopup::ask(const std::string& p_action) {
    // Drops an earlier request first, so a late answer to it cannot fill the new list.
    stopWaiting();
    // No real row has this number, so the next position counts as changed.
    m_firstRow = -1;
    if (m_list != nullptr) {
        m_list->showLoading(true);
        m_list->rewind();
        m_list->setRowCount(0);
    }
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->networkSystem() == nullptr) return;
    m_network = base::Ref<core::NetworkSystem>(bag->networkSystem());
    m_replySignal = &bag->networkSystem()->addAction(p_action);
    m_replySignal->add(this, &ListPopup::onReply);
}

void ListPopup::onReply(const nlohmann::ordered_json& p_reply) {
    // Cleared before the derived popup sees the answer, so a new ask() made from there keeps its
    // own wait.
    m_replySignal = nullptr;
    m_network = nullptr;
    onListReply(p_reply);
    if (m_list != nullptr) m_list->showLoading(false);
}

void ListPopup::stopWaiting() {
    if (m_replySignal != nullptr && m_network.get() != nullptr) m_replySignal->remove(this, &ListPopup::onReply);
    m_replySignal = nullptr;
    m_network = nullptr;
}

void ListPopup::hide(bool p_withFade) {
    Popup::hide(p_withFade);
    stopWaiting();
}

bool ListPopup::firstRowChanged(bool p_dragging) {
    if (m_list == nullptr) return false;
    // Pulled down past the top, the first rows already stand where they belong.
    if (p_dragging && m_list->offset() > 0) return false;
    const int first = m_list->firstRow();
    // A drag within the same first row needs no refill. A call that is not a drag always refills,
    // as the data itself may be new.
    if (first == m_firstRow && p_dragging) return false;
    m_firstRow = first;
    return true;
}

void ListPopup::setCounter(const std::string& p_text) {
    if (!m_counter) return;
    m_counter->setText(p_text);
    // Centred by its width, so the text has to be set first.
    m_counter->setPosition(-m_counter->width() / 2.0, m_counterY);
}

void ListPopup::onMouseDown(double, double p_y) {
    if (m_active && m_list != nullptr) m_list->press(p_y);
}

void ListPopup::onMouseMove(double p_x, double p_y) {
    if (m_active && m_list != nullptr) m_list->move(p_x, p_y);
}

void ListPopup::onMouseUp(double, double) {
    if (m_active && m_list != nullptr) m_list->release();
}

void ListPopup::onUpdate(int p_milliseconds) {
    Popup::onUpdate(p_milliseconds);
    if (m_list != nullptr) m_list->update(p_milliseconds);
}

void ListPopup::_destroy() {
    // Unsubscribes first, so no answer can reach a popup that is being taken down.
    stopWaiting();
    m_counter = nullptr;
    Popup::_destroy();
}

}  // namespace gui
