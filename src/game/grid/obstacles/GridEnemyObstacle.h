// The part of an obstacle that an enemy order placed: the order's parameters
// and the moves left until it acts. The enemy orders read and count it down
// every turn; eggs and sneezes show the moves left as their picture.
#pragma once

#include <memory>

#include "core/AbstractClass.h"
#include "game/definitions/enemy/iEnemyOrderDefinition.h"

namespace game {

class GridObstacle;

// What an order hands its obstacle beyond its definition: the mass sneeze's colour.
struct EnemyOrderParams {
    int id_color = 0;
};

class GridEnemyObstacle : public core::AbstractClass {
public:
    GridEnemyObstacle(std::shared_ptr<const iEnemyOrderDefinition> p_definition, GridObstacle* p_obstacle);

    int moves() const { return m_moves; }
    // Eggs, sneezes and mass sneezes show the moves left as their frame.
    void setMoves(int p_moves);
    const std::shared_ptr<const iEnemyOrderDefinition>& definition() const { return m_definition; }
    void setFrame(int p_frame);

private:
    bool showsMoves() const;

    int m_moves = 0;
    std::shared_ptr<const iEnemyOrderDefinition> m_definition;
    GridObstacle* m_obstacle;
};

}  // namespace game
