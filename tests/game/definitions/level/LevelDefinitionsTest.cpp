/*
 * Exercises the level catalogue end to end: it asks for levels by number, answers the requests
 * with real or altered files, and checks what is cached, signalled or refused. The fixture turns
 * the loaded and failed signals into two lists, so a test asks, lets frames run and then reads the
 * lists. Reader rules are tested more directly by passing XML text to read(), which hands back
 * either a level or a fault text. The definitions have to be loaded before a level is asked for or
 * read, because levels refer to pawns, obstacles, boosts and germs by id.
 */
#include "game/definitions/level/LevelDefinitions.h"

#include <gtest/gtest.h>

#include "core/Switches.h"
#include "game/progress/GameDataFixture.h"

namespace {

using game::LevelDefinition;

// Records every answer of the catalogue, so that a test can count deliveries as well as inspect
// them. The counts matter: a level delivered twice, or both loaded and failed, would show up in
// the list sizes.
class LevelDefinitionsTest : public gametest::GameDataFixture {
protected:
    // Asks for a level of disease 1 and lets the loader answer.
    void ask(int p_level) {
        // Both handlers are added again on each call. Tests that ask repeatedly still expect one
        // delivery per ask, so they rely on a repeated registration not doubling the answers.
        levels().signalOnDefinitionLoaded.add(this, &LevelDefinitionsTest::onLoaded);
        levels().signalOnDefinitionFailed.add(this, &LevelDefinitionsTest::onFailed);
        levels().getLevelDefinition(1, p_level);
        // A level that has to be fetched is answered only as frames pass; without this the lists
        // would still be empty when the test reads them.
        frames();
    }
    void onLoaded(std::shared_ptr<LevelDefinition> p_level) { loaded.push_back(std::move(p_level)); }
    void onFailed(int p_level, std::string p_message) { failures.emplace_back(p_level, std::move(p_message)); }

    // Sharing ownership keeps a delivered level alive for the whole test, so references taken from
    // the list's levels stay valid after later asks.
    std::vector<std::shared_ptr<LevelDefinition>> loaded;
    std::vector<std::pair<int, std::string>> failures;
};

TEST_F(LevelDefinitionsTest, TheFirstLevelsLoadFromTheirFilesAndAreCached) {
    serveRealLevels();
    loadDefinitions();
    ask(1);
    // Has to stop the test on failure, since the first element is dereferenced just below.
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_NE(sent().back().url.find("http://defs.test/levels/001/level_001_001.xml"), std::string::npos);
    const LevelDefinition& level = *loaded[0];
    EXPECT_EQ(level.id_def(), 1);
    EXPECT_EQ(level.diseaseDefinition()->id_def(), 1);
    EXPECT_EQ(level.energy(), 1);
    EXPECT_EQ(level.army().size(), 5u);
    EXPECT_EQ(level.inputs().size(), 7u);
    EXPECT_EQ(level.min_weak(), 3);
    // The tutorial's first chain lies along row 3.
    for (int c = 2; c <= 4; ++c) EXPECT_EQ(level.grid()[3][static_cast<std::size_t>(c)], "5");
    EXPECT_EQ(level.generateForMove(3, 0, 5), 5);
    ASSERT_EQ(level.conditions().size(), 1u);
    EXPECT_EQ(level.conditions()[0]->title(), "main17");
    EXPECT_TRUE(level.conditions()[0]->hasGroup(2));
    EXPECT_FALSE(level.conditions()[0]->hasGroup(3));
    EXPECT_EQ(level.win_boxes().size(), 6u);
    EXPECT_EQ(level.win_boxes_cnt(), 1);
    EXPECT_EQ(level.fail_boxes()[0]->type, "lost");
    EXPECT_EQ(level.getTotalHP(), 65);

    // The count is taken before the second ask, which also runs frames. An unchanged count
    // afterwards therefore proves that no request went out, neither at once nor later.
    const std::size_t requests = sent().size();
    ask(1);
    EXPECT_EQ(loaded.size(), 2u) << "a cached level is signalled within the call";
    EXPECT_EQ(sent().size(), requests);
    // Looking up a level that was never asked for gives null and does not start a load.
    EXPECT_EQ(levels().getDefinition(2), nullptr);

    ask(3);
    const auto third = levels().getLoadedDefinition(3);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->groups().size(), 2u);
    // One goal can cover several waves: both wave ids are kept, in file order.
    EXPECT_EQ(third->conditions()[0]->id_groups, (std::vector<int>{2, 3}));
}

