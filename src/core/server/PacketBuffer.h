// The queue of actions that go to a server together in the next packet, in the
// order they were queued. The statistics keep their events in one too.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/server/GameAction.h"

namespace core {

class PacketBuffer {
public:
    virtual ~PacketBuffer() = default;

    // Appends an entry stamped with the current epoch second.
    virtual void add_action(const nlohmann::ordered_json& p_data, const std::string& p_action);
    // The first queued entry of that name; it may be changed in place.
    GameAction* hasAction(const std::string& p_action);
    // Every entry's {action, data, time}, in queue order; the queue is empty afterwards.
    virtual nlohmann::ordered_json flush();

    std::size_t count() const { return m_actions.size(); }
    // Shortens the queue to p_count entries (never lengthens it).
    void setCount(std::size_t p_count);
    bool empty() const { return m_actions.empty(); }
    // The plain queue has no bound.
    virtual bool isFull() const { return false; }

    // The entries' objects, leaving the queue as it was.
    nlohmann::ordered_json toArray() const;
    std::string toJson() const;
    virtual void destroy() { m_actions.clear(); }

protected:
    std::deque<GameAction> m_actions;
};

}  // namespace core
