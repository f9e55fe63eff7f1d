/*
 * Steps tweens by hand and checks the values they write, the handlers they call and the ways they
 * end. A core::Actuators set takes its steps in milliseconds, while durations and delays are in
 * seconds. A tween added to a set uses the next step only to join, so several tests open with
 * onUpdate(0). QMActuator tweens follow a base::TweenClock instead, which advances in seconds.
 * Finished tweens are freed at base::Reaper::collect(), which the tests call themselves.
 */
#include "core/tweens/Actuator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tweens/Actuators.h"
#include "core/tweens/QMActuator.h"
#include "support/FakeSprite.h"

namespace {

using base::prop;
using support::FakeSprite;

// Keeps handler calls in the order they arrive, so comparing one vector checks both what ran and
// in which order.
struct Log : base::Object {
    std::vector<std::string> events;
    void onUpdate() { events.push_back("update"); }
    void onComplete(int p_tag) { events.push_back("complete " + std::to_string(p_tag)); }
    void onSignal(core::Actuator*) { events.push_back("signal"); }
};

class ActuatorsTest : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so the end values that destroy() writes
    // still find a live sprite and log.
    ~ActuatorsTest() override {
        set.destroy();
        base::Reaper::collect();
    }
    core::Actuators set;
    FakeSprite sprite;
    Log log;
};

TEST_F(ActuatorsTest, JoinsAtTheSecondStepThenMovesLinearlyAndIsDropped) {
    set.addActuator(0.5, &sprite, {prop(&FakeSprite::x, &FakeSprite::setX, 100)})
        ->onComplete(&log, &Log::onComplete, 7);
    set.onUpdate(100);  // not counted: it only joins
    EXPECT_EQ(sprite.x(), 0);
    // Each 100 ms step is a fifth of the 0.5 s duration, so x gains 20 of its 100.
    for (double expected : {20.0, 40.0, 60.0, 80.0}) {
        set.onUpdate(100);
        EXPECT_NEAR(sprite.x(), expected, 1e-9);
    }
    EXPECT_TRUE(log.events.empty());
    // The fifth counted step reaches 500 ms: the end value, the handler and the removal from the
    // set all come in this one step.
    set.onUpdate(100);
    EXPECT_DOUBLE_EQ(sprite.x(), 100);
    EXPECT_EQ(log.events, (std::vector<std::string>{"complete 7"}));
    EXPECT_EQ(set.numActive(), 0u);
}

TEST_F(ActuatorsTest, OvershootIsCappedAndARepeatRestartsAtTheDelay) {
    set.addActuator(0.5, &sprite, {prop(&FakeSprite::x, &FakeSprite::setX, 10)})->repeat(1);
    set.onUpdate(0);
    // 700 ms overruns the 500 ms pass. The 200 ms left over are discarded; carried into the
    // repeat, they would make the next step read 6 instead of 2.
    set.onUpdate(700);
    EXPECT_DOUBLE_EQ(sprite.x(), 10);
    set.onUpdate(100);  // 0.1 s into the second pass, not 0.3
    EXPECT_NEAR(sprite.x(), 2, 1e-9);
}

TEST_F(ActuatorsTest, StartsFromTheValueAtCreationAfterItsDelay) {
    set.addActuator(1, &sprite, {prop(&FakeSprite::x, &FakeSprite::setX, 10)})->delay(2);
    set.onUpdate(0);
    // Moves the sprite after creation to tell the two possible starts apart: from 0, half of the
    // way to 10 is 5, whereas a start read after the delay would give 7.5.
    sprite.setX(5);
    set.onUpdate(1000);
    EXPECT_EQ(sprite.x(), 5);  // still waiting: nothing written
    // 2.5 s have now been counted: 2 s of delay and 0.5 s of movement.
    set.onUpdate(1500);
    EXPECT_NEAR(sprite.x(), 5, 1e-9);  // 0.5 of 0 -> 10
}

// With reflect() the single repeat runs backwards, 0 to 10 and then 10 to 0, and completion is
// reported only after that second pass.
TEST_F(ActuatorsTest, ReflectWithOneRepeatEndsAtTheStartThenHandlersThenSignal) {
    core::Actuator& tween = set.addActuator(1, &sprite, {prop(&FakeSprite::x, &FakeSprite::setX, 10)})
                                ->repeat(1)
                                .reflect()
                                .onUpdate(&log, &Log::onUpdate)
                                .onComplete(&log, &Log::onComplete, 1);
    tween.signalCompleted.add(&log, &Log::onSignal);
    set.onUpdate(0);
    set.onUpdate(1000);
    EXPECT_DOUBLE_EQ(sprite.x(), 10);
    // Leaves only what the final step reports, so the comparison below fixes the order within one
    // step.
    log.events.clear();
    set.onUpdate(1000);
    EXPECT_DOUBLE_EQ(sprite.x(), 0);
    EXPECT_EQ(log.events, (std::vector<std::string>{"update", "complete 1", "signal"}));
}