TEST_F(LevelDefinitionsTest, MovesGrowForAPlayerWhoKeepsFailingALevelNeverWon) {
    serveRealLevels();
    loadDefinitions();
    ask(1);
    // at() throws if nothing was loaded, so a failed load ends the test here instead of reading
    // past an empty list.
    const LevelDefinition& level = *loaded.at(0);
    struct Case {
        int wins, failures, bonus;
    };
    // The base is the 20 moves of the level's file. With no wins the bonus starts at the fifth
    // failure and reaches 2 at the ninth, so 0 wins and 9 failures give 22 moves. A single win
    // cancels it: 1 win and 20 failures give 20.
    for (const Case& c :
         {Case{0, 4, 0}, Case{0, 5, 1}, Case{0, 8, 1}, Case{0, 9, 2}, Case{0, 12, 3}, Case{0, 15, 4}, Case{1, 20, 0}}) {
        EXPECT_EQ(level.getMoves(c.wins, c.failures), 20 + c.bonus) << c.wins << " wins, " << c.failures;
    }
}

// A small level that shows the reader's rules one by one.
constexpr const char* RULES_LEVEL = R"(<level id="8" disease="1">
  <moves>25</moves>
  <groups>
    <group id="2" health="500"><enemies><enemy id="1" health="100">
      <formations><formation type="basic" id_pawn="1" cnt="1" rotation="5" fixed="1"/></formations>
      <rewards><reward id_reward="2" cnt="1"/></rewards>
    </enemy></enemies></group>
    <group id="3" health="70" max_health="90"><rewards><reward id_reward="2" cnt="4"/></rewards></group>
  </groups>
  <enemies><enemy id="2" group="5" health="30"/><enemy id="3" health="10"/></enemies>
  <army><unit id_pawn="5" probability="10"/><unit id_pawn="6" probability="20"/></army>
  <generate><move id="1"><tile r="0" c="0" id_pawn="1"/><tile r="6" c="6" id_pawn="0"/></move>
            <move id="2"><tile r="0" c="1" id_pawn="1"/></move></generate>
  <obstacles>
    <obstacle r="1" c="1" id_obstacle="1" level="2" side="right"/>
    <obstacle r="1" c="1" id_obstacle="1" level="3" side="left"/>
    <obstacle r="1" c="1" id_obstacle="3" level="2"><rewards><reward id_reward="2" cnt="3"/></rewards></obstacle>
    <obstacle r="2" c="2" id_obstacle="16" level="1"><rewards><reward id_reward="7" cnt="5"/></rewards></obstacle>
    <obstacle r="3" c="3" id_obstacle="" level="1"/>
    <obstacle r="4" c="4" id_obstacle="4" level="-1"/>
  </obstacles>
  <boosts><boost r="0" c="3" id_boost="1" boost_grade="9"/><boost r="0" c="4" id_boost="2"/></boosts>
  <orders><order type="sneeze" r="5" c="5" id_obstacle="19" moves="5"/><order type="recolor" r="5" c="4" id_obstacle="15"/>
          <order type="mud" r="5" c="3" id_obstacle="16" level="2"/></orders>
  <conditions><condition type="kill" count="2" id_group=",5,6,7" icon="57"/>
              <condition type="collect" id_pawn="1" count="3"/><condition type="collect" id_pawn="5" count="9"/>
              <condition type="mud" count="4" title="ignored"/></conditions>
  <win><boxes cnt="1"><box id_box="1"/><box id_box="999"/></boxes></win>
</level>)";

