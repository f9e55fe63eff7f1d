// Lays an egg that hatches after its countdown and gives health back to its wave.
#pragma once

#include "game/definitions/enemy/EnemyOrderDefinition.h"

namespace game {

class EnemyEggDefinition : public EnemyOrderDefinition {
public:
    // Health the hatched egg gives back to its wave, up to its cap.
    int health = 0;
    int cnt = 0;
    int batch = 0;
    int batchPause = 0;
    std::string order() const override { return "regeneration"; }
    std::string countedType() const override { return "egg"; }
};

}  // namespace game
