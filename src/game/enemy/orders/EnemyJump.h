// The eater's frames during one food jump: as its time runs from 0 to 1 the
// food's picture opens its mouth, bites and closes it again, all in the first
// half of the jump.
#pragma once

#include <string>

#include "base/Object.h"
#include "core/render/iSprite.h"

namespace game {

class EnemyJump : public base::Object {
public:
    static constexpr const char* OPEN = "SS_Gr_Enemy_Eater_2";
    static constexpr const char* BITE = "SS_Gr_Enemy_Eater_3";
    static constexpr const char* CLOSED = "SS_Gr_Enemy_Eater_1";
    static constexpr int LAST_STAGE = 5;

    EnemyJump() = default;

    base::Ref<core::iSprite> sprite;

    double time() const { return m_time; }
    // Passes every stage the time has reached, in order, within one call.
    void setTime(double p_time);
    int stage() const { return m_stage; }

private:
    void show(const char* p_texture);

    double m_time = 0;
    int m_stage = 1;
};

}  // namespace game
