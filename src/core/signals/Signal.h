// The game's own simple signal: listeners called without arguments, oldest first.
// It serves the intro's end and the map screen's buttons and loading reports; all
// other signals are base::Signal, and the two are never mixed.
//
//   signalEnd.add(this, &Controller::onIntroEnd);
//   signalEnd.dispatch();
#pragma once

#include "core/signals/AbstractSignal.h"

namespace core {

class Signal : public AbstractSignal {
public:
    // With p_addOnce the listener is called at the next dispatch only.
    template <class R, class F>
    void add(R* p_receiver, F p_callable, bool p_addOnce = false) {
        _add(p_receiver, p_callable, p_addOnce);
    }
    void dispatch() { _dispatch(); }
};

}  // namespace core
