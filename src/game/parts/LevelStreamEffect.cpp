#include "game/parts/LevelStreamEffect.h"

#include <cmath>

namespace game {

namespace {
// The stream takes whole units; a cell's centre rounds half up as the board does.
int unit(double p_value) { return static_cast<int>(std::floor(p_value + 0.5)); }
}  // namespace

LevelStreamEffect::~LevelStreamEffect() = default;

void LevelStreamEffect::start(const GridColor& p_colour, double p_x, double p_y) {
    m_effect->start(p_colour, unit(p_x), unit(p_y));
}

void LevelStreamEffect::addEffect(double p_x, double p_y) { m_effect->addEffect(unit(p_x), unit(p_y)); }

void LevelStreamEffect::removeEffect(double p_x, double p_y) { m_effect->removeEffect(unit(p_x), unit(p_y)); }

}  // namespace game
