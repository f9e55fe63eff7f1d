// Where the board gets the group for the units of each released tile: a fresh
// list whose units take the level's render system, actors layer, art scale,
// sounds and movement simulation.
#pragma once

#include <memory>

#include "game/Actors.h"
#include "game/iActorsFactory.h"
#include "game/units/UnitServices.h"

namespace game {

class UnitsFactory : public iActorsFactory {
public:
    explicit UnitsFactory(const UnitServices& p_services) : m_services(p_services) {}

    std::shared_ptr<Actors> createActors() override {
        auto group = std::make_shared<Actors>(m_services);
        group->init();
        return group;
    }
    const UnitServices& services() const { return m_services; }

private:
    UnitServices m_services;
};

}  // namespace game
