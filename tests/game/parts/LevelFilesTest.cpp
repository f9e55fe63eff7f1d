#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <pugixml.hpp>

#include "LevelPlayer.h"
#include "NonPayingPlayer.h"
#include "RealLevelFixture.h"
#include "game/definitions/PawnDefinitions.h"
#include "game/definitions/boost/BoostUpgradeDefinitions.h"
#include "game/definitions/disease/DiseaseDefinitions.h"

namespace partstest {
namespace {

// A level file of the content folder: its id and disease from its name, and
// its path below the source tree.
struct LevelFile {
    int id = 0;
    int disease = 0;
    std::string path;
};

// Every level file there is, in level order: a new file is checked as soon as
// it lands.
const std::vector<LevelFile>& levelFiles() {
    static const std::vector<LevelFile> found = [] {
        namespace fs = std::filesystem;
        const char* root = std::getenv("QUILLOMAR_SOURCE_DIR");
        const fs::path source(root ? root : ".");
        static const std::regex NAME(R"(level_(\d{3})_(\d{3})\.xml)");
        std::map<int, LevelFile> files;
        for (const auto& entry : fs::recursive_directory_iterator(source / "content" / "levels")) {
            std::smatch parts;
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file() || !std::regex_match(name, parts, NAME)) continue;
            const int id = std::stoi(parts[2].str());
            files[id] = {id, std::stoi(parts[1].str()), fs::relative(entry.path(), source).string()};
        }
        std::vector<LevelFile> out;
        for (const auto& [id, file] : files) out.push_back(file);
        return out;
    }();
    return found;
}

// The seed each level is won on by the level report's player; a level not won
// on seed 1 names here the first seed it is won on (the report's "won seed").
const std::map<int, std::uint64_t>& recordedSeeds() {
    static const std::map<int, std::uint64_t> table = {
        {10, 3}, {12, 2}, {15, 4},  {17, 3},  {19, 4},  {22, 2},  {23, 2},  {24, 4},  {25, 3}, {26, 2},
        {27, 2}, {31, 3}, {35, 3},  {40, 2},  {41, 3},  {42, 5},  {43, 2},  {48, 2},  {50, 2}, {59, 3},
        {60, 5}, {70, 2}, {72, 3},  {73, 2},  {74, 3},  {75, 2},  {78, 2},  {80, 2},  {82, 2}, {83, 2},
        {86, 3}, {88, 2}, {101, 2}, {102, 2}, {104, 4}, {105, 2}, {108, 2}, {115, 2}, {117, 3}};
    return table;
}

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
    // The board's columns with an open cell that neither an input nor a portal's
    // exit refills.
    static std::vector<int> unfedColumns(const pugi::xml_node& p_root) {
        constexpr int SIDE = 7;
        std::set<int> fed;
        for (const pugi::xml_node input : p_root.child("inputs").children("input")) {
            fed.insert(input.attribute("c").as_int());
        }
        for (const pugi::xml_node portal : p_root.child("portals").children("portal")) {
            fed.insert(portal.attribute("c2").as_int());
        }
        std::vector<int> unfed;
        for (int c = 0; c < SIDE; ++c) {
            bool open = false;
            for (int r = 0; r < SIDE; ++r) open = open || !isClosed(p_root, r, c);
            if (open && fed.count(c) == 0) unfed.push_back(c);
        }
        return unfed;
    }
    static bool isClosed(const pugi::xml_node& p_root, int p_r, int p_c) {
        for (const pugi::xml_node move : p_root.child("generate").children("move")) {
            if (move.attribute("id").as_int() != 1) continue;
            for (const pugi::xml_node tile : move.children("tile")) {
                if (tile.attribute("r").as_int() == p_r && tile.attribute("c").as_int() == p_c &&
                    std::string(tile.attribute("id_pawn").as_string()) == "0") {
                    return true;
                }
            }
        }
        return false;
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
    std::vector<std::string> faults(const LevelFile& p_file) {
        const int id = p_file.id;
        std::vector<std::string> found;
        pugi::xml_document document;
        const std::string text = gametest::sourceFile(p_file.path);
        if (!document.load_string(text.c_str())) return {"does not parse"};
        const pugi::xml_node root = document.child("level");
        if (root.attribute("id").as_int() != id) found.push_back("id differs from the file name");
        if (root.attribute("disease").as_int() != p_file.disease) found.push_back("disease differs from the file name");
        const auto disease = definitions->diseaseDefinitions()->get(p_file.disease);
        if (!disease || id < disease->start_level || id > disease->end_level) {
            found.push_back("outside its disease's levels");
        }
        if (root.child("weak").attribute("min_length").as_int() < 3) found.push_back("min_weak below 3");
        for (const int column : unfedColumns(root))
            found.push_back("column " + std::to_string(column) + " is never refilled");
        for (const std::string& fault : tutorialFaults(root, id)) found.push_back(fault);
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
        game::LevelDefinitions::ReadResult read = levels().read(text, p_file.path);
        if (!read.level) found.push_back("refused by the level reader: " + read.fault);
        return found;
    }

    std::shared_ptr<game::LevelDefinition> read(const LevelFile& p_file) {
        return levels().read(gametest::sourceFile(p_file.path), p_file.path).level;
    }
    // Every level file read, by level id.
    std::map<int, std::shared_ptr<game::LevelDefinition>> readAll() {
        std::map<int, std::shared_ptr<game::LevelDefinition>> read;
        for (const LevelFile& file : levelFiles()) read[file.id] = this->read(file);
        return read;
    }
};

TEST_F(LevelFilesTest, EveryLevelFileKeepsTheRulesForLevels) {
    ASSERT_FALSE(levelFiles().empty());
    for (const LevelFile& file : levelFiles()) EXPECT_EQ(faults(file), std::vector<std::string>{}) << file.path;
}

// Whatever the boxes hold, the first wins of the tutorial's levels pay for the
// first training, which the tutorial then shows.
TEST_F(LevelFilesTest, TheFirstWinsPayForTheFirstTraining) {
    constexpr int TUTORIAL_LEVELS = 7;
    constexpr int TRAINING_TABLE = 1;
    int gems = 0;
    for (const LevelFile& file : levelFiles()) {
        if (file.id <= TUTORIAL_LEVELS) gems += report::NonPayingPlayer::guaranteedGems(*read(file));
    }
    const auto table = definitions->boostUpgradesDefinitions()->get(TRAINING_TABLE);
    ASSERT_TRUE(table);
    ASSERT_NE(table->getLevelByID(2), nullptr);
    EXPECT_GE(gems, table->getLevelByID(2)->gems);

    // The report's player has had it by level 8; a doctor whose boost slots
    // are all shut (the third opens at level 10) is not trained yet.
    std::map<int, std::shared_ptr<game::LevelDefinition>> read = readAll();
    report::NonPayingPlayer player(*definitions, read);
    player.walk(TUTORIAL_LEVELS + 1, 1);
    const report::NonPayingPlayer::Standing& before = player.before(TUTORIAL_LEVELS + 1);
    EXPECT_GE(before.trainings, 1);
    EXPECT_EQ(before.doctorLevels.at(2), 1);
}

// Each level is won once from its recorded seed, played as the level report
// plays it, with the strength a player who never pays has by then: a change
// of balance or of play shows here.
TEST_F(LevelFilesTest, EveryLevelIsWonFromItsRecordedSeed) {
    std::map<int, std::shared_ptr<game::LevelDefinition>> read = readAll();
    report::NonPayingPlayer player(*definitions, read);
    player.walk(read.rbegin()->first, 1);
    // The graphics logic runs and nothing is drawn; the tutorial holds no board.
    core::Switches::isGRAPHIC_ON = true;
    core::Switches::isSOLVER = true;
    report::LevelPlayer levelPlayer(*definitions, *progress);
    for (const LevelFile& file : levelFiles()) {
        ASSERT_TRUE(read[file.id]) << file.path;
        player.apply(*progress, file.id);
        const auto recorded = recordedSeeds().find(file.id);
        const std::uint64_t seed = recorded != recordedSeeds().end() ? recorded->second : 1;
        EXPECT_EQ(levelPlayer.play(read[file.id], seed).result, "win") << file.path << " seed " << seed;
    }
    core::Switches::isGRAPHIC_ON = false;
}

// Seeds on which the report's player once waited for ever on an open board: a
// shuffle's swap still moving the tiles it pressed (27), a boost recolouring
// the rest of its chain as it joined (46, 85), or before the chain's third tile
// on the board's only chain (72). Each level plays to its end.
TEST_F(LevelFilesTest, AnOpenBoardAlwaysTakesTheReportsNextMove) {
    std::map<int, std::shared_ptr<game::LevelDefinition>> read = readAll();
    report::NonPayingPlayer player(*definitions, read);
    player.walk(read.rbegin()->first, 1);
    core::Switches::isGRAPHIC_ON = true;
    core::Switches::isSOLVER = true;
    report::LevelPlayer levelPlayer(*definitions, *progress);
    for (const auto& [level, seed] : {std::pair<int, std::uint64_t>{27, 4}, {46, 46}, {72, 25}, {85, 17}}) {
        ASSERT_TRUE(read[level]) << level;
        player.apply(*progress, level);
        // Played out: neither waiting for ever nor giving the board up as stuck.
        const std::string result = levelPlayer.play(read[level], seed).result;
        EXPECT_TRUE(result == "win" || result == "fail") << "level " << level << " seed " << seed << ": " << result;
    }
    core::Switches::isGRAPHIC_ON = false;
}

}  // namespace
}  // namespace partstest
