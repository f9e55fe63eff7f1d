// The signal connections of a receiver that is no base::Object (a catalogue, a
// service): they end when this member goes or when disconnect() is called, so
// a signal that outlives its listener never calls it. An Object needs none of
// this: its listeners leave their signals when it is destroyed.
//
//   m_connections.add(loader.signalOnError, this, &LevelDefinitions::onLevelError);
#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"

namespace base {

class Connections {
public:
    Connections() = default;
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    // As Signal::add: adding the same receiver and method to a signal again
    // has no effect, and once-only after permanently (or the reverse) is an error.
    template <class... Args, class R, class F>
    void add(Signal<Args...>& p_signal, R* p_receiver, F p_callable) {
        connect(p_signal, p_receiver, p_callable, false);
    }
    template <class... Args, class R, class F>
    void addOnce(Signal<Args...>& p_signal, R* p_receiver, F p_callable) {
        connect(p_signal, p_receiver, p_callable, true);
    }

    // Ends every connection now: each leaves its signal at once.
    void disconnect() { m_links.clear(); }
    std::size_t size() const { return m_links.size(); }

private:
    // Each connection stands in its signal under a token of its own, which the
    // signal treats like any receiver: once the token is destroyed, the
    // connection leaves the signal, if the signal still exists.
    struct Token : Object {};
    struct Link {
        const void* signal = nullptr;
        ListenerKey key;
        bool once = false;
        Owned<Token> token;
    };

    template <class... Args, class R, class F>
    void connect(Signal<Args...>& p_signal, R* p_receiver, F p_callable, bool p_once) {
        ListenerKey key = makeListenerKey(p_receiver, p_callable);
        for (const Link& link : m_links) {
            if (link.signal != &p_signal || !(link.key == key) || link.token->isDestroyed()) continue;
            if (link.once != p_once) throw std::logic_error("listener added once-only and permanently to one signal");
            return;
        }
        std::erase_if(m_links, [](const Link& p_link) { return p_link.token->isDestroyed(); });
        Link link{&p_signal, std::move(key), p_once, makeOwned<Token>()};
        if (p_once) {
            // A once-only connection is spent after its call: its token goes with it.
            Token* token = link.token.get();
            p_signal.addOnce(token,
                             [token, call = bindListener<R, F, Args...>(p_receiver, p_callable)](Args... p_args) {
                                 token->destroy();
                                 call(p_args...);
                             });
        } else {
            p_signal.add(link.token.get(), bindListener<R, F, Args...>(p_receiver, p_callable));
        }
        m_links.push_back(std::move(link));
    }

    std::vector<Link> m_links;
};

}  // namespace base
