/*
 * Sorts particles into the cells of a uniform grid so that a search reads only the cells near a
 * point. lay sets the area and cell size, fill places a list of particles, and query then reads
 * that placement until the next fill or lay. Entries lie in one flat array grouped by cell, with
 * m_cellStart marking where each group begins.
 */
#include "core/render/particles/NeighbourGrid.h"

#include <algorithm>

#include "core/render/particles/Particle.h"

namespace core {

void NeighbourGrid::lay(double p_x, double p_y, double p_width, double p_height, double p_cell) {
    m_x = p_x;
    m_y = p_y;
    // A zero, negative or NaN size becomes 1, which keeps the divisions by m_cell valid.
    m_cell = p_cell > 0 ? p_cell : 1;
    // An empty or broken area still gets one cell: everything meets in it.
    const auto count = [this](double p_size) {
        // Rounds up so the last, partly covered cell exists: a width of 100 with cells of 16 gives
        // 6.25, so 7 columns. NaN, or a million cells and more, falls back to 1 before the cast to
        // int could overflow.
        const double cells = std::ceil(p_size / m_cell);
        return cells >= 1 && cells < 1e6 ? static_cast<int>(cells) : 1;
    };
    m_columns = count(p_width);
    m_rows = count(p_height);
    // One slot more than there are cells, so the end of cell c can be read as m_cellStart[c + 1]
    // even for the last one.
    m_cellStart.assign(static_cast<std::size_t>(m_columns) * m_rows + 1, 0);
    m_entries.clear();
    m_particles.clear();
}

void NeighbourGrid::fill(const std::vector<Particle*>& p_particles) {
    if (!laid()) return;
    m_particles.assign(p_particles.begin(), p_particles.end());
    const std::size_t cells = m_cellStart.size() - 1;
    std::fill(m_cellStart.begin(), m_cellStart.end(), 0);
    m_cellOf.resize(m_particles.size());
    // Counting sort: count per cell, turn counts into starts, then place.
    for (std::size_t i = 0; i < m_particles.size(); ++i) {
        const Particle& p = *m_particles[i];
        const auto cell =
            static_cast<std::uint32_t>(cellOf(p.y, m_y, m_rows) * m_columns + cellOf(p.x, m_x, m_columns));
        m_cellOf[i] = cell;
        // Counted one slot ahead so the running sum gives starts directly: cells holding 2, 0 and
        // 1 particles give 0, 2, 0, 1 here and 0, 2, 2, 3 after the sum.
        ++m_cellStart[cell + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) m_cellStart[c + 1] += m_cellStart[c];
    m_entries.resize(m_particles.size());
    // m_cellStart[c] is used as the write cursor of cell c and ends as the start of c + 1.
    for (std::size_t i = 0; i < m_particles.size(); ++i) {
        const Particle& p = *m_particles[i];
        // The position is copied, so queries measure against where the particle was at the fill,
        // even if it has moved since.
        m_entries[m_cellStart[m_cellOf[i]]++] = {p.x, p.y, static_cast<std::uint32_t>(i)};
    }
    // Placing has moved each start to its cell's end, 2, 2, 3, 3 in the example. Shifting back by
    // one restores 0, 2, 2, 3; it must run downwards, or the first value would be copied over all
    // the others.
    for (std::size_t c = cells; c > 0; --c) m_cellStart[c] = m_cellStart[c - 1];
    m_cellStart[0] = 0;
}

// Appends to p_out without clearing it. The distance must be strictly below the radius, and a
// particle at the very point counts, so one asking around itself can find itself.
void NeighbourGrid::query(double p_x, double p_y, double p_radius, std::vector<Particle*>& p_out) const {
    if (!laid() || m_entries.empty() || !(p_radius > 0)) return;
    const double radius2 = p_radius * p_radius;
    const int reach = span(p_radius);
    const int column = cellOf(p_x, m_x, m_columns), row = cellOf(p_y, m_y, m_rows);
    for (int r = std::max(0, row - reach); r <= std::min(m_rows - 1, row + reach); ++r) {
        for (int c = std::max(0, column - reach); c <= std::min(m_columns - 1, column + reach); ++c) {
            const auto cell = static_cast<std::size_t>(r * m_columns + c);
            for (std::uint32_t e = m_cellStart[cell]; e < m_cellStart[cell + 1]; ++e) {
                const Entry& entry = m_entries[e];
                const double dx = entry.x - p_x, dy = entry.y - p_y;
                if (dx * dx + dy * dy < radius2) p_out.push_back(m_particles[entry.index]);
            }
        }
    }
}

}  // namespace core
