// One listener of the game's own simple signal: the function to call, the signal
// it belongs to and whether it is dropped after its first call.
#pragma once

#include <functional>
#include <memory>

#include "base/Signal.h"
#include "core/AbstractClass.h"

namespace core {

class AbstractSignal;

class SignalSlot : public AbstractClass {
public:
    // The listener names its receiver; once that is destroyed the slot is skipped.
    SignalSlot(base::ListenerKey p_key, std::shared_ptr<base::Life> p_receiver, std::function<void()> p_listener,
               AbstractSignal* p_signal, bool p_once);

    bool once() const { return m_once; }
    const base::ListenerKey& listener() const { return m_key; }
    AbstractSignal* signal() const { return m_signal; }

    // Calls the listener (without arguments: the own signal carries none).
    void execute();

protected:
    void _destroy() override;

private:
    AbstractSignal* m_signal;
    base::ListenerKey m_key;
    std::shared_ptr<base::Life> m_receiver;
    std::function<void()> m_listener;
    bool m_once;
};

}  // namespace core
