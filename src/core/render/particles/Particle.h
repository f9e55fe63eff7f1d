// One speck of a modular particle system: where it is, how it moves and looks,
// how long it lives, and what the neighbour pass found around it. The game
// derives its own kinds (units in battle, fireworks, debris) and adds fields.
#pragma once

#include <array>

#include "base/Object.h"
#include "core/render/BlendMode.h"

namespace core {

class Particle {
public:
    Particle() = default;
    virtual ~Particle() = default;
    Particle(const Particle&) = delete;
    Particle& operator=(const Particle&) = delete;

    // Back to a fresh particle at a point: still, scale 1, unturned, white,
    // opaque, age 0, alive, not fixed, nothing found around it. A derived kind
    // keeps its own fields; its emitter modules set them on spawn.
    void reset(double p_x, double p_y, BlendMode p_blend) {
        x = p_x;
        y = p_y;
        velocityX = velocityY = 0;
        scaleX = scaleY = 1;
        rotation = 0;
        red = green = blue = alpha = 1;
        age = 0;
        totalEnergy = 0;
        dead = false;
        fixed = false;
        density = nearDensity = 0;
        fluidX = fluidY = 0;
        blend = p_blend;
        data.fill(0);
        target.reset();
    }

    // Position in the system's units and velocity in whatever unit its modules choose.
    double x = 0, y = 0;
    double velocityX = 0, velocityY = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  // radians
    double red = 1, green = 1, blue = 1, alpha = 1;
    BlendMode blend = BlendMode::Normal;
    double age = 0;          // milliseconds lived
    double totalEnergy = 0;  // life in milliseconds, for modules that use one
    bool dead = false;       // released to the pool at the end of its emitter's step
    bool fixed = false;      // fixed particles push others but take no fluid velocity
    int type = 0;            // a tag of the game's (army, enemy); pairs of unlike tags rest apart less

    // Filled by the neighbour pass of each step; density 0 means no neighbours.
    double density = 0, nearDensity = 0;
    double fluidX = 0, fluidY = 0;

    // Free slots for a module's own numbers, cleared on reset.
    std::array<double, 4> data{};
    // Something of the game a particle follows or carries. Held weakly: it reads
    // as empty once that object is gone, so a module never touches a dead one.
    base::Ref<base::Object> target;
};

}  // namespace core
