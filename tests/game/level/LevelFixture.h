// A played-level test over the real definition files and the real board: the
// moving parts of a level that other parts of the game provide stand in as
// small scripted fakes, so a level plays headless from its first refill to its
// result on the test's own ticks.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../grid/BoardFixture.h"
#include "game/Game.h"
#include "game/GameLevel.h"
#include "game/definitions/enemy/EnemyGroupDefinition.h"
#include "game/grid/GridTileEmitter.h"
#include "game/iLevelParts.h"
#include "game/progress/ProgressLevels.h"

namespace leveltest {

// A wave whose health drops by what the calculation decides; without units
// it owes no hits.
class FakeGroup : public game::iEnemyGroup {
public:
    // health is declared before m_definition, so it is initialized while p_definition still holds
    // the pointer. With the two members the other way round, the move would run first and this
    // would read through an empty pointer.
    explicit FakeGroup(std::shared_ptr<game::EnemyGroupDefinition> p_definition)
        : health(p_definition->health), m_definition(std::move(p_definition)) {}
    const game::EnemyGroupDefinition& definition() const override { return *m_definition; }
    bool active() const override { return m_active; }
    void setActive(bool p_active) override { m_active = p_active; }
    bool killed() const override { return m_killed; }
    void setKilled(bool p_killed) override { m_killed = p_killed; }
    // Unit counts stay at 0 and their setters do nothing, so the progress of a wave shows only in
    // its health and its killed flag.
    double killedUnits() const override { return 0; }
    void setKilledUnits(double) override {}
    double absorbedUnits() const override { return 0; }
    void setAbsorbedUnits(double) override {}
    double killRatio() const override { return 1; }
    // Lowered by FakeCalculator and read by getActiveLayer to find a wave that still stands.
    // currentMaxHealth keeps the value from the definition.
    double calculationHealth() const override { return health; }
    double simulationHealth() const override { return 0; }
    void setSimulationHealth(double) override {}
    double currentMaxHealth() const override { return m_definition->health; }
    bool getNeedGenerate() const override { return false; }
    std::optional<Point> firstEnemyPosition() const override { return Point{100.7, 50.2}; }
    // Has no effect, because the calculation has already taken the damage from health; subtracting
    // here as well would count it twice.
    void hit(double) override {}
    void destroyShield() override {}
    void killActors() override {}
    void onTick(int) override {}
    game::HealthBarData* healthBarData() override { return nullptr; }

    double health;

private:
    std::shared_ptr<game::EnemyGroupDefinition> m_definition;
    bool m_active = false;
    bool m_killed = false;
};

// The enemy side: the waves of the level file, and phases that end at once.
class FakeFactory : public game::iEnemyFactory {
public:
    // Builds one wave for each group of the definition, in the same order, into the caller's list.
    // The list is kept by pointer for getActiveLayer, so it must outlive this object.
    FakeFactory(const game::LevelDefinition& p_level, game::EnemyGroupList& p_groups) {
        for (const auto& group : p_level.groups()) p_groups.push_back(base::makeOwned<FakeGroup>(group));
        m_groups = &p_groups;
    }
    State state() const override { return m_state; }
    void setState(State p_state) override { m_state = p_state; }
    void setPlayerInput(game::iPlayerInput&) override {}
    void start() override { m_state = State::Running; }
    void onStartBattle() override {}
    void onChangeDamage(double, double) override {}
    // Generation takes a single tick: Generate becomes Waiting. Other states stay as they are
    // until start() or setState() changes them.
    void onTick(int) override {
        if (m_state == State::Generate) m_state = State::Waiting;
    }
    // The phase is logged before the signal goes out. Listeners run inside the dispatch, so if one
    // starts the next phase there, logging afterwards would put "orders 0" ahead of "board 0".
    void gridOrders(int p_turn) override {
        phases.push_back("board " + std::to_string(p_turn));
        signalOnActionsFinished.dispatch();
    }
    void enemyOrders(int p_turn) override {
        phases.push_back("orders " + std::to_string(p_turn));
        signalOnEnemyOrdersFinished.dispatch();
    }
    // The first wave in list order with health left, or null once none has any. A wave at exactly
    // 0 counts as down.
    game::iEnemyGroup* getActiveLayer() override {
        for (const auto& group : *m_groups) {
            if (group->calculationHealth() > 0) return group.get();
        }
        return nullptr;
    }
    void generateNextGroup(int, bool) override {}
    void setCurrentHP(int, double) override {}
    void setCurrentHPInt(int, double) override {}
    void resetHealthBar() override {}
    void hideTargets() override {}
    void reset() override { ++resets; }

