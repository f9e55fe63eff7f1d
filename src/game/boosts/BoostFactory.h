// Makes the play object of a boost that a new item on the board carries, by
// the kind its definition names, each with its own drawing object on the
// level's layers.
#pragma once

#include <memory>

#include "game/GraphicContainers.h"
#include "game/grid/GridServices.h"
#include "game/grid/iBoostFactory.h"

namespace game {

class iGameLevel;
struct GameTurn;

class BoostFactory : public iBoostFactory {
public:
    BoostFactory(GameTurn& p_gameTurn, iGameLevel& p_level, const GridServices& p_services,
                 const GraphicContainers& p_containers)
        : m_gameTurn(&p_gameTurn), m_level(&p_level), m_services(p_services), m_containers(&p_containers) {}

    base::Owned<BoostInGrid> createBoost(const std::shared_ptr<const ProgressBoost>& p_boost) override;

private:
    GameTurn* m_gameTurn;
    iGameLevel* m_level;
    GridServices m_services;
    // Read live: the units layer changes with each wave.
    const GraphicContainers* m_containers;
};

}  // namespace game
