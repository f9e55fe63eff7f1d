// The base of the game's own simple signal: an ordered list of listeners called
// oldest first. Unlike base::Signal the list is live during a dispatch (a
// listener added meanwhile is called in the same walk, one removed before its
// turn is not) and the same listener may be added more than once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/AbstractClass.h"
#include "core/signals/SignalSlot.h"

namespace core {

class AbstractSignal : public AbstractClass {
public:
    AbstractSignal() = default;

    // Removes the earliest slot of this listener; nothing when there is none.
    template <class R, class F>
    void remove(R* p_receiver, F p_callable) {
        removeKey(base::makeListenerKey(p_receiver, p_callable));
    }
    void removeAll();
    // Slots still in the list (for diagnostics and tests).
    std::size_t numListeners() const;

protected:
    template <class R, class F>
    void _add(R* p_receiver, F p_callable, bool p_addOnce) {
        if (m_destroyed || isDestroyed()) return;
        appendSlot(base::makeListenerKey(p_receiver, p_callable), base::lifeOf(p_receiver),
                   base::bindListener<R, F>(p_receiver, p_callable), p_addOnce);
    }
    void _dispatch();
    void _destroy() override;

private:
    void appendSlot(base::ListenerKey p_key, std::shared_ptr<base::Life> p_receiver, std::function<void()> p_listener,
                    bool p_once);
    void removeKey(const base::ListenerKey& p_key);
    void dropSlot(std::size_t p_index);
    void compact();

    // Removed slots stay in place (destroyed) while a walk runs, so indexes hold.
    std::vector<base::Owned<SignalSlot>> m_slots;
    int m_walking = 0;
    // Bumped by removeAll and destroy: a running walk ends after its listener.
    std::uint64_t m_generation = 0;
};

}  // namespace core
