// The bought power-ups of a running level: taken from the panel, dragged onto
// the board and applied there. The power-up side implements it.
#pragma once

#include "base/Signal.h"
#include "core/AbstractClass.h"

namespace game {

class iPowerUpSystem : public core::AbstractClass {
public:
    // None, waiting for a drag or tap, dragged, selected.
    enum class State { None = 0, Waiting = 1, Dragged = 2, Selected = 3 };

    virtual State state() const = 0;
    virtual void setState(State p_state) = 0;
    // The power-up in use, 0 for none.
    virtual int selectedPowerUp() const = 0;
    virtual void addPowerUp(int p_id) = 0;
    virtual void preparePowerUp(int p_id, int p_r, int p_c) = 0;
    virtual void applyPowerUp(int p_id, int p_r, int p_c) = 0;
    virtual void onTick(int p_milliseconds) = 0;
    virtual void onMouseMove(double p_x, double p_y) = 0;
    virtual void onMouseUp(double p_x, double p_y) = 0;

    // Applied or not, the id and the cell it was released on.
    base::Signal<bool, int, int, int> signalEndPowerUp;
    base::Signal<> signalHitEnemy;
};

}  // namespace game
