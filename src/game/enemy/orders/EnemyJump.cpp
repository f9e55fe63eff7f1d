#include "game/enemy/orders/EnemyJump.h"

namespace game {

namespace {

// The time after which each stage shows its frame and hands on to the next.
struct Stage {
    double after;
    const char* texture;
};
constexpr Stage STAGES[] = {
    {0, EnemyJump::OPEN},
    {0.17, EnemyJump::BITE},
    {0.33, EnemyJump::OPEN},
    {0.49, EnemyJump::CLOSED},
};

}  // namespace

void EnemyJump::setTime(double p_time) {
    m_time = p_time;
    while (m_stage < LAST_STAGE) {
        const Stage& stage = STAGES[m_stage - 1];
        if (m_time <= stage.after) return;
        show(stage.texture);
        ++m_stage;
    }
}

void EnemyJump::show(const char* p_texture) {
    if (core::iSprite* picture = sprite.live()) picture->setTexture(p_texture);
}

}  // namespace game