    // One entry for each phase call with the turn it was given, such as "board 0", "orders 0",
    // "board 1". A skipped phase shows as an absent entry.
    std::vector<std::string> phases;
    int resets = 0;

private:
    State m_state = State::Generate;
    game::EnemyGroupList* m_groups;
};

// Ten damage a formation, spread over the waves in order.
class FakeCalculator : public game::iBattleCalculator {
public:
    static constexpr int DAMAGE = 10;
    // Writes the same damage into each formation of both lists. calculate() does not read it back
    // but counts the formations, so both have to use DAMAGE to agree.
    void calculateDamage(game::FormationList& p_snake, game::FormationList& p_army, bool) override {
        for (auto* list : {&p_snake, &p_army}) {
            for (auto& formation : *list) formation.damage = DAMAGE;
        }
    }
    // Takes ten per formation from the waves in list order and passes on what one wave cannot
    // absorb. Five tiles against waves of 30 and 40 deal 50: the first drops to 0, the second to
    // 20. The result reports the full 50 even where the waves had less health left. Killed waves
    // are not flagged here; only health and the active flag change.
    Result calculate(const game::FormationList& p_snake, const game::FormationList& p_army,
                     game::EnemyGroupList& p_groups, game::iEnemyFactory&, bool) override {
        double left = DAMAGE * static_cast<double>(p_snake.size() + p_army.size());
        Result result;
        result.damage = static_cast<int>(left);
        for (const auto& group : p_groups) {
            // The cast holds because FakeFactory fills the list with FakeGroup objects.
            auto& wave = static_cast<FakeGroup&>(*group);
            if (wave.killed() || wave.health <= 0 || left <= 0) continue;
            const double share = std::min(wave.health, left);
            wave.health -= share;
            left -= share;
            wave.setActive(true);
        }
        return result;
    }
};

// A player side without units: the alive count is 0 and kill() reports none. Only the number of
// attackers is stored, so a value that is set reads back.
class FakeActors : public game::iPlayerActors {
public:
    int aliveCount() const override { return 0; }
    int calculationAttackers() const override { return m_attackers; }
    void setCalculationAttackers(int p_attackers) override { m_attackers = p_attackers; }
    game::iEnemyGroup* targetEnemyGroup() const override { return nullptr; }
    void setTargetEnemyGroup(game::iEnemyGroup*) override {}
    void clearFirstActor() override {}
    int kill(int, int, bool) override { return 0; }
    void removeAll() override {}
    void onTick(int) override {}

private:
    int m_attackers = 0;
};

class FakeSimulation : public game::iSimulationSystem {
public:
    void setScale(double) override {}
    void setOffset(double, double) override {}
    void onTick(int) override {}
};

// Logs the ids it is asked to prepare and to apply, in call order, and stays in State::None. Tests
// dispatch its inherited end signal themselves to play the release or withdrawal of a power-up.
class FakePowerUps : public game::iPowerUpSystem {
public:
    State state() const override { return State::None; }
    void setState(State) override {}
    int selectedPowerUp() const override { return 0; }
    void addPowerUp(int) override {}
    void preparePowerUp(int p_id, int, int) override { prepared.push_back(p_id); }
    void applyPowerUp(int p_id, int, int) override { applied.push_back(p_id); }
    std::vector<int> prepared;
    std::vector<int> applied;
    void onTick(int) override {}
    void onMouseMove(double, double) override {}
    void onMouseUp(double, double) override {}
};

// The player's input over the real board: refills end inside the call, as
// without graphics, and a test releases chains by hand.
class FakeInput : public game::iPlayerInput {
public:
    // The grid has to exist before the emitter, which is built on it. m_turn points at the turn
    // data of the level's context, so a step counted here is seen by the level too, and the
    // context's objects must outlive this input.
    FakeInput(const game::LevelContext& p_context, const game::DefinitionsSystem& p_definitions) {
        m_services.renderSystem = p_context.renderSystem;
        m_services.gameTurn = p_context.gameTurn;
        m_turn = p_context.gameTurn;
        m_grid =
            base::Owned<game::Grid>(new game::Grid(*p_context.level, *p_context.containers, m_services, p_definitions));
        m_emitter = base::makeOwned<game::GridTileEmitter>(*m_grid, *p_context.level, p_definitions,
                                                           game::GridTileEmitter::Services{});
    }
    bool existTrail(int) override { return true; }
    game::Grid& grid() override { return *m_grid; }
    game::GridTileEmitter& armyEmitter() override { return *m_emitter; }
    State state() const override { return m_state; }
    Phase generating_phase() const override { return m_phase; }
    void setGenerating_phase(Phase p_phase) override { m_phase = p_phase; }
    bool placing() const override { return false; }
    bool generating() const override { return false; }
    void onUpdate(int) override {}
    void onFrame(int) override {}
    // One tick in Generate is one generation. The step is raised before refill(), which makes the
    // first generation number 1, the way stuckAfter counts them. In any other state the tick does
    // nothing.
    void onTick(int) override {
        if (m_state != State::Generate) return;
        ++m_turn->generateStep;
        m_phase = Phase::First;
        refill();
    }
    void onMouseDown(double p_x, double p_y) override { presses.push_back({p_x, p_y}); }
    void onMouseMove(double, double) override {}
    bool onMouseUp(double, double) override { return false; }
    void onDeactivate() override {}
    void setGenerateState() override { m_state = State::Generate; }
    // Refills again within the same generation: the step stays, and the phase is the one last set
    // through setGenerating_phase. That lets stuckAfter tell the refills of one generation apart.
    void generateGrid() override { refill(); }
    void showTrail(int) override {}
    void hideTrail() override {}
    void onEnemyOrdersFinished() override { ++cycles; }
    void setStrong(int p_value) override { strengths.push_back(p_value); }

