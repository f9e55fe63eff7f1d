// A unit's particle in the level's movement simulation: taken when the unit is
// bound, copied back to the unit on the unit's tick, let go when the unit goes.
#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "core/AbstractClass.h"
#include "game/physics/iMovementSimulation.h"

namespace game {

class Actor;
class ActorParticle;
class SimulationSystem;

class ActorMovement : public core::AbstractClass, public iMovementSimulation {
public:
    // p_simulation may be null: the unit then takes no particle and never moves.
    ActorMovement(SimulationSystem* p_simulation, Actor& p_unit, std::string p_id);

    // Takes a particle at the unit's place.
    void init() override;
    void onTick(int p_milliseconds) override;
    void destroy() override { base::Object::destroy(); }

    // The motor and the forces are kept for callers; the modules steer instead.
    void addMotor(double p_x, double p_y, double p_xAcc, double p_yAcc, double p_max = 0) override;
    std::shared_ptr<Force> addForce(double, double, double, double, double = 0) override { return nullptr; }
    void addImpulse(double p_x, double p_y, double p_xAcc, double p_yAcc, int p_duration) override;
    Vector2D velocityVector() const override;
    void resetForces() override {}
    void resetImpulses() override {}
    void setMaxVelocity(const Vector2D&) override {}
    void pauseMotor(double, double) override {}
    void setAngle(int p_degrees) override;
    void setFixed(bool p_fixed) override;

    // Null without a simulation or once the simulation is gone.
    ActorParticle* particle() const;
    const std::string& id() const { return m_id; }
    double scale() const { return m_scale; }

protected:
    void _destroy() override;

private:
    base::Ref<SimulationSystem> m_simulation;
    Actor* m_unit;
    std::string m_id;
    ActorParticle* m_particle = nullptr;
    double m_scale = 1;
    double m_speed = 0;
    double m_maxSpeed = 0;
    double m_acceleration = 0;
};

}  // namespace game
