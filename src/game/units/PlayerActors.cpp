/*
 * Holds the army's target wave and takes units out in two passes: kill first picks them in list
 * order, then removes and destroys each one.
 */
#include "game/units/PlayerActors.h"

#include <algorithm>

#include "game/PlayerActor.h"
#include "game/enemy/EnemyGroup.h"

namespace game {

EnemyGroup* PlayerActors::targetEnemyGroup() const { return m_target.live(); }

void PlayerActors::setTargetEnemyGroup(iEnemyGroup* p_group) {
    // A group that is not an EnemyGroup casts to null, which leaves the army without a target.
    m_target = base::Ref<EnemyGroup>(dynamic_cast<EnemyGroup*>(p_group));
}

int PlayerActors::kill(int p_count, int p_absorb, bool p_include, bool p_force) {
    const int count = std::min(p_count, static_cast<int>(m_actors.size()));
    if (count <= 0) return 0;
    std::vector<Actor*> chosen;
    for (const auto& unit : m_actors) {
        if (static_cast<int>(chosen.size()) >= count) break;
        PlayerActor* soldier = unit->asPlayer();
        bool take = p_force;
        if (!take && soldier != nullptr && soldier->overlapEnemy) {
            const bool sameColour = unit->colourId() == p_absorb;
            // With p_absorb 2, p_include takes only colour 2 and its opposite takes every colour
            // but 2.
            take = p_absorb == 0 || (sameColour == p_include);
        }
        if (take) chosen.push_back(unit.get());
    }
    // A separate pass, because remove changes the list the first loop walks.
    for (Actor* unit : chosen) {
        if (m_firstActor.get() == unit) m_firstActor.reset();
        // Holding the unit here keeps it alive through onStartDying; clearing the holder then
        // destroys it.
        base::Owned<Actor> dying = remove(*unit);
        unit->onStartDying(nullptr);
        dying = nullptr;
    }
    return static_cast<int>(chosen.size());
}

}  // namespace game
