// The player's input on the board of a running level: the chain being drawn,
// its release into battle, the refills between moves and the hint trail. It
// owns the board. The running level drives it and hears its reports; the
// colour generators ask it whether a chain of one colour still exists.
#pragma once

#include <vector>

#include "base/Signal.h"
#include "core/AbstractClass.h"
#include "game/battle/BattleFormation.h"

namespace game {

class Grid;
class GridTileEmitter;

using FormationList = std::vector<BattleFormation>;

// What the colour generators ask of the input.
class iTrailSource {
public:
    virtual ~iTrailSource() = default;
    // Whether the board holds a chain of at least the level's weak length of
    // that unit colour that the chain rules allow.
    virtual bool existTrail(int p_unitId) = 0;
};

class iPlayerInput : public core::AbstractClass, public iTrailSource {
public:
    // Generate: a refill starts at the next tick. Waiting: at rest, input may
    // come. Running: a released chain is in battle.
    enum class State { Generate, Generating, Waiting, Running };
    // The refill right after a battle, and the one after the enemies' phases.
    enum class Phase { First, Second };

    virtual Grid& grid() = 0;
    virtual GridTileEmitter& armyEmitter() = 0;
    virtual State state() const = 0;
    virtual Phase generating_phase() const = 0;
    virtual void setGenerating_phase(Phase p_phase) = 0;
    // A chain is being drawn.
    virtual bool placing() const = 0;
    // The board is refilling or about to.
    virtual bool generating() const = 0;

    // Board animations, the stream effect and the chain's cooldowns; also while paused.
    virtual void onUpdate(int p_milliseconds) = 0;
    virtual void onFrame(int p_milliseconds) = 0;
    // The refill state machine.
    virtual void onTick(int p_milliseconds) = 0;

    // Positions in game-area units.
    virtual void onMouseDown(double p_x, double p_y) = 0;
    virtual void onMouseMove(double p_x, double p_y) = 0;
    // True when the release sent a chain into battle.
    virtual bool onMouseUp(double p_x, double p_y) = 0;
    // A chain being drawn is rolled back.
    virtual void onDeactivate() = 0;

    // After a battle: units reset, state Generate, the whole board at full opacity.
    virtual void setGenerateState() = 0;
    // A refill of the empty cells (no layout, no placed boosts).
    virtual void generateGrid() = 0;
    // The hint trail of that colour (0: any).
    virtual void showTrail(int p_unitId = 0) = 0;
    virtual void hideTrail() = 0;
    // The board's per-turn hooks at the end of a turn cycle.
    virtual void onEnemyOrdersFinished() = 0;
    // The chain stream's strength, 1 to 4, rising with the chain's length multiplier.
    virtual void setStrong(int p_value) = 0;

    // A chain or a power-up went into battle: the state is Running.
    base::Signal<> signalOnInput;
    // After a refill without a chain: true when even the shuffle found none.
    base::Signal<bool> signalOnShuffle;
    // A chain was rolled back.
    base::Signal<> signalCancelTurn;
    // Previous length multiplier, new multiplier, colour (5 with no tile).
    base::Signal<double, double, int> signalShowBoosts;
    base::Signal<int> signalOnShowDamage;
    // Chain formations, formations of tiles taken by boosts, reward
    // formations, and whether the move costs a turn.
    base::Signal<const FormationList&, const FormationList&, const FormationList&, bool> signalOnStartBattle;
    // A refill has ended (once, after at most one shuffle).
    base::Signal<> signalOnGeneratingFinished;
};

}  // namespace game
