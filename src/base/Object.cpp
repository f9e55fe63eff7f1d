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

Object::Object() : m_life(std::make_shared<Life>()) { m_life->object = this; }

Object::~Object() {
    // Destroy objects that were never released through an Owned (members, stack).
    if (!m_life->destroyed) {
        m_life->destroyed = true;
    }
    m_life->freed = true;
    m_life->object = nullptr;
}

void Object::destroy() {
    if (m_life->destroyed) return;
    m_life->destroyed = true;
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
