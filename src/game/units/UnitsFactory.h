// Where the board gets the group for the units of each released tile: a fresh
// list whose units take the level's render system, actors layer, art scale,
// sounds and movement simulation.
#pragma once

#include "game/Actors.h"
#include "game/iActorsFactory.h"
#include "game/units/UnitServices.h"

namespace game {

class UnitsFactory : public iActorsFactory {
public:
    explicit UnitsFactory(const UnitServices& p_services) : m_services(p_services) {}

    base::Owned<Actors> createActors() override {
        auto group = base::makeOwned<Actors>(m_services);
        group->init();
        return group;
    }
    const UnitServices& services() const { return m_services; }

private:
    UnitServices m_services;
};

}  // namespace game
