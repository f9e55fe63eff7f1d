// Runs its listeners once per engine frame with the frame's milliseconds, while
// its node is active and the component is attached.
#pragma once

#include "base/Signal.h"
#include "ostrel/Component.h"

namespace ostrel {

class Engine;

class UpdateComponent : public Component {
public:
    base::Signal<double> signalOnUpdate;  // milliseconds of the frame

protected:
    void onAttach() override;
    void _destroy() override;

private:
    void onFrame(double p_milliseconds);
    Engine* m_engine = nullptr;
};

}  // namespace ostrel