TEST_F(ActuatorsTest, StopLeavesItOrRestoresRememberedValuesOrCompletes) {
    base::Ref<core::Actuator> swing = set.addActuator(1, &sprite, {prop(&FakeSprite::x, &FakeSprite::setX, 10)});
    // Without a count the repeat goes on past the first pass, so swing is still active when it is
    // stopped below.
    swing->repeat().reflect().resetAfterStop();
    base::Ref<core::Actuator> fade = set.addActuator(1, &sprite, {prop(&FakeSprite::alpha, &FakeSprite::setAlpha, 0)});
    fade->onUpdate(&log, &Log::onUpdate).onComplete(&log, &Log::onComplete, 2);
    set.onUpdate(0);
    set.onUpdate(1000);
    set.onUpdate(500);
    EXPECT_NEAR(sprite.x(), 5, 1e-9);  // on the way back
    swing->stop(std::vector<base::ListenerKey>{core::propertyKey(&FakeSprite::alpha)});
    EXPECT_TRUE(swing->active());  // filter names nothing it moves
    swing->stop();
    EXPECT_DOUBLE_EQ(sprite.x(), 0);  // the values of resetAfterStop
    // fade already ended in the 1000 ms step, so this stop adds neither an update nor a second
    // completion to the log.
    fade->stop(true, true);
    EXPECT_DOUBLE_EQ(sprite.alpha(), 0);
    EXPECT_EQ(log.events, (std::vector<std::string>{"update", "complete 2"}));
    set.onUpdate(100);
    EXPECT_EQ(set.numActive(), 0u);
    swing->stop();  // a caller's old handle to a finished tween: harmless
    base::Reaper::collect();
    EXPECT_FALSE(swing);  // freed at the frame's end: the handle reads empty
}

// A tween without a target serves as a plain timer. The 1000 ms joining step is not counted
// against its 0.25 s; the later 200 and 50 ms are.
TEST_F(ActuatorsTest, TimerCountsFromItsJoinAndStoppedPendingTweenNeverJoins) {
    set.addActuator(0.25)->onComplete(&log, &Log::onComplete, 3);
    set.addActuator(1, &sprite, {prop(&FakeSprite::x, &FakeSprite::setX, 10)})->stop();
    set.onUpdate(1000);  // joins; the stopped one is dropped
    EXPECT_EQ(set.numActive(), 1u);
    set.onUpdate(200);
    EXPECT_TRUE(log.events.empty());
    set.onUpdate(50);
    EXPECT_EQ(log.events, (std::vector<std::string>{"complete 3"}));
    EXPECT_EQ(sprite.x(), 0);
}

TEST_F(ActuatorsTest, DestroyJumpsToEndValuesSilentlyAndStopAllLeavesThem) {
    set.addActuator(1, &sprite, {prop(&FakeSprite::x, &FakeSprite::setX, 10)})->onComplete(&log, &Log::onComplete, 4);
    set.addActuator(1, &sprite, {prop(&FakeSprite::alpha, &FakeSprite::setAlpha, 0)})->resetAfterStop();
    set.onUpdate(0);
    set.onUpdate(500);
    // Both tweens are halfway. x stays at 5, while alpha returns to 1 because only its tween asked
    // for resetAfterStop().
    set.stopAll();
    EXPECT_NEAR(sprite.x(), 5, 1e-9);
    EXPECT_DOUBLE_EQ(sprite.alpha(), 1);  // remembered, so put back

    // This tween starts from 5 and has not joined yet, but destroy() still takes it to 10. The log
    // stays empty, so neither stopAll() nor destroy() calls the completion handlers.
    set.addActuator(1, &sprite, {prop(&FakeSprite::x, &FakeSprite::setX, 10)})->onComplete(&log, &Log::onComplete, 5);
    set.destroy();
    EXPECT_DOUBLE_EQ(sprite.x(), 10);
    EXPECT_TRUE(log.events.empty());
    set.onUpdate(100);  // a destroyed set does nothing
}

// Owns the set whose tweens call it back, so a completion handler can destroy that set during its
// step.
struct Owner : base::Object {
    base::Owned<core::Actuators> set = base::makeOwned<core::Actuators>();
    FakeSprite sprite;
    int completions = 0;
    void onDone() {
        ++completions;
        set = nullptr;  // destroys the set from inside its own step
    }
};

