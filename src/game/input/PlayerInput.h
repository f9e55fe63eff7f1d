// The player's side of one running level: it owns the board and turns presses
// and drags into the chain, previews the chain's damage while it grows, sends
// a chain of three or more into battle or cancels a shorter one, and hands the
// units the board makes to the player's group. It also runs the board's
// refills with their check for a move left, the one shuffle when none is, and
// the hint trail of a chain the player could draw.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/AbstractClass.h"
#include "core/tweens/Actuators.h"
#include "game/GraphicContainers.h"
#include "game/battle/BattleFormation.h"
#include "game/grid/Grid.h"
#include "game/grid/GridRefill.h"
#include "game/grid/GridServices.h"
#include "game/grid/GridTileEmitter.h"
#include "game/grid/generators/iGridGenerator.h"
#include "game/iPlayerInput.h"
#include "game/iStreamEffect.h"

namespace game {

class Actors;
class BoostFactory;
class DefinitionsSystem;
class iGameLevel;
class iActorsFactory;
class iFlyingResources;
class iPlayerInputHost;
class Matches;
class Progress;
struct GameTurn;

class PlayerInput : public iPlayerInput {
public:
    // Candidate additions and step-backs each wait this long after one.
    static constexpr int CANDIDATE_COOLDOWN_MS = 200;
    static constexpr double DIM_ALPHA = 0.25;
    // A chain this long shakes; each longer one shakes its new tile; stepping
    // back below it shines.
    static constexpr int SHAKE_LENGTH = 12;
    static constexpr int LOUDEST_CONNECT = 20;
    static constexpr int SHORTEST_SENT = 3;
    static constexpr double PRAISE_MULTIPLIER = 1.5;
    static constexpr double PRAISE_DELAY_S = 0.2;
    static constexpr int FIRST_BOARD_WAIT_MS = 1;
    static constexpr int FIRST_BOARD_TICKS_PER_CELL = 2;
    static constexpr int TICKS_PER_CELL = 3;
    // The hint trail: first pass after a delay and a wait, its tiles half a
    // second apart, then again every 3 to 6 s.
    static constexpr double TRAIL_FIRST_S = 2.5;
    static constexpr double TRAIL_STEP_S = 0.5;
    static constexpr int TRAIL_REPEAT_MIN_S = 3;
    static constexpr int TRAIL_REPEAT_MAX_S = 6;
    static constexpr const char* SOUND_CONNECT = "unitconnect";
    static constexpr const char* SOUND_CANCEL = "unitconnect15";
    static constexpr const char* SOUND_MULTIPLIER = "sfx_unit_connect_multiplier_01";
    static constexpr const char* SOUND_PRAISE = "sfx_ui_good_job_male_01";
    static constexpr const char* SOUND_SHUFFLE = "sfx_shuffle_moves_01";

    struct Services {
        iGameLevel* level = nullptr;
        GameTurn* gameTurn = nullptr;
        const DefinitionsSystem* definitions = nullptr;
        // The level's layers, read live; none in tests.
        GraphicContainers* containers = nullptr;
        // The board's bag; its turn state is gameTurn.
        GridServices grid;
        Progress* progress = nullptr;
        iFlyingResources* flying = nullptr;
        iActorsFactory* units = nullptr;
        iPlayerInputHost* host = nullptr;
        // The point above the board that the units fly at.
        double attackX = 0;
        double attackY = 0;
    };

    // What a press did to the chain: 1 a tile joined, -1 the head left (tile
    // is the one that left), 0 nothing.
    struct SnakeChange {
        int result = 0;
        GridTilePtr tile;
    };

    PlayerInput();
    ~PlayerInput() override;

    // Builds the board, its refill, release and colour generator. The stream
    // may be null (no graphics).
    void initialize(const Services& p_services, std::unique_ptr<iStreamEffect> p_stream = nullptr);

    // Positions are the level's game space.
    void onMouseDown(double p_x, double p_y) override;
    void onMouseMove(double p_x, double p_y) override;
    bool onMouseUp(double p_x, double p_y) override;
    void rollBack();
    // p_removeTurn false: a move that costs no turn (the power-ups).
    void flushArmy(bool p_removeTurn);
    void onAddArmy();
    void onDeactivate() override;
    void onUpdate(int p_delta) override;
    void onFrame(int p_delta) override;
    void onStart();
    void setStrong(int p_value) override;

    // The board's chain operations, with the looks of joining and leaving.
    SnakeChange addToSnake(const GridTilePtr& p_tile, bool p_force = false);
    bool canAdd(const GridTile& p_tile, const GridTile* p_last) const;
    bool canAddToSnake(const GridTile& p_tile) const;
    bool canRemoveFromSnake(const GridTile& p_tile) const;
    // A caged tile the chain would otherwise take: the chain is refused there.
    bool refusedByCage(const GridTile& p_tile) const;

