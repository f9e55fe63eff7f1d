/*
 * Ties an enemy's order definition to its board obstacle and shows the moves count as the
 * obstacle's frame for some kinds of order.
 */
#include "game/grid/obstacles/GridEnemyObstacle.h"

#include "game/definitions/enemy/EnemyEggDefinition.h"
#include "game/definitions/enemy/EnemyMassSneezeDefinition.h"
#include "game/definitions/enemy/EnemySneezeDefinition.h"
#include "game/grid/obstacles/GridObstacle.h"

namespace game {

GridEnemyObstacle::GridEnemyObstacle(std::shared_ptr<const iEnemyOrderDefinition> p_definition,
                                     GridObstacle* p_obstacle)
    : m_definition(std::move(p_definition)), m_obstacle(p_obstacle) {}

bool GridEnemyObstacle::showsMoves() const {
    const iEnemyOrderDefinition* definition = m_definition.get();
    return dynamic_cast<const EnemyEggDefinition*>(definition) != nullptr ||
           dynamic_cast<const EnemySneezeDefinition*>(definition) != nullptr ||
           dynamic_cast<const EnemyMassSneezeDefinition*>(definition) != nullptr;
}

// The count is stored for every kind of order, but only egg, sneeze and mass sneeze orders pass it
// on as a frame.
void GridEnemyObstacle::setMoves(int p_moves) {
    m_moves = p_moves;
    if (showsMoves()) setFrame(p_moves);
}

void GridEnemyObstacle::setFrame(int p_frame) {
    // Without an obstacle, or once destroyed, the frame change is silently dropped.
    if (m_obstacle != nullptr && !m_destroyed) m_obstacle->setFrame(p_frame);
}

}  // namespace game