    // A released chain of that many tiles of one colour.
    void release(int p_tiles, int p_colour = 5, bool p_turn = true) {
        // Each tile becomes one formation, worth ten damage in FakeCalculator, so release(3) deals
        // 30. The default colour 5 is one of the army's pawns in levelText. The other two lists of
        // the battle signal stay empty, and p_turn is passed on unchanged.
        game::FormationList snake(static_cast<std::size_t>(p_tiles));
        for (auto& formation : snake) {
            formation.id_color = p_colour;
            formation.id_pawn = p_colour;
        }
        // Set before the signals, so that a state a listener sets during the battle start is not
        // overwritten afterwards.
        m_state = State::Running;
        signalOnStartBattle.dispatch(snake, {}, {}, p_turn);
        signalOnInput.dispatch();
    }

    // The refills (by generation and phase) after which no chain is possible.
    std::set<std::pair<int, Phase>> stuckAfter;
    std::vector<std::pair<double, double>> presses;
    std::vector<int> strengths;
    // Counts how often the level has told the input that the enemy orders are over.
    int cycles = 0;

private:
    // Runs from start to end inside the call. Waiting is set before the signals because a listener
    // may ask for another generation through setGenerateState, and a later assignment would lose
    // that request. A stuck board is reported ahead of the finished refill, so the level already
    // knows of it when the refill ends. With {1, Phase::First} in stuckAfter, the refill of the
    // first tick is the stuck one.
    void refill() {
        m_state = State::Generating;
        const bool stuck = stuckAfter.count({m_turn->generateStep, m_phase}) > 0;
        m_state = State::Waiting;
        if (stuck) signalOnShuffle.dispatch(true);
        signalOnGeneratingFinished.dispatch();
    }

