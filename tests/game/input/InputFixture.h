// A running level's player input over the real definitions: a level made from
// a few lines of level XML (its id and start grid chosen by the test), a
// stand-in for the level around the input and for the chain's stream, and
// presses at cell centres.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "../grid/BoardFixture.h"
#include "core/Switches.h"
#include "game/iSimulationSystem.h"
#include "game/input/PlayerInput.h"
#include "game/input/iPlayerInputHost.h"

namespace inputtest {

// Records the input's calls instead of acting on them, so a test can read afterwards what was
// asked of the level and in what order.
class FakeHost : public game::iPlayerInputHost {
public:
    // Keeps just the length of the first list, so previews.back() is the length of the chain last
    // shown.
    void previewBattle(std::vector<game::BattleFormation> p_chain, std::vector<game::BattleFormation>) override {
        previews.push_back(static_cast<int>(p_chain.size()));
    }
    void cancelPreview() override { ++cancels; }
    void forgetLastBattle() override { ++battles; }
    // Logs the flag of each call in order: cancelling a two-tile chain leaves exactly {false},
    // while the board of the next turn adds a true.
    void resetPlayerUnits(bool p_destroy) override { resets.push_back(p_destroy); }
    void transferUnits(game::Actors*) override {}

    std::vector<int> previews;
    std::vector<bool> resets;
    int cancels = 0;
    int battles = 0;
};

// Tracks whether the stream runs and how many points it has, added minus removed. The first tile
// of a chain adds no point: three tiles give 2, and stepping back once leaves 1. stop() keeps the
// count, so read it while the chain is being drawn.
class FakeStream : public game::iStreamEffect {
public:
    core::iDisplayObject* container() override { return nullptr; }
    void start(const game::GridColor&, double, double) override { running = true; }
    void addEffect(double, double) override { ++points; }
    void removeEffect(double, double) override { --points; }
    void stop() override { running = false; }
    void onUpdate(int) override {}
    void setStrong(int) override {}
    void setColor(const game::GridColor&) override {}
    bool running = false;
    int points = 0;
};

// A level whose random army colour a test may fix (0: none to give).
class InputLevel : public gridtest::FakeLevel {
public:
    using FakeLevel::FakeLevel;
    int getRandomArmy(int p_except) override {
        // Zero is a valid forced answer, so only a negative value falls through to the base
        // level's pick.
        return forcedArmy >= 0 ? forcedArmy : FakeLevel::getRandomArmy(p_except);
    }
    int forcedArmy = -1;
};

// Builds the level and its input in start(), then drives the input with presses and drags given as
// row and column. A test calls start() before any of the helpers, because input and stream are
// null until then.
class InputFixture : public gridtest::BoardFixture {
protected:
    void SetUp() override { BoardFixture::SetUp(); }
    void TearDown() override {
        // Released before the base teardown, because the input was given raw pointers to the
        // level, definitions and progress.
        input = nullptr;
        // This switch and RUNNING below are static: left set by one test, they would carry over
        // into the next.
        core::Switches::isSOLVER = false;
        game::iSimulationSystem::RUNNING = false;
        BoardFixture::TearDown();
    }

