/*
 * Lets the orders work on waves and formations through small adapter objects instead of the game
 * classes themselves. orderWaves hands out wave views, a wave view hands out the views of its
 * formations, and regenerate and transform unwrap a view again to pass the real object to the
 * factory. Views are created on first request and then reused, so one object keeps one view.
 */
#include "game/enemy/orders/EnemyFactoryOrderSide.h"

#include "game/definitions/enemy/EnemyEggDefinition.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyFactory.h"
#include "game/enemy/EnemyGroup.h"
#include "game/units/Actor.h"
#include "game/units/ActorGraphics.h"

namespace game {

// Holds a plain pointer and copies nothing, so each call reads the formation's present state; it
// does not keep the formation alive. orderLife passes on the formation's own life, not one of the
// view.
class EnemyFactoryOrderSide::EnemyView : public iEnemyOrderEnemy {
public:
    explicit EnemyView(Enemy& p_enemy) : enemy(&p_enemy) {}

    std::shared_ptr<base::Life> orderLife() const override { return enemy->life(); }
    bool needGenerate() const override { return enemy->needGenerate; }
    int unitCount() const override { return static_cast<int>(enemy->size()); }
    const EnemyDefinition* definition() const override { return enemy->definition().get(); }
    const EnemyFormationDefinition* formationDefinition() const override { return enemy->formationDefinition().get(); }
    int spawn_turn() const override { return enemy->spawn_turn; }
    double bodyX() const override { return enemy->body.x; }
    double bodyY() const override { return enemy->body.y; }
    void showSpitAnimation() override {
        if (enemy->empty()) return;
        // Only the first actor plays the spit for the whole formation, in its own colour.
        const Actor* unit = enemy->actors().front().get();
        if (unit == nullptr) return;
        if (ActorGraphics* graphics = unit->graphicsComponent()) graphics->showSpitAnimation(unit->colourId());
    }

    Enemy* enemy;
};

// Needs the side as well as the wave, because the formation views it returns come from the side's
// shared store.
class EnemyFactoryOrderSide::WaveView : public iEnemyOrderWave {
public:
    WaveView(EnemyGroup& p_wave, const EnemyFactoryOrderSide& p_side) : wave(&p_wave), side(&p_side) {}

    std::shared_ptr<base::Life> orderLife() const override { return wave->life(); }
    int idOrder() const override { return wave->groupDefinition().idOrder; }
    double calculationHealth() const override { return wave->calculationHealth(); }
    double maxHealth() const override { return wave->maxHealth(); }
    double x() const override { return wave->x(); }
    double y() const override { return wave->y(); }
    std::vector<iEnemyOrderEnemy*> orderEnemies() const override {
        std::vector<iEnemyOrderEnemy*> list;
        for (const auto& enemy : wave->enemies()) {
            if (enemy) list.push_back(&side->view(*enemy));
        }
        return list;
    }

    EnemyGroup* wave;
    const EnemyFactoryOrderSide* side;
};

EnemyFactoryOrderSide::EnemyFactoryOrderSide(EnemyFactory& p_factory) : m_factory(&p_factory) {}

EnemyFactoryOrderSide::~EnemyFactoryOrderSide() = default;

EnemyFactoryOrderSide::WaveView& EnemyFactoryOrderSide::view(EnemyGroup& p_wave) const {
    for (const auto& seen : m_waves) {
        if (seen->wave == &p_wave) return *seen;
    }
    // The store holds pointers to the views, so a reference given out earlier stays valid when the
    // vector grows.
    m_waves.push_back(std::make_unique<WaveView>(p_wave, *this));
    return *m_waves.back();
}

EnemyFactoryOrderSide::EnemyView& EnemyFactoryOrderSide::view(Enemy& p_enemy) const {
    for (const auto& seen : m_enemies) {
        if (seen->enemy == &p_enemy) return *seen;
    }
    m_enemies.push_back(std::make_unique<EnemyView>(p_enemy));
    return *m_enemies.back();
}

std::vector<iEnemyOrderWave*> EnemyFactoryOrderSide::orderWaves() const {
    std::vector<iEnemyOrderWave*> list;
    for (const auto& wave : m_factory->enemyLayers()) {
        // Destroyed waves are left out, but beaten ones still in the list are included.
        if (wave && !wave->isDestroyed()) list.push_back(&view(*wave));
    }
    return list;
}

void EnemyFactoryOrderSide::regenerate(const EnemyEggDefinition& p_egg, iEnemyOrderWave& p_wave) {
    // The cast is unchecked: the wave must be a view that this class handed out, as any other
    // implementation of the interface would be misread. The same holds for the formation in
    // transform.
    m_factory->regenerate(p_egg.health, *static_cast<WaveView&>(p_wave).wave);
}

void EnemyFactoryOrderSide::transform(iEnemyOrderEnemy& p_enemy) {
    m_factory->transform(*static_cast<EnemyView&>(p_enemy).enemy);
}

}  // namespace game
