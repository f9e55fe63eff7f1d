/*
 * Picks the boost class from the definition's type string and hands it the shared turn, a copy of
 * the progress boost and drawing services of its own. The kinds that weigh the level's goals also
 * get the level. A new kind needs a branch here, or its items come out without a boost object.
 */
#include "game/boosts/BoostFactory.h"

#include <string>

#include "game/boosts/BoostActivator.h"
#include "game/boosts/BoostHorizontal.h"
#include "game/boosts/BoostPicker.h"
#include "game/boosts/BoostPill.h"
#include "game/boosts/BoostRandomRecolor.h"
#include "game/boosts/BoostRecolor.h"
#include "game/boosts/BoostVertical.h"
#include "game/grid/Grid.h"

namespace game {

base::Owned<BoostInGrid> BoostFactory::createBoost(const std::shared_ptr<const ProgressBoost>& p_boost) {
    // Null means the item carries no usable boost, so callers must expect it.
    if (!p_boost || !p_boost->boostDefinition()) return nullptr;
    const std::string type = p_boost->boostDefinition()->type();
    // The layers are looked up at each call, and the boost then keeps the units layer that was
    // current when it was made.
    auto graphics = base::makeOwned<BoostGraphics>(m_services, m_containers->containerTiles,
                                                   m_containers->containerActors, Grid::gridScale);
    const ProgressBoost& boost = *p_boost;
    GameTurn& turn = *m_gameTurn;
    if (type == BoostBase::HORIZONTAL) return base::makeOwned<BoostHorizontal>(boost, turn, std::move(graphics));
    if (type == BoostBase::VERTICAL) return base::makeOwned<BoostVertical>(boost, turn, std::move(graphics));
    if (type == BoostBase::REASSEMBLY) return base::makeOwned<BoostRecolor>(boost, turn, std::move(graphics));
    if (type == BoostBase::PILL) return base::makeOwned<BoostPill>(boost, turn, std::move(graphics));
    if (type == BoostBase::PICKER) return base::makeOwned<BoostPicker>(boost, turn, std::move(graphics));
    if (type == BoostBase::ACTIVATOR) {
        return base::makeOwned<BoostActivator>(boost, turn, std::move(graphics), *m_level);
    }
    if (type == BoostBase::RANDOM_RECOLOR) {
        return base::makeOwned<BoostRandomRecolor>(boost, turn, std::move(graphics), *m_level);
    }
    return nullptr;
}

}  // namespace game