TEST(ActuatorsLifetime, HandlerDestroyingItsSetEndsTheWalkAndTargetsMayGoFirst) {
    Owner owner;
    owner.set->addActuator(0, &owner.sprite, {prop(&FakeSprite::x, &FakeSprite::setX, 1)})
        ->onComplete(&owner, &Owner::onDone);
    owner.set->addActuator(0, &owner.sprite, {prop(&FakeSprite::x, &FakeSprite::setX, 2)})
        ->onComplete(&owner, &Owner::onDone);
    // owner.set becomes null during the second step, so the step is made through a pointer taken
    // beforehand.
    core::Actuators* set = owner.set.get();
    set->onUpdate(0);
    set->onUpdate(0);
    // Both tweens have zero duration and are due in the same step. The first handler destroys the
    // set, so the second never runs; otherwise the count would be 2.
    EXPECT_EQ(owner.completions, 1);

    core::Actuators other;
    auto target = base::makeOwned<FakeSprite>();
    other.addActuator(1, target.get(), {prop(&FakeSprite::x, &FakeSprite::setX, 10)});
    other.onUpdate(0);
    target = nullptr;
    // Collecting here makes sure the target is really gone before the tween's next step and before
    // destroy(), which would otherwise write the end value.
    base::Reaper::collect();
    other.onUpdate(500);  // writes nothing into the freed target
    other.destroy();
    base::Reaper::collect();
}

TEST(Actuator, UpdateChangeRetargetsTheFirstRecord) {
    core::Actuators set;
    FakeSprite sprite;
    base::Ref<core::Actuator> tween = set.addActuator(1, &sprite, {prop(&FakeSprite::x, &FakeSprite::setX, 10)});
    // Changes the end from 10 to 20 before the tween joins, so halfway x is 10 rather than 5.
    tween->updateChange(core::propertyKey(&FakeSprite::x), 20);
    set.onUpdate(0);
    set.onUpdate(500);
    EXPECT_NEAR(sprite.x(), 10, 1e-9);
    set.destroy();
    base::Reaper::collect();
}

TEST(QMActuator, InstantTweenSetsValuesAndRunsItsHandlerAtOnce) {
    base::TweenClock clock;
    FakeSprite sprite;
    Log log;
    // The type is spelled out because nullptr gives the template nothing to deduce it from. A null
    // target yields an empty handle.
    EXPECT_FALSE(core::QMActuator::create<FakeSprite>(nullptr, 1, {}, true, clock));
    base::Ref<core::QMActuator> tween =
        core::QMActuator::create(&sprite, 0, {prop(&FakeSprite::x, &FakeSprite::setX, 7)}, false, clock);
    EXPECT_EQ(sprite.x(), 7);
    // The tween is already over, so the handler runs as soon as it is attached, in spite of the
    // delay and without the clock moving. The entry reads "update" because Log::onUpdate is what
    // is passed as the completion handler.
    tween->delay(2).onComplete(&log, &Log::onUpdate);
    EXPECT_EQ(log.events, (std::vector<std::string>{"update"}));
}

TEST(QMActuator, RestoresOnStopOrOverwriteButNotAtItsNaturalEnd) {
    base::TweenClock clock;
    FakeSprite sprite;
    auto swing = core::QMActuator::create(&sprite, 1, {prop(&FakeSprite::x, &FakeSprite::setX, 10)}, true, clock);
    swing->repeat().reflect();
    swing->resetAfterStop();
    clock.advance(0.5);
    swing->remove(true);
    EXPECT_DOUBLE_EQ(sprite.x(), 0);

    auto first = core::QMActuator::create(&sprite, 1, {prop(&FakeSprite::x, &FakeSprite::setX, 10)}, true, clock);
    first->resetAfterStop();
    clock.advance(0.5);
    // Creating a second tween on the same property ends the first, and x is back at 0 before the
    // clock moves again.
    core::QMActuator::create(&sprite, 1, {prop(&FakeSprite::x, &FakeSprite::setX, 50)}, true, clock);
    EXPECT_DOUBLE_EQ(sprite.x(), 0);  // the overwritten tween put its start back

    sprite.setX(0);
    auto plain =
        core::QMActuator::create(&sprite, 1, {prop(&FakeSprite::alpha, &FakeSprite::setAlpha, 0)}, false, clock);
    plain->resetAfterStop();
    // Two seconds outlast the 1 s tween, so it ends by itself: alpha keeps its end value 0 even
    // though resetAfterStop() was called.
    clock.advance(2);
    EXPECT_DOUBLE_EQ(sprite.alpha(), 0);
    // sprite is destroyed before clock, being declared after it, so the remaining tweens are ended
    // while it still exists.
    clock.stopAll();
    base::Reaper::collect();
}

}  // namespace