    // The services are declared above the grid and the grid above the emitter, so destruction runs
    // the other way: the emitter goes before the grid it was built on.
    game::GridServices m_services;
    game::GameTurn* m_turn = nullptr;
    base::Owned<game::Grid> m_grid;
    base::Owned<game::GridTileEmitter> m_emitter;
    State m_state = State::Generate;
    Phase m_phase = Phase::First;
};

// Hands a level its fakes and keeps plain pointers to the three that tests script or inspect.
// Ownership goes to the caller, so a pointer holds only until its level is torn down, and building
// another level replaces it.
class FakeParts : public game::iLevelParts {
public:
    explicit FakeParts(const game::DefinitionsSystem& p_definitions) : m_definitions(&p_definitions) {}
    base::Owned<game::iSimulationSystem> createSimulation(const game::LevelContext&) override {
        return base::makeOwned<FakeSimulation>();
    }
    base::Owned<game::iPlayerActors> createPlayerActors(const game::LevelContext&) override {
        return base::makeOwned<FakeActors>();
    }
    base::Owned<game::iEnemyFactory> createEnemyFactory(const game::LevelContext& p_context,
                                                        game::EnemyGroupList& p_groups,
                                                        game::iSimulationSystem&) override {
        auto made = base::makeOwned<FakeFactory>(p_context.level->definition(), p_groups);
        factory = made.get();
        return made;
    }
    base::Owned<game::iPlayerInput> createPlayerInput(const game::LevelContext& p_context, game::iPlayerActors&,
                                                      game::iSimulationSystem&, game::EnemyGroupList&,
                                                      game::iEnemyFactory&) override {
        auto made = base::makeOwned<FakeInput>(p_context, *m_definitions);
        // A copy made at creation: a change to the set after a level is built reaches only the
        // next one.
        made->stuckAfter = stuckAfter;
        input = made.get();
        return made;
    }
    base::Owned<game::iBattleCalculator> createBattleCalculator(const game::LevelContext&) override {
        return base::makeOwned<FakeCalculator>();
    }
    base::Owned<game::iPowerUpSystem> createPowerUpSystem(const game::LevelContext&, game::iPlayerInput&,
                                                          game::EnemyGroupList&, game::iEnemyFactory&) override {
        auto made = base::makeOwned<FakePowerUps>();
        powerUps = made.get();
        return made;
    }

    std::set<std::pair<int, game::iPlayerInput::Phase>> stuckAfter;
    FakeFactory* factory = nullptr;
    FakeInput* input = nullptr;
    FakePowerUps* powerUps = nullptr;

private:
    const game::DefinitionsSystem* m_definitions;
};

// Opening costs 2 energy, and the army has three pawns of equal probability. p_elements is pasted
// in as it stands before the closing tag, so it must be well-formed XML by itself.
inline std::string levelText(int p_id, int p_moves, const std::string& p_elements) {
    return "<level id=\"" + std::to_string(p_id) + "\" disease=\"1\"><moves>" + std::to_string(p_moves) +
           "</moves><energy>2</energy>"
           "<army><unit id_pawn=\"5\" probability=\"1\"/><unit id_pawn=\"6\" probability=\"1\"/>"
           "<unit id_pawn=\"7\" probability=\"1\"/></army>"
           "<weak min_length=\"3\" max_count=\"3\"/>" +
           p_elements + "</level>";
}
// A group with a single enemy of one formation. p_id is what a kill condition names in id_group,
// and p_rewards is a run of reward elements or nothing.
inline std::string wave(int p_id, int p_health, const std::string& p_rewards = "") {
    return "<group id=\"" + std::to_string(p_id) + "\" health=\"" + std::to_string(p_health) + "\"><rewards>" +
           p_rewards +
           "</rewards><enemies><enemy id=\"1\"><formations><formation type=\"basic\" id_pawn=\"1\" x=\"160\" "
           "y=\"0\" cnt=\"1\"/></formations></enemy></enemies></group>";
}

class LevelFixture : public gridtest::BoardFixture {
protected:
    // The base runs first because it provides the definitions that the parts are built on.
    void SetUp() override {
        BoardFixture::SetUp();
        startProgress();
        parts = std::make_unique<FakeParts>(*definitions);
    }
    // The played level goes before the level data it points to, and both are collected while the
    // parts still exist. The base fixture comes last.
    void TearDown() override {
        played = nullptr;
        running = nullptr;
        base::Reaper::collect();
        parts.reset();
        BoardFixture::TearDown();
    }

