// A unit's hold on the movement simulation: the particle that moves it, and the
// calls that steer it. Units that move have one.
#pragma once

#include <memory>

#include "game/physics/Vector2D.h"

namespace game {

class Force;

class iMovementSimulation {
public:
    virtual ~iMovementSimulation() = default;

    virtual void init() = 0;
    virtual void addMotor(double p_x, double p_y, double p_xAcc, double p_yAcc, double p_max = 0) = 0;
    virtual std::shared_ptr<Force> addForce(double p_x, double p_y, double p_xAcc, double p_yAcc, double p_max = 0) = 0;
    virtual void addImpulse(double p_x, double p_y, double p_xAcc, double p_yAcc, int p_duration) = 0;
    virtual Vector2D velocityVector() const = 0;
    virtual void resetForces() = 0;
    virtual void resetImpulses() = 0;
    virtual void setMaxVelocity(const Vector2D& p_velocity) = 0;
    virtual void pauseMotor(double p_speed, double p_acceleration) = 0;
    virtual void setAngle(int p_degrees) = 0;
    virtual void setFixed(bool p_fixed) = 0;
    virtual void destroy() = 0;
    virtual void onTick(int p_milliseconds) = 0;
};

}  // namespace game
