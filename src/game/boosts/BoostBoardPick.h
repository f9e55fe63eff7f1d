// A boost that, while in the chain, picks tiles from anywhere on the board and
// weighs them against the running level's goals. The pick is drawn once a
// turn, so redrawing the chain shows the same tiles until the turn ends.
#pragma once

#include "game/boosts/BoostBase.h"

namespace game {

class iGameLevel;

class BoostBoardPick : public BoostBase {
public:
    BoostBoardPick(const ProgressBoost& p_boost, GameTurn& p_gameTurn, base::Owned<BoostGraphics> p_graphics,
                   iGameLevel& p_level)
        : BoostBase(p_boost, p_gameTurn, std::move(p_graphics)), m_level(&p_level) {}

    void onEndTurn() override { m_candidates.clear(); }
    const GridTileList& candidates() const { return m_candidates; }

protected:
    void _destroy() override {
        m_candidates.clear();
        BoostBase::_destroy();
    }

    iGameLevel* m_level;
    // This turn's pick; empty until the boost first joins a chain in the turn.
    GridTileList m_candidates;
};

}  // namespace game
