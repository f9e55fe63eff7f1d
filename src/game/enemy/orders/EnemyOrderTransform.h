// Transform: an enemy drops food on the board. In every acting enemy turn the
// food jumps to another tile and eats its item; when its countdown runs out it
// leaves the board and flies to the active wave's transforming enemy, which
// then takes its transform formation.
#pragma once

#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/render/iSprite.h"
#include "game/definitions/enemy/EnemyFoodDefinition.h"
#include "game/enemy/orders/EnemyJump.h"
#include "game/enemy/orders/EnemyOrder.h"

namespace game {

class EnemyOrderTransform : public EnemyOrder {
public:
    static constexpr double EATEN_FLIGHT_S = 0.25;
    static constexpr double JUMP_S = 0.5;
    static constexpr double JUMP_SCALE = 1.5;
    // The scripted level whose second generation aims its food at one cell.
    static constexpr int TUTORIAL_LEVEL = 6;
    static constexpr int TUTORIAL_STEP = 2;
    static constexpr int TUTORIAL_ROW = 4;
    static constexpr int TUTORIAL_COLUMN = 3;

    EnemyOrderTransform();

    double processGrid(int p_group, int p_step, double p_delay) override;

    // Eaten food reached its enemy, just before the enemy transforms.
    base::Signal<const EnemyFoodDefinition&, iEnemyOrderEnemy&> signalTransformFood;

protected:
    Records records(const EnemyDefinition& p_enemy) const override { return asRecords(p_enemy.food); }
    GridTilePtr findTarget(const std::shared_ptr<const EnemyOrderDefinition>& p_record) override;
    void _destroy() override;

private:
    struct Eaten {
        base::Owned<core::iSprite> picture;
        std::shared_ptr<const EnemyFoodDefinition> record;
        iEnemyOrderEnemy* enemy = nullptr;
        std::shared_ptr<base::Life> enemyLife;
    };
    // A jump in the air: the food, and the tile it lands on, which has left
    // the board and is held here until it is eaten.
    struct Jump {
        GridTilePtr food;
        GridTilePtr target;
        double toX = 0;
        double toY = 0;
        base::Owned<EnemyJump> frames;
    };

    double doGridAction(int p_group, double p_delay);
    void jump(const GridTilePtr& p_food, const GridTilePtr& p_target, double p_delay);
    void jumpAnimation(const std::shared_ptr<Jump>& p_jump);
    void destroyTile(const std::shared_ptr<Jump>& p_jump);
    void transform(const std::shared_ptr<Eaten>& p_food);

    std::vector<std::shared_ptr<Eaten>> m_eaten;
    std::vector<std::shared_ptr<Jump>> m_jumps;
};

}  // namespace game
