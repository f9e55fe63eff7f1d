/*
 * Turns one tile into a whole move: apply() puts it in the snake, raises its multiplier and
 * flushes the army. getAttackGroup() separately finds the target wave.
 */
#include "game/powerups/PowerUpAttack.h"

#include "game/grid/Grid.h"
#include "game/grid/GridItem.h"
#include "game/iEnemyGroup.h"
#include "game/input/PlayerInput.h"

namespace game {

bool PowerUpAttack::canApplyAt(int p_r, int p_c) {
    const GridTilePtr tile = m_playerInput->grid().getTileOnPosition(p_r, p_c);
    return tile && tile->type() != GridItem::TYPE_REWARD && tile->type() != GridItem::TYPE_BOX;
}

void PowerUpAttack::apply(int p_r, int p_c) {
    const GridTilePtr tile = m_playerInput->grid().getTileOnPosition(p_r, p_c);
    if (!tile) return;
    // A release before this move is over neither sends nor cancels a chain.
    m_playerInput->powerUpArmy = true;
    m_playerInput->addToSnake(tile, true);
    // Must be set before the army is added and flushed below, so that the multiplier is in place
    // when they run.
    tile->powerUpMultiplier = MULTIPLIER;
    m_playerInput->onAddArmy();
    m_playerInput->flushArmy(false);
}

iEnemyGroup* PowerUpAttack::getAttackGroup() const {
    if (m_enemyGroups == nullptr) return nullptr;
    // Skips empty entries and waves without health; the result is null when none is left, so
    // callers must check it.
    for (const auto& group : *m_enemyGroups) {
        if (group && group->calculationHealth() > 0) return group.get();
    }
    return nullptr;
}

}  // namespace game
