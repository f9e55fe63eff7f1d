// The wheel of fortune's geometry: seven equal sectors and a narrow top sector
// for the gold prize, and where the centre of each sector lies on the wheel.
#pragma once

#include "game/iGameSystemParts.h"

namespace game {

class WheelSystem : public iWheelSystem {
public:
    static constexpr int MAX_REWARDS = 7;
    static constexpr double SMALL_TRIANGLE_DEG = 34;

    void init() override { m_sectorDeg = (360 - SMALL_TRIANGLE_DEG) / MAX_REWARDS; }
    void destroy() override {}
    double rewardDeg(int p_index, double p_offset = 0) const override;
    double rewardRad(int p_index, double p_offset = 0) const override;

private:
    double m_sectorDeg = (360 - SMALL_TRIANGLE_DEG) / MAX_REWARDS;
};

}  // namespace game
