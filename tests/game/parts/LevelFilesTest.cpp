#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include <pugixml.hpp>

#include "RealLevelFixture.h"
#include "base/Random.h"
#include "game/definitions/PawnDefinitions.h"

namespace partstest {
namespace {

constexpr int FIRST_LEVEL = 1;
constexpr int LAST_LEVEL = 60;

// The order each germ kind's orders are written as in a level file.
const std::map<std::string, std::string>& orderTypes() {
    static const std::map<std::string, std::string> table = {{"sleep", "obstacle"},
                                                             {"regeneration", "egg"},
                                                             {"transform", "food"},
                                                             {"mud", "mud"},
                                                             {"worm", "worm"},
                                                             {"stop", "stop"},
                                                             {"massrecolor", "massrecolor"},
                                                             {"sneeze", "sneeze"},
                                                             {"masssneeze", "masssneeze"},
                                                             {"recolor", "recolor"}};
    return table;
}

// The chains the tutorial of the first levels points at on the start board:
// one colour all along, and the boost the tutorial throws at its cell.
struct TutorialChain {
    int level;
    std::vector<std::pair<int, int>> cells;
    int boost;  // 0: none
    std::pair<int, int> boostCell;
};
const std::vector<TutorialChain>& tutorialChains() {
    static const std::vector<TutorialChain> table = {
        {1, {{3, 2}, {3, 3}, {3, 4}}, 0, {}},
        {2,
         {{0, 1},
          {0, 2},
          {0, 3},
          {0, 4},
          {0, 5},
          {1, 5},
          {2, 5},
          {3, 5},
          {4, 5},
          {4, 4},
          {4, 3},
          {4, 2},
          {4, 1},
          {3, 1},
          {2, 1},
          {1, 1}},
         0,
         {}},
        {3, {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {3, 3}, {3, 4}, {2, 5}, {1, 5}, {0, 5}}, 0, {}},
        {4, {{0, 3}, {1, 3}, {2, 3}}, 1, {0, 3}},
        {5, {{4, 0}, {5, 0}, {6, 0}}, 0, {}},
        {6, {{2, 1}, {3, 2}, {4, 3}, {3, 4}, {2, 5}}, 19, {4, 3}},
    };
    return table;
}

class LevelFilesTest : public RealLevelFixture {
protected:
    // The pawn the start board sets on a cell; 0 for a random one.
    static int startPawn(const pugi::xml_node& p_root, int p_r, int p_c) {
        for (const pugi::xml_node move : p_root.child("generate").children("move")) {
            if (move.attribute("id").as_int() != 1) continue;
            for (const pugi::xml_node tile : move.children("tile")) {
                if (tile.attribute("r").as_int() == p_r && tile.attribute("c").as_int() == p_c) {
                    return tile.attribute("id_pawn").as_int();
                }
            }
        }
        return 0;
    }
    static std::vector<std::string> tutorialFaults(const pugi::xml_node& p_root, int p_id) {
        std::vector<std::string> found;
        for (const TutorialChain& chain : tutorialChains()) {
            if (chain.level != p_id) continue;
            const int colour = startPawn(p_root, chain.cells.front().first, chain.cells.front().second);
            for (const auto& [r, c] : chain.cells) {
                if (colour == 0 || startPawn(p_root, r, c) != colour) found.push_back("the tutorial chain is broken");
            }
            if (chain.boost == 0) continue;
            bool placed = false;
            for (const pugi::xml_node boost : p_root.child("boosts").children("boost")) {
                placed = placed || (boost.attribute("id_boost").as_int() == chain.boost &&
                                    boost.attribute("r").as_int() == chain.boostCell.first &&
                                    boost.attribute("c").as_int() == chain.boostCell.second);
            }
            if (!placed) found.push_back("the tutorial's boost is not on its cell");
        }
        return found;
    }

