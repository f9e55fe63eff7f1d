// The particles of the glowing stream along the chain being drawn: each is
// born at the next point of a path through the chain's tiles, drifts a little
// and fades in 0.6 s. Long chains make bigger particles, and from 12 tiles on
// one in three is a white spark scattered around the path.
#pragma once

#include <cstddef>
#include <vector>

#include "core/render/particles/iParticleModule.h"

namespace game {

class StreamModule : public core::iParticleModule {
public:
    static constexpr int CNT_PER_SEGMENT = 50;  // particles per second per stored point
    static constexpr double FIRST_DISTRIBUTION = 0.1;
    static constexpr double LIFE_MS = 600;
    static constexpr double SPARK_LIFE_MS = 1000;
    static constexpr double SPARK_SCALE = 0.8;
    static constexpr int SPARK_SCATTER = 10;   // px
    static constexpr int SCATTER = 2;          // px
    static constexpr double DRIFT_SPEED = 10;  // px per second
    // A green this exact shrinks its particles as they age; no chain colour has it.
    static constexpr double SHRINKING_GREEN = 0.1;

    struct Point {
        double x = 0;
        double y = 0;
        friend bool operator==(const Point&, const Point&) = default;
    };

    StreamModule(int p_x, int p_y, double p_r, double p_g, double p_b);

    // A further tile of the chain; with p_store false only the path grows.
    void add(int p_x, int p_y, bool p_store = true);
    // The chain backed up over that tile: the path is built again without it.
    void remove(int p_x, int p_y);
    // Stored points: the chain's tiles after the first.
    std::size_t pathLength() const { return m_segments.size(); }

    // Where the path is at p_t from 0 to 1; every piece takes an equal share.
    Point pathAt(double p_t) const;
    std::size_t numPieces() const { return m_path.size() - 1; }

    void spawn(core::ParticleEmitter& p_emitter, core::Particle& p_particle) override;
    void update(core::ParticleEmitter& p_emitter, core::Particle& p_particle, double p_milliseconds) override;

    double m_r, m_g, m_b;
    // Size level from 0 to 4, following the chain's length.
    int strong = 1;

private:
    void updateStrong();

    // The start point and the end of every piece after it.
    std::vector<Point> m_path;
    std::vector<Point> m_segments;
    double m_position = 0;
    double m_distribution = FIRST_DISTRIBUTION;
};

}  // namespace game
