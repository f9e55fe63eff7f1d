// A grid of square cells laid over an area, refilled with the particles' places
// on every step, that finds the particles near a point or every pair closer
// than a range without comparing each particle with all others. Particles
// outside the area count in the nearest edge cells, so they still meet.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace core {

class Particle;

class NeighbourGrid {
public:
    // Cells of p_cell units from (p_x, p_y) over p_width x p_height; the last
    // column and row may stick out. Nothing is filled yet.
    void lay(double p_x, double p_y, double p_width, double p_height, double p_cell);
    bool laid() const { return m_columns > 0; }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }

    // Takes the particles' places now; later moves are not seen until the next fill.
    void fill(const std::vector<Particle*>& p_particles);

    // Every filled particle within p_radius of the point (distance below the
    // radius), appended to p_out in no set order.
    void query(double p_x, double p_y, double p_radius, std::vector<Particle*>& p_out) const;

    // Calls p_visit(i, j, dx, dy, distanceSquared) once for every pair of filled
    // particles closer than p_range, i and j being their places in the filled
    // list and (dx, dy) pointing from i to j.
    template <class F>
    void forEachPair(double p_range, F&& p_visit) const;

private:
    struct Entry {
        double x, y;
        std::uint32_t index;
    };
    int cellOf(double p_value, double p_origin, int p_count) const {
        const double at = std::floor((p_value - p_origin) / m_cell);
        if (!(at > 0)) return 0;  // also NaN
        return at >= p_count ? p_count - 1 : static_cast<int>(at);
    }
    // Cells to look at on each side; never more than the grid has.
    int span(double p_radius) const {
        const double cells = std::ceil(p_radius / m_cell);
        const int most = std::max(m_columns, m_rows);
        return cells >= most ? most : std::max(1, static_cast<int>(cells));
    }

    double m_x = 0, m_y = 0, m_cell = 1;
    int m_columns = 0, m_rows = 0;
    std::vector<std::uint32_t> m_cellStart;  // per cell, then one past the last
    std::vector<std::uint32_t> m_cellOf;     // per filled particle
    std::vector<Entry> m_entries;            // sorted by cell
    std::vector<Particle*> m_particles;
};

template <class F>
void NeighbourGrid::forEachPair(double p_range, F&& p_visit) const {
    if (!laid() || m_entries.empty()) return;
    const double range2 = p_range * p_range;
    const int reach = span(p_range);
    // Entries are sorted by cell, row by row, so the cells of one row next to
    // each other are one run of entries. Each particle meets the rest of its own
    // cell, the cells after it in its row, and the rows below: every pair once.
    const auto visitRun = [&](const Entry& p_a, std::uint32_t p_from, std::uint32_t p_to) {
        for (std::uint32_t b = p_from; b < p_to; ++b) {
            const Entry& eb = m_entries[b];
            const double dX = eb.x - p_a.x, dY = eb.y - p_a.y;
            const double d2 = dX * dX + dY * dY;
            if (d2 < range2) p_visit(p_a.index, eb.index, dX, dY, d2);
        }
    };
    for (int row = 0; row < m_rows; ++row) {
        const int rowBase = row * m_columns;
        for (int column = 0; column < m_columns; ++column) {
            const auto cell = static_cast<std::uint32_t>(rowBase + column);
            const std::uint32_t begin = m_cellStart[cell], end = m_cellStart[cell + 1];
            if (begin == end) continue;
            const std::uint32_t sameRowEnd = m_cellStart[rowBase + std::min(column + reach, m_columns - 1) + 1];
            const int left = std::max(0, column - reach), right = std::min(m_columns - 1, column + reach);
            for (std::uint32_t a = begin; a < end; ++a) {
                const Entry& ea = m_entries[a];
                visitRun(ea, a + 1, sameRowEnd);
                for (int dy = 1; dy <= reach && row + dy < m_rows; ++dy) {
                    const int otherBase = (row + dy) * m_columns;
                    visitRun(ea, m_cellStart[otherBase + left], m_cellStart[otherBase + right + 1]);
                }
            }
        }
    }
}

}  // namespace core
