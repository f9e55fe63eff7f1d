/*
 * Keeps actions in a queue from add_action() until flush() hands them over as one JSON list.
 */
#include "core/server/PacketBuffer.h"

#include "base/Json.h"
#include "core/Now.h"

namespace core {

void PacketBuffer::add_action(const nlohmann::ordered_json& p_data, const std::string& p_action) {
    m_actions.emplace_back(p_action, p_data, Now::timestamp());
}

// The pointer is good only until flush(), setCount() or destroy() removes the entry.
GameAction* PacketBuffer::hasAction(const std::string& p_action) {
    for (GameAction& entry : m_actions) {
        if (entry.action == p_action) return &entry;
    }
    return nullptr;
}

nlohmann::ordered_json PacketBuffer::flush() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (GameAction& entry : m_actions) list.push_back(entry.flush());
    m_actions.clear();
    return list;
}

void PacketBuffer::setCount(std::size_t p_count) {
    // Without the test, resize() would append default entries for a larger count. A count of 0
    // empties the queue.
    if (p_count < m_actions.size()) m_actions.resize(p_count);
}

nlohmann::ordered_json PacketBuffer::toArray() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const GameAction& entry : m_actions) list.push_back(entry.toObject());
    return list;
}

std::string PacketBuffer::toJson() const { return base::json::dump(toArray()); }

}  // namespace core
