/*
 * Walks a position from 0 to 1 along a path of points and drops each new particle at the current
 * place. add() and remove() reshape the path and reset the step between births to suit its number
 * of pieces. m_segments stores the tiles after the first and decides the size level, while m_path
 * is what pathAt() reads and can be rebuilt from the stored tiles.
 */
#include "game/physics/plasma/StreamModule.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "core/render/particles/Particle.h"

namespace game {

namespace {

// Chain lengths (tiles) from which the particles grow, largest first.
constexpr struct {
    // updateStrong() takes the first row that fits, so the order must stay descending; with 6
    // first, a chain of 15 would get level 1.
    std::size_t tiles;
    int level;
} STRONG_LEVELS[] = {{15, 4}, {12, 3}, {9, 2}, {6, 1}};

// The size level above which one particle in three is a white spark.
constexpr int SPARK_LEVEL = 2;

}  // namespace

StreamModule::StreamModule(int p_x, int p_y, double p_r, double p_g, double p_b) : m_r(p_r), m_g(p_g), m_b(p_b) {
    const Point start{static_cast<double>(p_x), static_cast<double>(p_y)};
    // One piece of no length: the first tile alone still takes a share.
    m_path = {start, start};
}

void StreamModule::add(int p_x, int p_y, bool p_store) {
    const Point point{static_cast<double>(p_x), static_cast<double>(p_y)};
    if (p_store) m_segments.push_back(point);
    m_path.push_back(point);
    updateStrong();
    // Keeps about 12.5 births per piece on each pass whatever the length: two pieces give a step
    // of 0.04, or 25 births, and four give 0.02, or 50.
    m_distribution = 4.0 / (CNT_PER_SEGMENT * static_cast<double>(numPieces()));
}

void StreamModule::remove(int p_x, int p_y) {
    const Point gone{static_cast<double>(p_x), static_cast<double>(p_y)};
    // Keeps the start point and drops the rest, including the piece of no length made by the
    // constructor. With no tile left to add back, the path has zero pieces and pathAt() returns
    // the start.
    m_path.resize(1);
    m_distribution = FIRST_DISTRIBUTION;
    for (const Point& point : m_segments) {
        // Storing must be off here: add() would otherwise push into m_segments while this loop
        // runs over it.
        if (!(point == gone)) add(static_cast<int>(point.x), static_cast<int>(point.y), false);
    }
    auto last = std::find(m_segments.rbegin(), m_segments.rend(), gone);
    // Converts the reverse iterator to a forward one on the same element; last.base() alone would
    // point one past it.
    if (last != m_segments.rend()) m_segments.erase(std::next(last).base());
    // The calls from add() counted the tile that has now been erased, so the level is worked out
    // again.
    updateStrong();
}

void StreamModule::updateStrong() {
    const std::size_t tiles = m_segments.size() + 1;
    strong = 0;
    for (const auto& step : STRONG_LEVELS) {
        if (tiles >= step.tiles) {
            strong = step.level;
            return;
        }
    }
}

StreamModule::Point StreamModule::pathAt(double p_t) const {
    const std::size_t pieces = numPieces();
    if (pieces == 0) return m_path.front();
    const double scaled = std::clamp(p_t, 0.0, 1.0) * static_cast<double>(pieces);
    // At p_t = 1 the scaled value equals the number of pieces; the cap keeps it in the last piece
    // with along = 1, which is the end point. With four pieces, p_t = 0.625 gives 2.5: halfway
    // along piece 2.
    const std::size_t piece = std::min(static_cast<std::size_t>(scaled), pieces - 1);
    const double along = scaled - static_cast<double>(piece);
    const Point& from = m_path[piece];
    const Point& to = m_path[piece + 1];
    return {from.x + (to.x - from.x) * along, from.y + (to.y - from.y) * along};
}

void StreamModule::spawn(core::ParticleEmitter&, core::Particle& p_particle) {
    base::Random& random = base::Random::shared();
    const Point at = pathAt(m_position);
    p_particle.x = at.x;
    p_particle.y = at.y;
    m_position = std::fmod(m_position + m_distribution, 1.0);
    // Landing exactly on 0 would repeat the same birth points on each pass; starting half a step
    // in puts the new ones between them.
    if (m_position == 0) m_position = m_distribution / 2;

    const int direction = static_cast<int>(std::floor(4 * random.next()));
    const double speed = DRIFT_SPEED * random.next();
    switch (direction) {
        case 0:
            p_particle.velocityY = -speed;
            break;
        case 1:
            p_particle.velocityY = speed;
            break;
        case 2:
            p_particle.velocityX = -speed;
            break;
        default:
            p_particle.velocityX = speed;
            break;
    }
    // Level 0 gives a scale of 1, level 4 anything from 1 to 5.
    p_particle.scaleX = p_particle.scaleY = random.next() * strong + 1;
    p_particle.red = m_r;
    p_particle.green = m_g;
    p_particle.blue = m_b;
    p_particle.blend = core::BlendMode::Add;
    p_particle.totalEnergy = LIFE_MS;

    // Overrides the colour, blend, scale and life set above, so it must come after them.
    if (random.range(1, 3) == 3 && strong > SPARK_LEVEL) {
        p_particle.red = p_particle.green = p_particle.blue = 1;
        p_particle.x += random.range(-SPARK_SCATTER, SPARK_SCATTER);
        p_particle.y += random.range(-SPARK_SCATTER, SPARK_SCATTER);
        p_particle.blend = core::BlendMode::Normal;
        p_particle.scaleX = p_particle.scaleY = SPARK_SCALE;
        p_particle.totalEnergy = SPARK_LIFE_MS;
    } else {
        p_particle.x += random.range(-SCATTER, SCATTER);
        p_particle.y += random.range(-SCATTER, SCATTER);
    }
}

void StreamModule::update(core::ParticleEmitter&, core::Particle& p_particle, double p_milliseconds) {
    const double seconds = p_milliseconds / 1000;
    p_particle.age += p_milliseconds;
    p_particle.x += p_particle.velocityX * seconds;
    p_particle.y += p_particle.velocityY * seconds;
    // Exact comparison works because spawn() copies m_g unchanged. White sparks have green 1 and
    // keep their size.
    if (p_particle.green == SHRINKING_GREEN) {
        p_particle.scaleX -= seconds;
        p_particle.scaleY -= seconds;
    }
    p_particle.alpha = 1 - p_particle.age / p_particle.totalEnergy;
    if (p_particle.age >= p_particle.totalEnergy) p_particle.dead = true;
}

}  // namespace game
