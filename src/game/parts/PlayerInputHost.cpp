#include "game/parts/PlayerInputHost.h"

#include <cmath>

#include "base/Maths.h"
#include "game/GameLevel.h"
#include "game/PlayerActor.h"
#include "game/iPlayerInput.h"
#include "game/units/PlayerActors.h"

namespace game {

PlayerInputHost::PlayerInputHost(const Services& p_services)
    : m_services(p_services), m_army(p_services.army), m_factory(p_services.factory) {
    if (m_services.definitions != nullptr) {
        m_preview = base::makeOwned<BattleCalculator>(*m_services.definitions, m_services.gameTurn, m_services.level);
        m_preview->init();
        m_preview->signalOnShowDamage.add(this, &PlayerInputHost::onShowDamage);
    }
}

PlayerInputHost::~PlayerInputHost() = default;

void PlayerInputHost::previewBattle(std::vector<BattleFormation> p_chain, std::vector<BattleFormation> p_extra) {
    iEnemyFactory* factory = m_factory.live();
    if (!m_preview || factory == nullptr || m_services.waves == nullptr) return;
    // The combo label shows with the chain's multiplier.
    m_preview->calculateDamage(p_chain, p_extra, true);
    factory->resetHealthBar();
    if (m_services.level != nullptr) m_services.level->changeBoosts();
    // On copies of the waves: it marks the target, moves the bars' marks,
    // reports the running damage and charges the slots' preview.
    m_preview->calculate(p_chain, p_extra, *m_services.waves, *factory, false);
}

void PlayerInputHost::cancelPreview() {
    if (iEnemyFactory* factory = m_factory.live()) {
        factory->hideTargets();
        factory->resetHealthBar();
    }
    if (m_services.level != nullptr) m_services.level->resetBoosts();
}

void PlayerInputHost::forgetLastBattle() {
    PlayerActors* units = army();
    if (units == nullptr) return;
    units->clearFirstActor();
    units->len = 0;
    units->setTargetEnemyGroup(nullptr);
    units->setCalculationAttackers(0);
    units->radius = 0;
}

void PlayerInputHost::resetPlayerUnits(bool p_destroy) {
    PlayerActors* units = army();
    if (units == nullptr) return;
    // Units handed back alive have no group left to draw or move them, so
    // they go here either way; only the army's list matters to the caller.
    units->reset(p_destroy);
}

void PlayerInputHost::transferUnits(Actors* p_units) {
    PlayerActors* units = army();
    if (units == nullptr || p_units == nullptr) return;
    p_units->transferTo(*units, [this](Actor& p_unit) { onTransferActor(p_unit); });
}

void PlayerInputHost::onTransferActor(Actor& p_unit) {
    PlayerActors* units = army();
    if (units == nullptr) return;
    units->setCalculationAttackers(units->calculationAttackers() + 1);
    units->radius = p_unit.collision_radius();
    units->len = base::maths::hypot(p_unit.position_x() - m_services.attackX, p_unit.position_y() - m_services.attackY);
    units->x = p_unit.position_x();
    units->y = p_unit.position_y();
    PlayerActor* player = p_unit.asPlayer();
    if (player == nullptr) return;
    player->setEnemies(m_services.waves);
    if (player->type() == Actor::TYPE_ARMY) player->addMovementComponent(player->formationAngle(), false);
    player->start();
}

void PlayerInputHost::onShowDamage(int p_damage) {
    if (m_input != nullptr) m_input->signalOnShowDamage.dispatch(p_damage);
}

}  // namespace game