    // What is wrong with the level file as the game's rules for levels see it; empty when nothing.
    std::vector<std::string> faults(int p_id) {
        std::vector<std::string> found;
        pugi::xml_document document;
        const std::string text = gametest::sourceFile(levelPath(p_id));
        if (!document.load_string(text.c_str())) return {"does not parse"};
        const pugi::xml_node root = document.child("level");
        if (root.attribute("id").as_int() != p_id) found.push_back("id differs from the file name");
        if (root.attribute("disease").as_int() != levelDisease(p_id)) found.push_back("not of its folder's disease");
        if (root.child("weak").attribute("min_length").as_int() < 3) found.push_back("min_weak below 3");
        for (const std::string& fault : tutorialFaults(root, p_id)) found.push_back(fault);
        int goals = 0;
        std::set<int> killGroups;
        for (const pugi::xml_node goal : root.child("conditions").children("condition")) {
            ++goals;
            const std::string type = goal.attribute("type").as_string();
            if (type == "kill") {
                if (goal.attribute("id_pawn").as_int() != 0) found.push_back("a kill goal names a pawn");
                std::string groups = goal.attribute("id_group").as_string();
                for (std::size_t start = 0; start <= groups.size();) {
                    const std::size_t end = std::min(groups.find(',', start), groups.size());
                    const int id = std::atoi(groups.substr(start, end - start).c_str());
                    if (!killGroups.insert(id).second) found.push_back("two kill goals share a group");
                    start = end + 1;
                }
            }
            if (type == "collect" && goal.attribute("id_pawn").as_int() == 0) {
                found.push_back("a collect goal names no pawn");
            }
        }
        if (goals == 0) found.push_back("no goal");
        const game::PawnDefinitions& germs = *definitions->enemyDefinitions();
        for (const pugi::xml_node wave : root.child("groups").children("group")) {
            if (wave.attribute("health").as_int() <= 0) found.push_back("a wave without health (a shield)");
            for (const pugi::xml_node enemy : wave.child("enemies").children("enemy")) {
                bool basic = false;
                std::string pawnOrder;
                for (const pugi::xml_node formation : enemy.child("formations").children("formation")) {
                    if (std::string(formation.attribute("type").as_string()) == "basic" &&
                        formation.attribute("cnt").as_int() >= 1) {
                        basic = true;
                        if (auto pawn = germs.getDefinition(formation.attribute("id_pawn").as_int()))
                            pawnOrder = pawn->order;
                    }
                }
                if (!basic) found.push_back("an enemy without a basic formation");
                for (const pugi::xml_node order : enemy.child("orders").children("order")) {
                    const std::string type = order.attribute("type").as_string();
                    const auto expected = orderTypes().find(pawnOrder);
                    if (expected == orderTypes().end() || expected->second != type) {
                        found.push_back("order " + type + " on a germ whose order is '" + pawnOrder + "'");
                    }
                    if ((type == "obstacle" || type == "stop") && order.attribute("id_obstacle").as_int() == 0) {
                        found.push_back("a sleep or stop order names no obstacle");
                    }
                    if (type == "obstacle" && order.attribute("level").as_int() != 1) {
                        found.push_back("a sleep order not of level 1");
                    }
                }
            }
        }
        game::LevelDefinitions::ReadResult read = levels().read(text, levelPath(p_id));
        if (!read.level) found.push_back("refused by the level reader: " + read.fault);
        return found;
    }
};

TEST_F(LevelFilesTest, EveryLevelFileKeepsTheRulesForLevels) {
    for (int id = FIRST_LEVEL; id <= LAST_LEVEL; ++id) {
        EXPECT_EQ(faults(id), std::vector<std::string>{}) << levelPath(id);
    }
}

// Each level is won once by its longest chains from a recorded seed, so a
// change of balance or of play shows here.
TEST_F(LevelFilesTest, EveryLevelIsWonByItsLongestChains) {
    constexpr std::uint64_t RECORDED_SEED = 1;
    // Played as the solver plays: without the tutorial's hold on the first boards.
    core::Switches::isSOLVER = true;
    for (int id = FIRST_LEVEL; id <= LAST_LEVEL; ++id) {
        base::Random::shared().seed(RECORDED_SEED);
        game::Game& game = play(contentLevel(id));
        playLongestChains();
        EXPECT_TRUE(game.finished()) << levelPath(id);
        EXPECT_EQ(game.result(), "win") << levelPath(id) << " seed " << RECORDED_SEED;
    }
}

}  // namespace
}  // namespace partstest
