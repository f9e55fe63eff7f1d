// Places a worm that, when it acts, lays a wall on one side of its cell.
#pragma once

#include <memory>

#include "game/definitions/enemy/EnemyOrderDefinition.h"
#include "game/definitions/obstacle/ObstacleDefinition.h"

namespace game {

class EnemyWormDefinition : public EnemyOrderDefinition {
public:
    EnemyWormDefinition() { m_level = 1; }

    int level_edge = 1;
    // The wall kind it lays; nothing when the element names none.
    std::shared_ptr<ObstacleDefinition> obstacle_edge_definition;

    int moves() const override { return 0; }
    void setLevel(int p_level) override { m_level = p_level == 0 ? 1 : p_level; }
    std::string order() const override { return "worm"; }
    std::string countedType() const override { return "worm"; }
};

}  // namespace game
