#include "base/Object.h"

namespace base {

namespace {
std::vector<std::unique_ptr<Object>>& graveyard() {
    // Never destroyed, so objects released during static destruction still have
    // somewhere to go.
    static auto* s_graveyard = new std::vector<std::unique_ptr<Object>>();
    return *s_graveyard;
}
}  // namespace

void Life::joined(const std::shared_ptr<ListenerList>& p_list) {
    bool known = false;
    std::erase_if(lists, [&](const std::weak_ptr<ListenerList>& p_entry) {
        const std::shared_ptr<ListenerList> entry = p_entry.lock();
        known = known || entry == p_list;
        return entry == nullptr;
    });
    if (!known) lists.push_back(p_list);
}

void Life::leaveLists() {
    // Taken first: dropping a listener may free objects that leave lists too.
    const std::vector<std::weak_ptr<ListenerList>> left = std::exchange(lists, {});
    for (const std::weak_ptr<ListenerList>& entry : left) {
        if (const std::shared_ptr<ListenerList> list = entry.lock()) list->dropReceiver(this);
    }
}

Object::Object() : m_life(std::make_shared<Life>()) { m_life->object = this; }

Object::~Object() {
    // Objects that were never released through an Owned (members, stack) count
    // as destroyed from here on.
    m_life->destroyed = true;
    m_life->freed = true;
    m_life->object = nullptr;
    m_life->leaveLists();
}

void Object::destroy() {
    if (m_life->destroyed) return;
    m_life->destroyed = true;
    // Listeners added during the teardown leave too, and so do all when it fails.
    struct Leave {
        Life* life;
        ~Leave() { life->leaveLists(); }
    } leave{m_life.get()};
    _destroy();
}

void Reaper::defer(std::unique_ptr<Object> p_object) { graveyard().push_back(std::move(p_object)); }

void Reaper::collect() {
    // Freeing may release further objects; keep going until nothing is left.
    while (!graveyard().empty()) {
        std::vector<std::unique_ptr<Object>> batch;
        batch.swap(graveyard());
        batch.clear();
    }
}

std::size_t Reaper::pending() { return graveyard().size(); }

}  // namespace base
