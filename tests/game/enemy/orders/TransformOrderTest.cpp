// Food: each acting enemy turn it jumps to another tile and eats its item;
// when its countdown runs out it flies to the wave's transforming enemy.
#include <gtest/gtest.h>

#include "OrdersFixture.h"
#include "game/definitions/enemy/EnemyFoodDefinition.h"
#include "game/enemy/orders/EnemyJump.h"
#include "game/enemy/orders/EnemyOrderTransform.h"

namespace {

using game::EnemyJump;

// Drives the transform order directly through processGrid(), whose return value is the delay
// handed to the next kind of order. The tests hold on to the food's tile while it changes cells,
// and they check the eater through the factory's transformed list and a listener on the signal.
// Drawn tests also advance time with run() to watch the jump itself.
class TransformOrderTest : public orderstest::OrdersFixture {
protected:
    // The cast to a reference throws if the kind registered under this name is another class, so a
    // wrong setup fails at once.
    game::EnemyOrderTransform& transform() { return dynamic_cast<game::EnemyOrderTransform&>(kindOf("transform")); }
    game::GridTilePtr foodTile() {
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                if (typeAt(r, c) == "food") return grid->getObstacleTile(r, c);
            }
        }
        return nullptr;
    }
    // Counts the signal's calls; it derives from base::Object so that it can be connected as a
    // listener.
    struct Heard : base::Object {
        int foods = 0;
        void onFood(const game::EnemyFoodDefinition&, game::iEnemyOrderEnemy&) { ++foods; }
    } heard;
};

TEST_F(TransformOrderTest, FoodJumpsAndEatsUntilItsCountdownRunsOutThenTransformsItsEater) {
    start();
    orderstest::FakeEnemy& eater = factory.enemy("transform");
    transform().signalTransformFood.add(&heard, &Heard::onFood);
    place<game::EnemyFoodDefinition>(3, 3, 12, 3);
    const game::GridTilePtr food = grid->getObstacleTile(3, 3);

    for (int step = 2; step <= 3; ++step) {
        // The cell is read before the turn because the same tile object reports its new cell
        // afterwards.
        const int r = food->r();
        const int c = food->c();
        // The jump adds half a second to the delay passed in: 0.2 + 0.5 = 0.7.
        EXPECT_DOUBLE_EQ(transform().processGrid(1, step, 0.2), 0.7) << step;
        EXPECT_EQ(grid->getObstacleTile(r, c), nullptr) << step;
        EXPECT_EQ(foodTile(), food) << step;
        EXPECT_NE(std::make_pair(food->r(), food->c()), std::make_pair(r, c)) << step;
        EXPECT_EQ(food->item(), nullptr) << step;
        EXPECT_EQ(orders->number_of_actions(), 0) << step;
    }
    // From 3, two turns of jumping leave 1, so the next acting turn sends the food to its eater.
    EXPECT_EQ(food->movesToEnemyOrder(), 1);
    const int r = food->r();
    const int c = food->c();
    EXPECT_DOUBLE_EQ(transform().processGrid(1, 4, 0.2), 0.7);
    EXPECT_EQ(grid->getObstacleTile(r, c), nullptr);
    EXPECT_EQ(count("food"), 0);
    EXPECT_EQ(factory.transformed, std::vector<game::iEnemyOrderEnemy*>{&eater});
    EXPECT_EQ(heard.foods, 1);
}

TEST_F(TransformOrderTest, FoodWithoutAnEaterVanishes) {
    start();
    // With no units left there is no enemy to fly to, so the food goes without a transformation
    // and adds nothing to the delay.
    factory.enemy("transform").units = 0;
    place<game::EnemyFoodDefinition>(3, 3, 12, 1);
    EXPECT_DOUBLE_EQ(transform().processGrid(1, 2, 0), 0);
    EXPECT_EQ(count("food"), 0);
    EXPECT_TRUE(factory.transformed.empty());
}

TEST_F(TransformOrderTest, TheJumpGlidesOverHalfASecondAndEatsWhenItLands) {
    drawn();
    start();
    place<game::EnemyFoodDefinition>(3, 3, 12, 2);
    const game::GridTilePtr food = grid->getObstacleTile(3, 3);
    transform().processGrid(1, 2, 0.3);
    std::weak_ptr<game::GridTile> target;
    ASSERT_EQ(orders->number_of_actions(), 1);
    // The tile already reports its target column here, while its picture is still on the way.
    const double toX = game::Grid::cellX(food->c());
    // The jump starts after the 0.3 delay, so at 0.5 it is 0.2 seconds under way. At 0.85 it is
    // past its end at 0.8.
    run(0.5);
    EXPECT_NE(food->icon_x(), toX);
    run(0.35);
    EXPECT_DOUBLE_EQ(food->icon_x(), toX);
    EXPECT_EQ(orders->number_of_actions(), 0);
    auto* picture = dynamic_cast<gridtest::RecordingSprite*>(food->obstacle()->image());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->texture, EnemyJump::CLOSED);
}

TEST_F(TransformOrderTest, TheEaterShowsItsFramesInTheFirstHalfOfTheJump) {
    struct Case {
        double time;
        int stage;
    };
    EnemyJump steps;
    for (const Case& row : {Case{0, 1}, Case{0.01, 2}, Case{0.17, 2}, Case{0.2, 3}, Case{0.4, 4}, Case{0.5, 5}}) {
        steps.setTime(row.time);
        EXPECT_EQ(steps.stage(), row.stage) << row.time;
    }
    // A fresh jump set straight to its end must show the last stage without passing through the
    // earlier ones.
    EnemyJump jump;
    jump.setTime(1);
    EXPECT_EQ(jump.stage(), EnemyJump::LAST_STAGE);
}

TEST_F(TransformOrderTest, TheScriptedLevelAimsItsSecondGenerationsFoodAtOneCell) {
    start();
    // The fixture creates the definition as a non-const object, so writing through the cast is
    // well defined. The level id and the generation step are both set to select the scripted case.
    const_cast<game::LevelDefinition&>(level->definition()).setId_def(game::EnemyOrderTransform::TUTORIAL_LEVEL);
    turn.generateStep = game::EnemyOrderTransform::TUTORIAL_STEP;
    auto record = std::make_shared<game::EnemyFoodDefinition>();
    record->setId_obstacle(12);
    record->setMoves(1);
    factory.enemy("transform").records->food.push_back(record);
    orders->onStep(1, 0);
    run(1.5);
    EXPECT_EQ(typeAt(4, 3), "food");
    EXPECT_EQ(count("food"), 1);
}

}  // namespace
