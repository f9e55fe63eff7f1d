// The game-server client as the application sees it: it batches queued actions
// into numbered packets, answers each action through its own reply signal, and
// reports server errors and a lost connection.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "base/Object.h"
#include "base/Signal.h"

namespace core {

class iNetworkSystem : public base::Object {
public:
    // One action's reply: dispatched once with the action's `output`. A packet
    // that was answered but holds no entry for the action replies with an empty
    // object, so no caller waits for ever.
    using ReplySignal = base::Signal<const nlohmann::ordered_json&>;

    virtual void init(const std::string& p_address, const std::string& p_version) = 0;
    virtual void onTick(int p_milliseconds) = 0;
    // Queues an action; with p_soon the packet goes at the next tick, with
    // p_now at once (unless one is in flight).
    virtual std::shared_ptr<ReplySignal> addAction(const std::string& p_action, const nlohmann::ordered_json& p_data,
                                                   bool p_soon = true, bool p_now = false) = 0;
    // Forgets the unanswered packet, the queue and the packet numbers.
    virtual void reset_last_packet() = 0;
    virtual void setFlyerPlayerID(const std::string& p_pid) = 0;
    virtual void startFlyer() = 0;

    // A server error's message.
    virtual base::Signal<const std::string&>& signalOnError() = 0;
    // True when the connection state has just changed.
    virtual base::Signal<bool>& signalConnectionLost() = 0;
};

}  // namespace core
