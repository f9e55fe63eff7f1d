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
// - a listener whose receiver is destroyed leaves the signal at that destroy()
//   (a running dispatch skips it); a signal that goes first is never touched by
//   a receiver's later destroy().
//
// Every listener names its receiver: `signal.add(this, &Popup::onClose)`.
#pragma once

#include <algorithm>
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
        if (m_list) m_list->removeKey(makeListenerKey(p_receiver, p_callable));
    }
    // Removes every listener of one receiver.
    void removeReceiver(const void* p_receiver) {
        if (!m_list) return;
        m_list->take([p_receiver](const Slot& p_slot) { return p_slot.key.receiver == p_receiver; });
    }
    void removeAll() {
        if (!m_list) return;
        m_list->take([](const Slot&) { return true; });
    }
    template <class R, class F>
    bool has(R* p_receiver, F p_callable) const {
        if (!m_list) return false;
        const ListenerKey key = makeListenerKey(p_receiver, p_callable);
        for (const auto& slot : m_list->slots) {
            if (slot->key == key) return true;
        }
        return false;
    }
    std::size_t numListeners() const { return m_list ? m_list->slots.size() : 0; }

    void dispatch(Args... p_args) {
        if (!m_list || m_list->slots.empty()) return;
        // Held here, so the walk ends safely even if a listener frees the signal.
        const std::shared_ptr<List> list = m_list;
        const std::vector<std::shared_ptr<Slot>> snapshot = list->slots;
        for (const auto& slot : snapshot) {
            if (slot->life && (slot->life->destroyed || slot->life->freed)) {
                slot->removed = true;
                continue;
            }
            if (slot->once) {
                if (slot->fired) continue;
                slot->fired = true;
                list->removeSlot(slot.get());
            }
            slot->call(p_args...);
        }
        std::erase_if(list->slots, [](const auto& s) { return s->removed; });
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

    // The listeners, newest first. Shared with the walks that run over them and
    // known weakly to every receiver in them, which leaves at its destroy().
    struct List : ListenerList {
        std::vector<std::shared_ptr<Slot>> slots;

        void dropReceiver(const Life* p_receiver) override {
            take([p_receiver](const Slot& p_slot) { return p_slot.life.get() == p_receiver; });
        }

        // Marks and takes out the listeners that match. They are freed only once
        // the list is whole again, since freeing what they hold may free objects
        // that leave this list too.
        template <class P>
        void take(P p_matches) {
            if (std::none_of(slots.begin(), slots.end(), [&](const auto& p_slot) { return p_matches(*p_slot); }))
                return;
            std::vector<std::shared_ptr<Slot>> kept;
            std::vector<std::shared_ptr<Slot>> taken;
            for (std::shared_ptr<Slot>& slot : slots) {
                if (p_matches(*slot)) {
                    slot->removed = true;
                    taken.push_back(std::move(slot));
                } else {
                    kept.push_back(std::move(slot));
                }
            }
            slots.swap(kept);
        }

        void removeKey(const ListenerKey& p_key) {
            for (auto it = slots.begin(); it != slots.end(); ++it) {
                if ((*it)->key == p_key) {
                    const std::shared_ptr<Slot> taken = std::move(*it);
                    taken->removed = true;
                    slots.erase(it);
                    return;
                }
            }
        }

        void removeSlot(Slot* p_slot) {
            for (auto it = slots.begin(); it != slots.end(); ++it) {
                if (it->get() == p_slot) {
                    slots.erase(it);
                    return;
                }
            }
        }
    };

    template <class R, class F>
    void insert(R* p_receiver, F p_callable, bool p_once) {
        ListenerKey key = makeListenerKey(p_receiver, p_callable);
        if (!m_list) m_list = std::make_shared<List>();
        for (const auto& slot : m_list->slots) {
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
        if (slot->life) slot->life->joined(m_list);
        m_list->slots.insert(m_list->slots.begin(), std::move(slot));
    }

    // Made with the first listener: a signal nobody listens to costs one pointer.
    std::shared_ptr<List> m_list;
};

}  // namespace base
