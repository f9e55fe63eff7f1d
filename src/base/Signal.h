// Typed signals: the way modules tell each other what happened.
//
// Rules the game relies on:
// - listeners are called newest first (each new listener goes in front);
// - a dispatch walks the listeners registered when it began: one added during a
//   dispatch is first called by the next, one removed during it is still called
//   by the running one (unless its receiver has been destroyed meanwhile);
// - a listener is its receiver plus its method (or callable type); adding it
//   again has no effect, and adding it once-only after permanently, or the
//   reverse, is an error;
// - a listener whose receiver is destroyed is skipped and dropped.
//
// Every listener names its receiver: `signal.add(this, &Popup::onClose)`.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "base/Object.h"

namespace base {

// The identity of one listener: receiver address, callable type and, for member
// functions, the pointer's bytes.
struct ListenerKey {
    const void* receiver = nullptr;
    std::type_index type = typeid(void);
    std::string bytes;

    friend bool operator==(const ListenerKey& p_a, const ListenerKey& p_b) {
        return p_a.receiver == p_b.receiver && p_a.type == p_b.type && p_a.bytes == p_b.bytes;
    }
};

template <class R, class F>
ListenerKey makeListenerKey(const R* p_receiver, const F& p_callable) {
    ListenerKey key{p_receiver, typeid(F), {}};
    if constexpr (std::is_member_function_pointer_v<F>) {
        key.bytes.assign(reinterpret_cast<const char*>(&p_callable), sizeof(F));
    }
    return key;
}

// Calls a member function or callable with as many of the signal's values as it
// takes: all of them, or none.
template <class R, class F, class... Args>
auto bindListener(R* p_receiver, F p_callable) {
    return [p_receiver, p_callable](Args... p_args) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            if constexpr (std::is_invocable_v<F, R*, Args...>) {
                (p_receiver->*p_callable)(p_args...);
            } else {
                (p_receiver->*p_callable)();
            }
        } else {
            static_cast<void>(p_receiver);  // a plain callable has no receiver to call on
            if constexpr (std::is_invocable_v<F, Args...>) {
                p_callable(p_args...);
            } else {
                p_callable();
            }
        }
    };
}

template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    template <class R, class F>
    void add(R* p_receiver, F p_callable) {
        insert(p_receiver, p_callable, false);
    }
    template <class R, class F>
    void addOnce(R* p_receiver, F p_callable) {
        insert(p_receiver, p_callable, true);
    }
    template <class R, class F>
    void remove(R* p_receiver, F p_callable) {
        removeKey(makeListenerKey(p_receiver, p_callable));
    }
    // Removes every listener of one receiver.
    void removeReceiver(const void* p_receiver) {
        for (auto& slot : m_slots) {
            if (slot->key.receiver == p_receiver) slot->removed = true;
        }
        std::erase_if(m_slots, [](const auto& s) { return s->removed; });
    }
    void removeAll() {
        for (auto& slot : m_slots) slot->removed = true;
        m_slots.clear();
    }
    template <class R, class F>
    bool has(R* p_receiver, F p_callable) const {
        const ListenerKey key = makeListenerKey(p_receiver, p_callable);
        for (const auto& slot : m_slots) {
            if (slot->key == key) return true;
        }
        return false;
    }
    std::size_t numListeners() const { return m_slots.size(); }

    void dispatch(Args... p_args) {
        if (m_slots.empty()) return;
        const std::vector<std::shared_ptr<Slot>> snapshot = m_slots;
        for (const auto& slot : snapshot) {
            if (slot->life && (slot->life->destroyed || slot->life->freed)) {
                slot->removed = true;
                continue;
            }
            if (slot->once) {
                if (slot->fired) continue;
                slot->fired = true;
                removeSlot(slot.get());
            }
            slot->call(p_args...);
        }
        std::erase_if(m_slots, [](const auto& s) { return s->removed; });
    }

private:
    struct Slot {
        ListenerKey key;
        std::shared_ptr<Life> life;
        std::function<void(Args...)> call;
        bool once = false;
        bool fired = false;
        bool removed = false;
    };

    template <class R, class F>
    void insert(R* p_receiver, F p_callable, bool p_once) {
        ListenerKey key = makeListenerKey(p_receiver, p_callable);
        for (const auto& slot : m_slots) {
            if (slot->key == key && !slot->removed) {
                if (slot->once != p_once) {
                    throw std::logic_error("listener added once-only and permanently to one signal");
                }
                return;
            }
        }
        auto slot = std::make_shared<Slot>();
        slot->key = std::move(key);
        slot->life = lifeOf(p_receiver);
        slot->call = bindListener<R, F, Args...>(p_receiver, p_callable);
        slot->once = p_once;
        m_slots.insert(m_slots.begin(), std::move(slot));
    }

    void removeKey(const ListenerKey& p_key) {
        for (auto it = m_slots.begin(); it != m_slots.end(); ++it) {
            if ((*it)->key == p_key) {
                (*it)->removed = true;
                m_slots.erase(it);
                return;
            }
        }
    }

    void removeSlot(Slot* p_slot) {
        for (auto it = m_slots.begin(); it != m_slots.end(); ++it) {
            if (it->get() == p_slot) {
                m_slots.erase(it);
                return;
            }
        }
    }

    std::vector<std::shared_ptr<Slot>> m_slots;
};

}  // namespace base
