// An enemy's orders and formations read from level elements, each kind fixing
// the values its element may not change.
#include <gtest/gtest.h>

#include "DefinitionsFixture.h"
#include "game/definitions/PawnDefinitions.h"
#include "game/definitions/enemy/EnemyDefinition.h"
#include "game/definitions/enemy/EnemyGroupDefinition.h"
#include "game/definitions/obstacle/ObstacleDefinitions.h"

namespace {

using EnemyOrdersTest = gametest::DefinitionsFixture;

// Expected values of one order after reading, in the column order used by the table below.
struct Read {
    int id_obstacle, level, moves;
};

// The elements carry values that their kind must either overrule or keep, so a value merely copied
// from the element fails the table.
TEST_F(EnemyOrdersTest, EachKindCorrectsItsOwnValues) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<enemy>
        <order type="obstacle" move="2" repeat="3" max="4" id_obstacle="5" level="0" moves="7"/>
        <order type="recolor" id_obstacle="9" level="4" moves="6"/>
        <order type="stop" id_obstacle="14" level="0" moves="-1"/>
        <order type="massrecolor" id_obstacle="15" level="-2" moves="-1"/>
        <order type="worm" id_obstacle="13" level="0"/>
        <order type="egg" id_obstacle="11" moves="0" health="40" cnt="3" batch="2" pause="5"/>
        <order type="food" id_obstacle="12" moves="-3" level="6"/>
        <order type="mud" id_obstacle="21" level="-4"/>
        <order type="sneeze" id_obstacle="19" level="3" moves="9"/>
        <order type="masssneeze" id_obstacle="20"/>
        <order type="dance" id_obstacle="1"/>
      </enemy>)"));
    game::ObstacleDefinitions obstacles;
    game::EnemyDefinition enemy;
    // addOrder files each element by its type into a list of its own. The last element's type
    // belongs to none of the lists checked below and must not disturb the reading. The obstacle
    // catalogue is empty, so ids stay plain numbers here.
    for (const pugi::xml_node order : document.child("enemy").children("order")) enemy.addOrder(order, obstacles);

    // The pointers belong to the enemy's lists, which must not change while the table is in use.
    // Corrections to follow: food has moves -3 and level 6 and reads 1 and 1, sneeze has level 3
    // and moves 9 and reads 1 and 3, mud has level -4 and reads 1. Only some kinds keep a negative
    // level, as massrecolor keeps -2. A kind filed in the wrong list makes at(0) throw.
    const std::vector<std::pair<const game::EnemyOrderDefinition*, Read>> cases = {
        {enemy.obstacles.at(0).get(), {5, 0, 0}},       // a level of 0 stays 0
        {enemy.recolors.at(0).get(), {0, 0, 0}},        // places nothing
        {enemy.stops.at(0).get(), {14, 1, -1}},         // 0 becomes 1, the countdown stays
        {enemy.massRecolor.at(0).get(), {15, -2, -1}},  // a negative level stays
        {enemy.worms.at(0).get(), {13, 1, 0}},         {enemy.egg.at(0).get(), {11, 1, 1}},
        {enemy.food.at(0).get(), {12, 1, 1}},          {enemy.mud.at(0).get(), {21, 1, 0}},
        {enemy.sneeze.at(0).get(), {19, 1, 3}},  // whatever the element says
        {enemy.massSneeze.at(0).get(), {20, 1, 3}}};
    for (const auto& [record, expected] : cases) {
        EXPECT_EQ(record->id_obstacle(), expected.id_obstacle) << record->order();
        EXPECT_EQ(record->level(), expected.level) << record->order();
        EXPECT_EQ(record->moves(), expected.moves) << record->order();
        // Compared with order() instead of a table column, so for all ten records the flag and the
        // order have to agree.
        EXPECT_EQ(record->showSleepAnimation(), record->order() == "sleep");
        EXPECT_EQ(record->recolor(), record->order() == "recolor");
    }
    // The counted type is neither the element's type nor the order: an "obstacle" element counts
    // as "jail", and a recolor, which places nothing, counts as empty text.
    EXPECT_EQ(enemy.obstacles[0]->countedType(), "jail");
    EXPECT_EQ(enemy.egg[0]->countedType(), "egg");
    EXPECT_EQ(enemy.recolors[0]->countedType(), "");
    // The order's name can differ from the type in the file: "egg" is carried out as
    // "regeneration".
    EXPECT_EQ(enemy.egg[0]->order(), "regeneration");
    EXPECT_EQ(enemy.egg[0]->health, 40);
    EXPECT_EQ(enemy.egg[0]->batchPause, 5);
    // Without level_edge the level is 1, and without id_obstacle_edge there is no wall record, so
    // users of a worm must allow for null.
    EXPECT_EQ(enemy.worms[0]->level_edge, 1);
    EXPECT_EQ(enemy.worms[0]->obstacle_edge_definition, nullptr);

    // Fires on its turn, then every `repeat` turns.
    const auto& sleep = *enemy.obstacles[0];
    // With move 2 and repeat 3 the order fires on turns 2, 5 and 8. Turn 1 lies before the first
    // firing and turn 4 between two of them.
    EXPECT_FALSE(sleep.firesAt(1));
    EXPECT_TRUE(sleep.firesAt(2));
    EXPECT_FALSE(sleep.firesAt(4));
    EXPECT_TRUE(sleep.firesAt(5));
    EXPECT_TRUE(sleep.firesAt(8));
}

