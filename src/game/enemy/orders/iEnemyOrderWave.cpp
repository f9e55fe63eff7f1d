/*
 * Finds a wave's enemy for an order name in the sequence orderEnemies gives, passing over null
 * enemies, enemies without a formation and formations without a pawn.
 */
#include "game/enemy/orders/iEnemyOrderWave.h"

#include "game/definitions/enemy/EnemyFormationDefinition.h"

namespace game {

iEnemyOrderEnemy* iEnemyOrderWave::getEnemyByOrder(const std::string& p_order) const {
    for (iEnemyOrderEnemy* enemy : orderEnemies()) {
        const EnemyFormationDefinition* formation = enemy != nullptr ? enemy->formationDefinition() : nullptr;
        if (formation != nullptr && formation->pawnDefinition && formation->pawnDefinition->order == p_order) {
            return enemy;
        }
    }
    return nullptr;
}

}  // namespace game
