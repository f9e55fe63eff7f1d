/*
 * Computes the sector centres as angles, with the narrow sector centred on the offset itself,
 * which an index out of range returns.
 */
#include "game/WheelSystem.h"

#include <numbers>

namespace game {

double WheelSystem::rewardDeg(int p_index, double p_offset) const {
    if (p_index < 0 || p_index >= MAX_REWARDS) return p_offset;
    // Without an offset, index 0 lies at 17 + 23.29 = 40.29 degrees and index 6 at 319.71, its
    // mirror image.
    return SMALL_TRIANGLE_DEG / 2 + m_sectorDeg / 2 + p_index * m_sectorDeg + p_offset;
}

double WheelSystem::rewardRad(int p_index, double p_offset) const {
    return rewardDeg(p_index, p_offset) * std::numbers::pi / 180;
}

}  // namespace game