    // Refills and the trail.
    void onTick(int p_delta) override;
    void setGenerateState() override;
    // The turn's refill after the enemies' orders; without graphics it has
    // reported when this returns.
    void generateGrid() override;
    TileGrid generateGrid(const LevelDefinition::Grid* p_definition, const BoostGrid* p_boosts);
    void onGeneratingFinished();
    bool existTrail(int p_connectID) override;
    std::vector<GridTilePtr> findTrail(int p_connectID = 0);
    std::vector<GridTilePtr> findLongestTrail(int p_connectID = 0);
    void showTrail(int p_connectID = 0) override;
    void hideTrail() override;
    void onEnemyOrdersFinished() override;

    Grid& grid() override { return *m_grid; }
    const Grid& grid() const { return *m_grid; }
    GridRefill& refill() const { return *m_refill; }
    GridTileEmitter& armyEmitter() override { return *m_emitter; }
    GridSnake& snake() const { return m_emitter->snake(); }
    bool placing() const override { return m_placing; }
    bool generating() const override { return m_state == State::Generating || m_refill->generating(); }
    bool running() const { return m_state == State::Running; }
    bool waiting() const { return m_state == State::Waiting; }
    State state() const override { return m_state; }
    Phase generating_phase() const override { return m_generatingPhase; }
    void setGenerating_phase(Phase p_phase) override { m_generatingPhase = p_phase; }
    int chainColour() const { return m_id_def; }
    const std::vector<GridTilePtr>& trail() const { return m_trail; }
    int shuffleCount() const { return m_shuffleCount; }

    // Set by the damage power-up: the next release neither sends nor cancels.
    bool powerUpArmy = false;

protected:
    void _destroy() override;

private:
    enum class Mode { None, Add, Remove };
    struct Cell {
        int r;
        int c;
    };

    // The chain.
    GridTilePtr getCandidate(int p_r, int p_c, int p_quadrant);
    bool tutorialAllows(int p_r, int p_c) const;
    void rollBackGrid();
    void onTransfer(Actors* p_units);
    void playFx(const std::string& p_id, bool p_allowMultiple = true) const;
    void onPraise();
    double streamY(double p_y) const;
    void setAlpha(double p_value, int p_id, bool p_withObstacles = false);
    // The cage rattles once each time the pointer reaches it.
    void rattleRefused(const GridTilePtr& p_tile, int p_r, int p_c);

    // Refills.
    void startFirstRefill();
    bool lastRefillOfCycle() const;
    // False when no path exists: the board is stuck.
    bool shuffle();
    TileGrid createDummyGrid(bool p_swapMode);
    bool fixedBoostCell(int p_r, int p_c) const;
    std::vector<Cell> excludeBoosts(const std::vector<GridTilePtr>& p_path, int p_colour) const;
    std::vector<Cell> excludeColorAndBoost(const std::vector<GridTilePtr>& p_path, int p_colour) const;
    std::vector<GridTilePtr> excludeUnswappableCandidates(const std::vector<GridTilePtr>& p_candidates,
                                                          const std::vector<GridTilePtr>& p_path) const;
    void doSwap(const std::vector<GridTilePtr>& p_candidates, const std::vector<Cell>& p_need);
    void shuffleRandom(const std::vector<GridTilePtr>& p_path, int p_colour);
    BoostGrid levelBoosts() const;
    void jumpPass(std::vector<std::weak_ptr<GridTile>> p_path);
    void jumpTile(std::weak_ptr<GridTile> p_tile);

    Services m_services;
    // Stands in for the layers when the level has none.
    GraphicContainers m_noLayers;
    base::Owned<Grid> m_grid;
    base::Owned<GridRefill> m_refill;
    base::Owned<GridTileEmitter> m_emitter;
    base::Owned<iGridGenerator> m_generator;
    std::unique_ptr<BoostFactory> m_boosts;
    std::unique_ptr<iStreamEffect> m_stream;
    base::Owned<core::Actuators> m_actuators;
    // Steps of the hint trail, cancelled together.
    base::Owned<core::Actuators> m_tweens;

    State m_state = State::Generate;
    Phase m_generatingPhase = Phase::First;
    int m_id_def = 0;
    bool m_placing = false;
    int m_coolDownToAdd = 0;
    int m_coolDownToRemove = 0;
    Mode m_mode = Mode::None;
    // The cell of the cage that rattled last, until the pointer leaves it.
    std::optional<Cell> m_rattledCell;
    bool m_visibleTrail = true;
    int m_shuffleCount = 0;
    // Whether the move being played costs a turn; a free one ends with its first refill.
    bool m_moveCostsTurn = true;
    std::vector<GridTilePtr> m_trail;
};

}  // namespace game