    // p_rows: seven texts of seven pawn ids ('r' a random unit); a level of
    // the given id; the other elements as given.
    void start(const std::vector<std::string>& p_rows, const std::string& p_elements = "", int p_levelId = 7) {
        // p_rows needs seven texts of at least seven characters, as the indexing is unchecked.
        // Each character is copied as a whole id, so an id of two digits cannot be written.
        std::string generate = "<generate><move id=\"1\">";
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                generate += "<tile r=\"" + std::to_string(r) + "\" c=\"" + std::to_string(c) + "\" id_pawn=\"" +
                            std::string(1, p_rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) + "\"/>";
            }
        }
        generate += "</move></generate><inputs>";
        for (int c = 0; c < 7; ++c) generate += "<input r=\"0\" c=\"" + std::to_string(c) + "\"/>";
        generate += "</inputs>";
        const std::string text = "<level id=\"" + std::to_string(p_levelId) +
                                 "\" disease=\"1\"><moves>20</moves>"
                                 "<army><unit id_pawn=\"5\" probability=\"1\"/><unit id_pawn=\"6\" probability=\"1\"/>"
                                 "<unit id_pawn=\"7\" probability=\"1\"/></army>"
                                 "<weak min_length=\"3\" max_count=\"3\"/>" +
                                 generate + p_elements + "</level>";
        pugi::xml_document document;
        // A failed assertion here leaves start() only; the calling test carries on.
        ASSERT_TRUE(document.load_string(text.c_str()));
        auto definition = std::make_shared<game::LevelDefinition>(*definitions);
        definition->load(document);
        auto made = std::make_unique<InputLevel>(definition);
        // Copied by value before the input exists, so a test must set the fixture's forcedArmy
        // before start(); a later change does not reach this level.
        made->forcedArmy = forcedArmy;
        level = std::move(made);
        game::PlayerInput::Services bag;
        bag.level = level.get();
        bag.gameTurn = &turn;
        bag.definitions = definitions.get();
        bag.containers = &containers;
        bag.grid = services;
        bag.host = &host;
        bag.progress = progress.get();
        // Makes the next board count as the first one even when a test starts twice. start()
        // itself brings the count to 1, so three more boards end at 4.
        turn.generateStep = 0;
        input = base::makeOwned<game::PlayerInput>();
        auto owned = std::make_unique<FakeStream>();
        // The pointer is taken before ownership moves into the input, so it is valid only as long
        // as the input keeps the stream.
        stream = owned.get();
        input->initialize(bag, std::move(owned));
        // Only the events begin afresh on a second start(); sent, cancelled and the host's records
        // go on adding up.
        events.clear();
        input->signalOnShuffle.add(&host, [this](bool p_stuck) { events.push_back(p_stuck ? "stuck" : "shuffled"); });
        input->signalOnGeneratingFinished.add(&host, [this] { events.push_back("ready"); });
        input->signalCancelTurn.add(&host, [this] { ++cancelled; });
        input->signalOnStartBattle.add(
            &host, [this](const std::vector<game::BattleFormation>& p_chain, const std::vector<game::BattleFormation>&,
                          const std::vector<game::BattleFormation>&, bool) { sent.push_back(p_chain.size()); });
        // This tick sets off the first board. Without drawn() the input is already waiting when
        // start() returns; after drawn() a test must run onUpdate until "ready" arrives.
        input->onTick(16);
    }

    // A column gives x and a row gives y, cut down to whole pixels.
    static int cx(int p_c) { return static_cast<int>(game::Grid::cellX(p_c)); }
    static int cy(int p_r) { return static_cast<int>(game::Grid::cellY(p_r)); }
    // The helpers take the row first, but the input wants x first, hence the swapped order.
    void press(int p_r, int p_c) { input->onMouseDown(cx(p_c), cy(p_r)); }
    void drag(int p_r, int p_c) { input->onMouseMove(cx(p_c), cy(p_r)); }
    // Draws the chain through the cells and releases it on the last one.
    bool draw(const std::vector<std::pair<int, int>>& p_cells) {
        // The list must not be empty. The first cell is pressed and each later one gets a single
        // move event, with nothing in between.
        press(p_cells.front().first, p_cells.front().second);
        for (std::size_t i = 1; i < p_cells.size(); ++i) drag(p_cells[i].first, p_cells[i].second);
        // True when the chain was sent, as with three tiles, and false when it was cancelled, as
        // with two.
        return input->onMouseUp(cx(p_cells.back().second), cy(p_cells.back().first));
    }
    int chainLength() const { return static_cast<int>(input->snake().size()); }
    int colourAt(int p_r, int p_c) const { return input->grid().grid()[p_r][p_c]->connectID(); }

    FakeHost host;
    // Not owned; start() points it at the stream of the newest input.
    FakeStream* stream = nullptr;
    base::Owned<game::PlayerInput> input;
    // The input's reports in order: "ready", "shuffled", "stuck".
    std::vector<std::string> events;
    // The length of each chain sent to battle, in order.
    std::vector<std::size_t> sent;
    int forcedArmy = -1;
    // Counts the input's own cancel signal, while host.cancels counts the calls made to the host.
    int cancelled = 0;
};

}  // namespace inputtest
