/*
 * Keeps an ordered, owning list of units and ticks, finds, hands over or destroys them. Operations
 * that empty the group first move the list into a local one, so code run by a unit or callback
 * meanwhile sees an already empty group and cannot upset the walk. Ticking walks weak references
 * instead, since the units stay listed.
 */
#include "game/Actors.h"

#include <algorithm>

#include "game/PlayerActor.h"

namespace game {

Actors::Actors() = default;

Actors::Actors(const UnitServices& p_services) : m_services(p_services) {}

Actors::~Actors() = default;

void Actors::_init() {
    m_actors.clear();
    paused = false;
}

PlayerActor& Actors::create() {
    PlayerActor& unit = createActor<PlayerActor>();
    // The unit is already listed and has its services when init runs.
    unit.init();
    return unit;
}

void Actors::add(base::Owned<Actor> p_actor) {
    // A null unit is ignored, so the list gains no empty entry here. The parent group is not set.
    if (p_actor) m_actors.push_back(std::move(p_actor));
}

base::Owned<Actor> Actors::remove(Actor& p_actor) {
    const auto it = std::find_if(m_actors.begin(), m_actors.end(), [&](const auto& a) { return a.get() == &p_actor; });
    if (it == m_actors.end()) return nullptr;
    // Moved out before the erase, which would otherwise destroy the unit.
    base::Owned<Actor> taken = std::move(*it);
    m_actors.erase(it);
    return taken;
}

bool Actors::contains(const Actor& p_actor) const {
    return std::any_of(m_actors.begin(), m_actors.end(), [&](const auto& a) { return a.get() == &p_actor; });
}

void Actors::onTick(int p_milliseconds) {
    if (paused || m_destroyed) return;
    // A unit's tick may end the group's hold on others: walk a snapshot.
    std::vector<base::Ref<Actor>> units;
    units.reserve(m_actors.size());
    for (const auto& unit : m_actors) units.emplace_back(unit.get());
    for (const auto& unit : units) {
        // A unit destroyed by an earlier one's tick is skipped; one added during the walk waits
        // for the next tick.
        if (Actor* live = unit.live()) live->onTick(p_milliseconds);
    }
}

Actor* Actors::getActorOnPosition(int p_x, int p_y) const {
    for (const auto& unit : m_actors) {
        if (unit->position_x() == p_x && unit->position_y() == p_y) return unit.get();
    }
    return nullptr;
}

void Actors::transferTo(Actors& p_group, const std::function<void(Actor&)>& p_callback) {
    std::vector<base::Owned<Actor>> units = std::move(m_actors);
    m_actors.clear();
    for (auto& unit : units) {
        if (!unit) continue;
        if (p_callback) p_callback(*unit);
        unit->setParentGroup(&p_group);
        p_group.m_actors.push_back(std::move(unit));
    }
}

std::vector<base::Owned<Actor>> Actors::reset(bool p_withDestroy) {
    std::vector<base::Owned<Actor>> units = std::move(m_actors);
    m_actors.clear();
    if (p_withDestroy) units.clear();
    return units;
}

void Actors::_destroy() {
    std::vector<base::Owned<Actor>> units = std::move(m_actors);
    m_actors.clear();
    // The units go before the base class is torn down.
    units.clear();
    AbstractClass::_destroy();
}

}  // namespace game