    // A level of the given id, moves and elements (goals, waves, results).
    std::shared_ptr<game::LevelDefinition> levelFile(int p_id, int p_moves, const std::string& p_elements) {
        // Each call parses its own text into a fresh definition, so levels share no definition.
        // Text that does not parse marks the test as failed without stopping it here.
        std::string text = levelText(p_id, p_moves, p_elements);
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(text.c_str()));
        auto definition = std::make_shared<game::LevelDefinition>(*definitions);
        definition->load(document);
        return definition;
    }
    game::GameLevel& newLevel(int p_id, int p_moves, const std::string& p_elements) {
        auto definition = levelFile(p_id, p_moves, p_elements);
        // p_id needs a record in the player's progress, as the pointer is dereferenced two lines
        // down.
        game::ProgressLevel* record = progress->levels().getLevel(p_id);
        running = base::makeOwned<game::GameLevel>(definition, *record, *progress);
        running->initConditions();
        return *running;
    }

    // Builds the played level as the game system does and returns it; with
    // p_tutorial the level plays its scripted tutorial.
    game::Game& play(int p_id, int p_moves, const std::string& p_elements, game::iTutorial* p_tutorial = nullptr) {
        newLevel(p_id, p_moves, p_elements);
        played = base::makeOwned<game::Game>();
        // The setup carries plain pointers, so what they point to must outlive the played level;
        // TearDown keeps to that order.
        game::Game::Setup setup;
        setup.context.renderSystem = &headless;
        setup.context.definitions = definitions.get();
        setup.context.progress = progress.get();
        setup.context.level = running.get();
        setup.context.containers = &containers;
        setup.context.tutorial = p_tutorial;
        setup.parts = parts.get();
        played->initialize(setup);
        // Fills the move counter from the level's total. A level of 10 moves therefore shows 10
        // when its input opens and 9 after one release.
        running->setCurrent_moves(running->moves());
        return *played;
    }

    // Ticks of one frame each until the level opens its input, at most p_limit.
    bool tickUntilOpen(int p_limit = 200) {
        // Ticks before it looks, so a level that is already open still gets one tick. False means
        // that the limit ran out or that the level finished with its lock closed. The default of
        // 200 ticks is 3.4 seconds of game time.
        for (int k = 0; k < p_limit; ++k) {
            played->onTick(FRAME);
            if (!played->locked() || played->finished()) return !played->locked();
        }
        return false;
    }
    // Runs the full count even when the level opens or finishes on the way, unlike tickUntilOpen.
    void ticks(int p_count) {
        for (int k = 0; k < p_count; ++k) played->onTick(FRAME);
    }

    // Milliseconds, close to 60 frames a second. A second is not a whole number of frames: 58 make
    // 986 ms and 59 make 1003, which matters to tests that check both sides of a wait.
    static constexpr int FRAME = 17;
    std::unique_ptr<FakeParts> parts;
    base::Owned<game::GameLevel> running;
    base::Owned<game::Game> played;
};

}  // namespace leveltest
