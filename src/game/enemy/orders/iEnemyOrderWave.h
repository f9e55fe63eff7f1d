// One enemy wave as the orders see it: its place in the level, its health
// after the damage decided so far, where its bar's units gather, and its
// formations. The enemy wave implements it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "game/enemy/orders/iEnemyOrderEnemy.h"

namespace game {

class iEnemyOrderWave {
public:
    virtual ~iEnemyOrderWave() = default;

    virtual std::shared_ptr<base::Life> orderLife() const = 0;
    // From 1, in level-file order.
    virtual int idOrder() const = 0;
    virtual double calculationHealth() const = 0;
    virtual double maxHealth() const = 0;
    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual std::vector<iEnemyOrderEnemy*> orderEnemies() const = 0;
    // The first formation whose pawn runs that order kind; null for none.
    iEnemyOrderEnemy* getEnemyByOrder(const std::string& p_order) const;
};

}  // namespace game