TEST_F(LevelDefinitionsTest, TheReaderFollowsTheFileRules) {
    loadDefinitions();
    // read() works on the text alone, without a request; its second argument is only a name for
    // the source.
    const auto result = levels().read(RULES_LEVEL, "rules");
    ASSERT_TRUE(result.level) << result.fault;
    const LevelDefinition& level = *result.level;
    // The text states no difficulty, so this is the value a level gets without one.
    EXPECT_EQ(level.difficulty(), 0.5);
    // Waves: an enemy's health joins its wave; unknown waves are made in meeting order.
    ASSERT_EQ(level.groups().size(), 4u);
    // The wave's own 500 plus its enemy's 100. As no max_health is given, the maximum follows the
    // sum; wave 3 below gives 90 and keeps it although its health is 70.
    EXPECT_EQ(level.groups()[0]->health, 600);
    EXPECT_EQ(level.groups()[0]->max_health, 600);
    EXPECT_EQ(level.groups()[0]->rewards.size(), 1u) << "an enemy's rewards go to its wave";
    EXPECT_EQ(level.groups()[1]->max_health, 90);
    // idOrder counts from 1. The waves are met in the order 2, 3, 5, 1, so wave 5 sits at index 2
    // and has order 3.
    EXPECT_EQ(level.getGroupByID(5)->idOrder, 3);
    EXPECT_EQ(level.getGroupByID(1)->health, 10) << "an enemy under the root joins wave 1";
    // The file's whole number is scaled down by 10,000 and its sign turned: 5 becomes -0.0005.
    EXPECT_DOUBLE_EQ(level.groups()[0]->enemies()[0]->basic_formation->rotation, -0.0005);
    // Adds up the waves' rewards of this id: 1 from the enemy in wave 2 and 4 from wave 3. The 3
    // lying in the obstacle at (1, 1) are not part of it.
    EXPECT_EQ(level.getNumberOfResourcesEnemy(2), 5);
    // Matches the two generated tiles with pawn 1, one in each move.
    EXPECT_EQ(level.getNumberOfResources(1), 2);
    EXPECT_EQ(level.grid()[6][6], "0");
    // A cell that no tile names reads "r", unlike (6, 6), whose tile explicitly says 0.
    EXPECT_EQ(level.grid()[1][1], "r");
    // Cells: walls by side, the cell obstacle, rewards adding up.
    const auto& cell = level.obstacles()[1][1];
    ASSERT_TRUE(cell);
    // Three obstacle entries share this cell and each fills its own slot: the right wall has level
    // 2, the wall marked left is found in bottomLevel with 3, and the entry without a side becomes
    // the box with level 2.
    EXPECT_EQ(cell->rightPower(), 2);
    EXPECT_EQ(cell->bottomLevel, 3);
    EXPECT_EQ(cell->boxPower(), 2);
    // The highest level of this cell is 3, so level 5 has no power and gives -1. In the other
    // direction, powers just outside the range, 0 and 4, fall back to level 1.
    EXPECT_EQ(cell->getBoxPowerByLevel(5), -1);
    EXPECT_EQ(cell->getBoxLevelByPower(2), 2);
    EXPECT_EQ(cell->getBoxLevelByPower(0), 1);
    EXPECT_EQ(cell->getBoxLevelByPower(4), 1);
    EXPECT_EQ(cell->getMaxLevel(), 3);
    EXPECT_EQ(cell->rewards.size(), 1u);
    const auto& mud = level.obstacles()[2][2];
    ASSERT_TRUE(mud) << "a kind that is no slot still makes the cell";
    EXPECT_EQ(mud->boxPower(), 0);
    EXPECT_EQ(mud->rewards.size(), 1u);
    // An entry with a blank obstacle id makes no cell at all, whereas a level of -1 at (4, 4) is
    // accepted and kept as it stands.
    EXPECT_FALSE(level.obstacles()[3][3]);
    EXPECT_EQ(level.obstacles()[4][4]->boxPower(), -1);
    // Placed boosts: capped at the type's highest grade; none given reads 1.
    ASSERT_EQ(level.boosts().size(), 2u);
    EXPECT_EQ(level.boosts()[0]->level(), level.boosts()[0]->boostDefinition()->maxLevel());
    EXPECT_EQ(level.boosts()[1]->level(), 1);
    // Placed orders: a sneeze always lasts 3; types the level cannot place are skipped.
    ASSERT_EQ(level.sneeze().size(), 1u);
    EXPECT_EQ(level.sneeze()[0]->moves, 3);
    EXPECT_EQ(level.mud()[0]->level, 2);
    EXPECT_EQ(level.massRecolor().size(), 0u);
    // Goals.
    ASSERT_EQ(level.conditions().size(), 4u);
    // The list starts with a comma, and the empty piece before it reads as 0 instead of being
    // dropped.
    EXPECT_EQ(level.conditions()[0]->id_groups, (std::vector<int>{0, 5, 6, 7}));
    EXPECT_EQ(level.conditions()[0]->icon_file(), "Gr_Ui_Goal_Germ_Boss_1.png");
    // Titles come from the goal's type and, for collecting, from the pawn: pawns 1 and 5 get
    // different ones. The title written in the file for the mud goal has no effect.
    EXPECT_EQ(level.conditions()[1]->title(), "main14");
    EXPECT_EQ(level.conditions()[2]->title(), "main10");
    EXPECT_EQ(level.conditions()[3]->title(), "main206");
    EXPECT_EQ(level.conditions()[3]->index, 3);
    // Box 999 is unknown and is left out without refusing the level, unlike an unknown pawn or
    // placed boost.
    EXPECT_EQ(level.win_boxes().size(), 1u);
    EXPECT_EQ(level.win_boxes_cnt(), 1);

    // A running level edits its own copy of the cells, never the catalogue's.
    LevelDefinition running(level);
    running.obstacles()[1][1]->boxLevel = 0;
    EXPECT_EQ(level.obstacles()[1][1]->boxPower(), 2);
    EXPECT_EQ(running.obstacles()[1][1]->boxPower(), 0);
}

