/*
 * Checks the neighbour grid against plain comparison of distances. Random particles are scattered
 * over and around the grid's area, and for several radii both the point query and the walk over
 * pairs must give the same set as brute force. A second test feeds it coordinates that are not
 * finite and areas without a size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "base/Random.h"
#include "core/render/particles/NeighbourGrid.h"
#include "core/render/particles/Particle.h"

namespace core {
namespace {

// Random places over and around a 200 x 120 area, with some on one spot.
std::vector<std::unique_ptr<Particle>> scatter(base::Random& p_random, int p_count) {
    std::vector<std::unique_ptr<Particle>> particles;
    for (int i = 0; i < p_count; ++i) {
        auto particle = std::make_unique<Particle>();
        // Particles 5, 22, 39 and so on take the place of the one before them, which gives pairs
        // at distance 0.
        if (i % 17 == 5 && i > 0) {
            particle->x = particles.back()->x;
            particle->y = particles.back()->y;
        } else {
            // The range goes 40 past the area on both sides, so particles outside the grid have to
            // be found as well.
            particle->x = p_random.between(-40, 240);
            particle->y = p_random.between(-40, 160);
        }
        particles.push_back(std::move(particle));
    }
    return particles;
}

std::vector<Particle*> raw(const std::vector<std::unique_ptr<Particle>>& p_particles) {
    std::vector<Particle*> out;
    for (const auto& p : p_particles) out.push_back(p.get());
    return out;
}

double distance2(const Particle& a, double x, double y) { return (a.x - x) * (a.x - x) + (a.y - y) * (a.y - y); }

TEST(NeighbourGridTest, FindsWhatComparingEveryPairFinds) {
    base::Random random(3);
    const auto particles = scatter(random, 600);
    const std::vector<Particle*> list = raw(particles);
    NeighbourGrid grid;
    grid.lay(0, 0, 200, 120, 20);
    EXPECT_EQ(grid.columns(), 10);
    EXPECT_EQ(grid.rows(), 6);
    grid.fill(list);

    // With cells of 20, the radii lie below, at and above the cell size. 45 reaches more than two
    // cells away, so looking at adjacent cells alone would miss particles.
    for (double radius : {0.5, 7.0, 16.0, 20.0, 45.0}) {
        for (int probe = 0; probe < 40; ++probe) {
            const double x = random.between(-60, 260), y = random.between(-60, 180);
            std::vector<Particle*> found;
            grid.query(x, y, radius, found);
            std::vector<Particle*> expected;
            for (Particle* p : list) {
                // Strictly less: a particle exactly on the radius does not count, and the grid has
                // to draw the line in the same place.
                if (distance2(*p, x, y) < radius * radius) expected.push_back(p);
            }
            // The order in which the grid finds particles is not part of the test, so both lists
            // are sorted by address first.
            std::sort(found.begin(), found.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(found, expected) << "radius " << radius << " at " << x << ", " << y;
        }

        std::set<std::pair<std::uint32_t, std::uint32_t>> pairs;
        bool twice = false;
        grid.forEachPair(radius, [&](std::uint32_t i, std::uint32_t j, double dx, double dy, double d2) {
            EXPECT_DOUBLE_EQ(dx, list[j]->x - list[i]->x);
            EXPECT_DOUBLE_EQ(d2, dx * dx + dy * dy);
            // A pair may be reported as (i, j) or (j, i). Putting the smaller index first makes
            // the two equal, and a failed insert then means the pair was reported before.
            twice |= !pairs.insert({std::min(i, j), std::max(i, j)}).second;
        });
        std::set<std::pair<std::uint32_t, std::uint32_t>> expected;
        for (std::uint32_t i = 0; i < list.size(); ++i) {
            for (std::uint32_t j = i + 1; j < list.size(); ++j) {
                if (distance2(*list[i], list[j]->x, list[j]->y) < radius * radius) expected.insert({i, j});
            }
        }
        EXPECT_FALSE(twice) << "radius " << radius;
        EXPECT_EQ(pairs, expected) << "radius " << radius;
    }
}

TEST(NeighbourGridTest, BrokenPlacesAndAreasMeetNothingAndBreakNothing) {
    NeighbourGrid grid;
    // 64 / 20 is 3.2 and 113.6 / 20 is 5.68; both round up, to 4 columns and 6 rows.
    grid.lay(0, 0, 64, 113.6, 20);  // the last row sticks out
    EXPECT_EQ(grid.columns(), 4);
    EXPECT_EQ(grid.rows(), 6);

    Particle lost, near, inf;
    lost.x = NAN;
    lost.y = 5;
    near.x = 1;
    near.y = 5;
    inf.x = INFINITY;
    inf.y = 5;
    grid.fill({&lost, &near, &inf});
    std::vector<Particle*> found;
    grid.query(0, 5, 10, found);
    EXPECT_EQ(found, std::vector<Particle*>{&near});
    int pairs = 0;
    // Even this radius joins nothing: a distance to NaN is NaN, which compares as false, and a
    // distance to infinity is not below it.
    grid.forEachPair(1e9, [&](auto...) { ++pairs; });
    EXPECT_EQ(pairs, 0);

    NeighbourGrid empty;
    // No width, a negative height and a cell size of 0, which must not end in a division by zero
    // or a grid without cells.
    empty.lay(0, 0, 0, -5, 0);  // one cell for everything
    EXPECT_EQ(empty.columns(), 1);
    EXPECT_EQ(empty.rows(), 1);
    empty.fill({&near});
    found.clear();
    empty.query(1, 5, 1, found);
    EXPECT_EQ(found.size(), 1u);
}

}  // namespace
}  // namespace core
