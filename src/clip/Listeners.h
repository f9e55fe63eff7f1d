// The listeners of one animation report (start, completion, end). Called
// oldest first, walking the live list by position, so a listener added during a
// report is called by that same report; the same listener may stand twice.
// Every listener names its receiver and is skipped once that is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "clip/ClipErrors.h"

namespace clip {

template <class... Args>
class Listeners {
public:
    template <class R, class F>
    void add(R* p_receiver, F p_callable) {
        check(p_receiver, p_callable);
        auto entry = std::make_shared<Entry>();
        entry->key = base::makeListenerKey(p_receiver, p_callable);
        entry->life = base::lifeOf(p_receiver);
        entry->call = base::bindListener<R, F, Args...>(p_receiver, p_callable);
        m_listeners.push_back(std::move(entry));
    }

    // Takes out the first occurrence; one not in the list changes nothing.
    template <class R, class F>
    void remove(R* p_receiver, F p_callable) {
        check(p_receiver, p_callable);
        const base::ListenerKey key = base::makeListenerKey(p_receiver, p_callable);
        for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
            if ((*it)->key == key) {
                m_listeners.erase(it);
                return;
            }
        }
    }

    // Keeps one listener out of the reports while it lives, and puts it back
    // however the scope ends: a replacement that fails still leaves the
    // listener in place.
    class Mute {
    public:
        Mute(Listeners& p_listeners, base::ListenerKey p_key) : m_listeners(&p_listeners), m_key(std::move(p_key)) {
            for (const auto& entry : m_listeners->m_listeners) {
                if (entry->key == m_key) ++entry->muted;
            }
        }
        ~Mute() {
            for (const auto& entry : m_listeners->m_listeners) {
                if (entry->key == m_key && entry->muted > 0) --entry->muted;
            }
        }
        Mute(const Mute&) = delete;
        Mute& operator=(const Mute&) = delete;

    private:
        Listeners* m_listeners;
        base::ListenerKey m_key;
    };
    template <class R, class F>
    [[nodiscard]] Mute mute(R* p_receiver, F p_callable) {
        return Mute(*this, base::makeListenerKey(p_receiver, p_callable));
    }

    void invoke(Args... p_args) {
        for (std::size_t i = 0; i < m_listeners.size(); ++i) {
            const std::shared_ptr<Entry> entry = m_listeners[i];  // survives its own removal
            if (entry->muted > 0) continue;
            if (entry->life && (entry->life->destroyed || entry->life->freed)) continue;
            entry->call(p_args...);
        }
    }

    std::size_t size() const { return m_listeners.size(); }
    void dispose() { m_listeners.clear(); }

private:
    struct Entry {
        base::ListenerKey key;
        std::shared_ptr<base::Life> life;
        std::function<void(Args...)> call;
        int muted = 0;
    };

    template <class R, class F>
    static void check(R* p_receiver, const F& p_callable) {
        bool missing = p_receiver == nullptr;
        if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>) {
            missing = missing || p_callable == nullptr;
        }
        if (missing) throw ArgumentError("listener cannot be null.");
    }

    std::vector<std::shared_ptr<Entry>> m_listeners;
};

}  // namespace clip