// Only the obstacle kind is set on the cell, so the answer depends on that kind and the level
// passed in, not on any level stored in the cell.
TEST_F(LevelDefinitionsTest, MudLevelsSayWhetherTheyAct) {
    loadDefinitions();
    game::LevelObstacleDefinition cell;
    cell.boxDefinition = definitions->obstacleDefinitions()->get(16);
    EXPECT_TRUE(cell.getActiveByLevel(1));
    EXPECT_TRUE(cell.getActiveByLevel(2));
    for (const int level : {0, 3, 4, 5}) EXPECT_FALSE(cell.getActiveByLevel(level)) << level;
}

// The first level's real file with one change: what it is, and what the refusal must say.
struct BadLevel {
    const char* from;
    // Text put in place of the first match; an empty one deletes the match.
    const char* to;
    const char* fault;
};

TEST_F(LevelDefinitionsTest, ABadLevelFileIsRefusedNamingTheFileAndTheFault) {
    const std::string good = gametest::sourceFile("content/levels/001/level_001_001.xml");
    // Rows that match the army tag put a new section in front of it and keep the tag. Without a
    // moves element the value in the message is empty, hence its two spaces. In the last row
    // neither health breaks the limit alone: 65 + 999990 = 1000055, which is above 1000000.
    const std::vector<BadLevel> cases = {
        {"<level id=\"1\"", "<level id=\"1\" <<", "does not parse"},
        {"<input r=\"0\" c=\"6\"/>", "<input r=\"0\" c=\"7\"/>", "entry cell at (0, 7) lies outside"},
        {"<tile r=\"3\" c=\"3\" id_pawn=\"5\"/>", "<tile r=\"3\" c=\"3\" id_pawn=\"77\"/>", "names no pawn 77"},
        {"<army>", "<boosts><boost r=\"1\" c=\"1\" id_boost=\"99\"/></boosts><army>", "placed boost names no boost"},
        {"<army>", "<orders><order type=\"mud\" r=\"1\" c=\"1\" id_obstacle=\"0\"/></orders><army>",
         "placed mud order names no obstacle kind"},
        {"<army>",
         "<portals><portal r1=\"6\" c1=\"0\" r2=\"0\" c2=\"0\" id_obstacle1=\"17\" "
         "id_obstacle2=\"95\"/></portals><army>",
         "portal names no obstacle kind 95"},
        {"id_pawn=\"1\" x=\"160\"", "id_pawn=\"40\" x=\"160\"", "names no germ 40"},
        {"<condition type=\"kill\" count=\"1\"", "<condition type=\"collect\" id_pawn=\"0\" count=\"1\"",
         "collect goal names no pawn"},
        // Values the game cannot play to an end: no moves, more than the moves
        // button shows, health that no chains within them could deal.
        {"<moves>20</moves>", "", "moves  lie outside 1 to 999"},
        {"<moves>20</moves>", "<moves>1000</moves>", "moves 1000 lie outside 1 to 999"},
        {"<moves>20</moves>", "<moves>2147483647</moves>", "moves 2147483647 lie outside"},
        {"health=\"65\"", "health=\"1e308\"", "group health of 1e308 lies outside 0 to 1000000"},
        {"health=\"65\"", "health=\"-5\"", "group health of -5 lies outside"},
        {"health=\"65\"", "health=\"65\" max_health=\"nan\"", "group max_health of nan lies outside"},
        {"<enemy id=\"1\"", "<enemy id=\"1\" health=\"999990\"", "health adds up to 1000055, above 1000000"},
    };
    loadDefinitions();
    for (const BadLevel& bad : cases) {
        std::string text = good;
        const std::size_t at = text.find(bad.from);
        // If the level file changes and no longer holds this piece, the test stops here and names
        // it; otherwise replace() would throw on npos.
        ASSERT_NE(at, std::string::npos) << bad.from;
        text.replace(at, std::string(bad.from).size(), bad.to);
        // Queues one answer for the one request that follows. Each case needs a fresh request,
        // which works because a refused level is not cached.
        device.scriptedHttp().queue({200, text, {}});
        // Only failures are cleared. The loaded list is never reset, so its being empty holds for
        // all cases so far.
        failures.clear();
        ask(1);
        ASSERT_EQ(failures.size(), 1u) << bad.fault;
        EXPECT_EQ(failures[0].first, 1);
        EXPECT_NE(failures[0].second.find("levels/001/level_001_001.xml"), std::string::npos) << failures[0].second;
        EXPECT_NE(failures[0].second.find(bad.fault), std::string::npos) << failures[0].second;
        EXPECT_TRUE(loaded.empty());
        EXPECT_EQ(levels().getDefinition(1), nullptr);
    }
    // An army with no colours at all.
    std::string empty = good;
    // Cuts from the opening tag up to, but not including, the closing one and puts the opening tag
    // back, which leaves an army element with nothing in it.
    empty.replace(empty.find("<army>"), empty.find("</army>") - empty.find("<army>"), "<army>");
    EXPECT_NE(levels().read(empty, "x").fault.find("empty army"), std::string::npos);
}