TEST_F(EnemyOrdersTest, AWormFindsItsWallKind) {
    pugi::xml_document obstacleDocument;
    ASSERT_TRUE(obstacleDocument.load_string(
        R"(<config><obstacles><obstacle id="6"><type>edge</type></obstacle></obstacles></config>)"));
    game::AssetDefinitions assets;
    game::ObstacleDefinitions obstacles;
    // The catalogue has to be filled before addWorm, which looks the wall kind up in it by id 6.
    obstacles.init(obstacleDocument.document_element(), assets);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<order type="worm" id_obstacle="13" id_obstacle_edge="6" level_edge="2"/>)"));
    game::EnemyDefinition enemy;
    enemy.addWorm(document.child("order"), obstacles);
    EXPECT_EQ(enemy.worms[0]->obstacle_edge_definition->type, "edge");
    EXPECT_EQ(enemy.worms[0]->level_edge, 2);
}

TEST_F(EnemyOrdersTest, FormationsFillTheirSlots) {
    auto pawn = std::make_shared<game::PawnDefinition>();
    game::EnemyDefinition enemy;
    // An empty type means "basic", so this call and the next compete for the same slot. Of the
    // positional arguments, 5 is the count, 2 the maximum, "5,7" the resistances and 1500 the unit
    // rotation.
    enemy.addFormation("", 160, 0, 0, 5, 2, 10, 30, "5,7", true, -0.0005, 0, 0, 1500, pawn);
    enemy.addFormation("basic", 100, 0, 0, 3, 8, 0, 0, "", false, 0, 0, 0, 0, pawn);
    // A transform formation may come without a pawn; the slot is filled all the same.
    enemy.addFormation("transform", 160, 20, 0, 1, 0, 0, 0, "", false, 0, 40, 90, 0, nullptr);
    enemy.addFormation("shield", 160, 0, 0, 1, 0, 0, 0, "", false, 0, 0, 0, 0, pawn);
    ASSERT_NE(enemy.basic_formation, nullptr);
    EXPECT_EQ(enemy.basic_formation->x, 100);  // the second basic formation wins
    EXPECT_EQ(enemy.basic_formation->max_cnt, 8);
    EXPECT_EQ(enemy.transform_formation->rotation_radius, 40);
    EXPECT_EQ(enemy.transform_formation->pawnDefinition, nullptr);
    EXPECT_EQ(enemy.shield->type, "shield");

    // A fresh enemy, because the slot of the one above was overwritten by its second basic
    // formation.
    game::EnemyDefinition first;
    first.addFormation("", 160, 0, 0, 5, 2, 10, 30, "5,7", true, -0.0005, 0, 0, 1500, pawn);
    const auto& formation = *first.basic_formation;
    EXPECT_EQ(formation.type, "basic");
    // The maximum is never below the count: 2 is raised to the count of 5 here, while the 8 given
    // with a count of 3 above stays.
    EXPECT_EQ(formation.max_cnt, 5);
    // The argument is divided by 1000, so 1500 becomes 1.5, which a double holds exactly.
    EXPECT_EQ(formation.unit_rotation, 1.5);
    // "5,7" is a list of single ids and not a range, which is why 6 is not resistant.
    EXPECT_TRUE(formation.isResistant(7));
    EXPECT_FALSE(formation.isResistant(6));

    // As a level file writes them.
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<enemy>
        <formation type="basic" x="160" y="-20" cnt="3" id_pawn="2" rotation="5" fixed="1" unit_rotation="1500"/>
        <formation type="transform" id_pawn="9" fixed="true"/></enemy>)"));
    pugi::xml_document pawnDocument;
    ASSERT_TRUE(pawnDocument.load_string(R"(<config><actors><actor id="2"/></actors></config>)"));
    game::RewardDefinitions rewards;
    game::BoxDefinitions boxes;
    game::AssetDefinitions assets;
    game::PawnDefinitions germs;
    // The pawn catalogue must be read before the formations, since addFormation resolves id_pawn
    // in it. Empty reward, box and asset catalogues are enough for this bare actor.
    germs.init(pawnDocument.document_element(), rewards, boxes, assets, game::PawnDefinitions::TYPE_ENEMY);
    game::EnemyDefinition read;
    for (const pugi::xml_node node : document.child("enemy").children("formation")) read.addFormation(node, germs);
    // In a file the rotation has the opposite sign and is ten thousand times larger: 5 becomes
    // -0.0005. The direct call above takes the final value.
    EXPECT_EQ(read.basic_formation->rotation, -0.0005);
    EXPECT_EQ(read.basic_formation->y, -20);
    EXPECT_TRUE(read.basic_formation->fixed);
    // Compares pointers: the formation refers to the catalogue's own record, not to a copy.
    EXPECT_EQ(read.basic_formation->pawnDefinition, germs.getDefinition(2));
    EXPECT_EQ(read.basic_formation->unit_rotation, 1.5);
    EXPECT_EQ(read.transform_formation->rotation, 0);
    EXPECT_FALSE(read.transform_formation->fixed);  // only "1" fixes a formation
    // Pawn 9 is not in the catalogue, so the formation is kept with a null pawn.
    EXPECT_EQ(read.transform_formation->pawnDefinition, nullptr);

    game::EnemyGroupDefinition wave;
    // The enemy's contents move into the group here, and first is not read again.
    wave.addEnemy(std::make_shared<game::EnemyDefinition>(std::move(first)));
    wave.destroy();
    EXPECT_TRUE(wave.enemies().empty());
}

}  // namespace