TEST_F(LevelDefinitionsTest, ALevelThatCannotBeFetchedIsReportedAndTheWalkSkipsIt) {
    serveRealLevels();
    // Comes after the real levels are served, so that this answer stands in for level 4's file.
    serve(game::LevelDefinitions::levelPath(1, 4), "", 403);  // refused as a security error
    loadDefinitions();
    ask(4);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].second.find("levels/001/level_001_004.xml could not be fetched"), std::string::npos);

    int walked = 0;
    levels().signalAllLoaded()->add(this, [&walked] { ++walked; });
    levels().loadAll();
    // Called directly instead of through ask(): the handlers are still registered from the ask for
    // level 4, and the frames are run below together with the walk.
    levels().getLevelDefinition(1, 2);  // asked while the walk runs: served between its files
    frames(400);
    // Only the level asked for by number reaches the handler; those the walk loads by itself are
    // not signalled one by one.
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->id_def(), 2);
    // The end of the walk is signalled once, even though some files could not be had.
    EXPECT_EQ(walked, 1);
    EXPECT_EQ(levels().definitions().size(), 3u);
    // The last request is for the final level of the walk, which shows that a failed file does not
    // stop it early.
    EXPECT_NE(sent().back().url.find("levels/005/level_005_120.xml"), std::string::npos);
}

TEST_F(LevelDefinitionsTest, TheLevelHandedInAtStartIsReadOrRefused) {
    // Has to be set before the definitions load, since that is when the start level is read.
    core::Switches::LEVEL_DATA = gametest::sourceFile("content/levels/001/level_001_002.xml");
    loadDefinitions();
    ASSERT_TRUE(levels().loaded_level());
    EXPECT_EQ(levels().loaded_level()->id_def(), 2);
    EXPECT_TRUE(core::Switches::isEditor);
    EXPECT_EQ(levels().getDefinition(2), nullptr) << "the start level stays out of the cache";

    definitions->destroy();
    // The flag is static and still true from the first half. Without the reset the last check on
    // it could not tell a refused level from an accepted one.
    core::Switches::isEditor = false;
    core::Switches::LEVEL_DATA = "not a level";
    loadDefinitions();
    EXPECT_FALSE(levels().loaded_level());
    EXPECT_FALSE(core::Switches::isEditor);
    EXPECT_TRUE(logged("refused the start level (LEVEL): not a level file"));
}

}  // namespace
