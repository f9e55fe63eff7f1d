/*
 * Drives tweens by hand: each test has its own TweenClock and moves it with advance(), so no real
 * time passes. start() takes a target, a duration and the properties to move, each as getter,
 * setter and end value, and the handle it returns sets repeats, delay and handlers. The clock
 * drops a tween that has ended or lost its target, which count() makes visible. The easing curves
 * are checked by themselves at the end.
 */
#include "base/Tween.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/FakeSprite.h"

namespace {

using base::prop;
using base::TweenClock;
using support::FakeSprite;

struct Counter : base::Object {
    int completed = 0;
    int updated = 0;
    void onComplete() { ++completed; }
    void onUpdate() { ++updated; }
};

TEST(Tween, MovesLinearlyAndCompletesOnTheLastStep) {
    TweenClock clock;
    FakeSprite sprite;
    Counter counter;
    clock.start(&sprite, 0.5, {prop(&FakeSprite::x, &FakeSprite::setX, 100)})
        ->onComplete(&counter, &Counter::onComplete);
    // Going from 0 to 100 in 0.5 makes 20 for each step of 0.1. The tolerance takes up the
    // rounding of the added steps.
    for (double expected : {20.0, 40.0, 60.0, 80.0}) {
        clock.advance(0.1);
        EXPECT_NEAR(sprite.x(), expected, 1e-9);
    }
    EXPECT_EQ(counter.completed, 0);
    clock.advance(0.1);
    EXPECT_DOUBLE_EQ(sprite.x(), 100);
    EXPECT_EQ(counter.completed, 1);
    EXPECT_EQ(clock.count(), 0u);
}

TEST(Tween, ReflectWithOneRepeatEndsAtTheStart) {
    TweenClock clock;
    FakeSprite sprite;
    // repeat(1) means one more pass after the first, two in all, and reflect() runs the second one
    // backwards.
    clock.start(&sprite, 1, {prop(&FakeSprite::x, &FakeSprite::setX, 10)})->repeat(1).reflect();
    clock.advance(1.5);  // the rest of the first pass is dropped
    EXPECT_DOUBLE_EQ(sprite.x(), 10);
    // The second pass starts at 10 and falls to 5 here. Had the extra 0.5 of the previous advance
    // been carried over, x would have read 5 already.
    clock.advance(0.5);
    EXPECT_DOUBLE_EQ(sprite.x(), 5);
    clock.advance(0.5);
    EXPECT_DOUBLE_EQ(sprite.x(), 0);
    EXPECT_EQ(clock.count(), 0u);
}

TEST(Tween, OverwriteStopsTheOlderTweenOfTheSameProperty) {
    TweenClock clock;
    FakeSprite sprite;
    Counter older;
    clock
        .start(&sprite, 1,
               {prop(&FakeSprite::x, &FakeSprite::setX, 10), prop(&FakeSprite::alpha, &FakeSprite::setAlpha, 0)})
        ->onComplete(&older, &Counter::onComplete);
    clock.advance(0.5);
    // Sharing x is enough to stop the older tween as a whole. Its alpha was halfway from 1 to 0
    // and stays at 0.5, and its completion is not reported.
    clock.start(&sprite, 1, {prop(&FakeSprite::x, &FakeSprite::setX, -10)});
    clock.advance(1);
    EXPECT_DOUBLE_EQ(sprite.x(), -10);
    EXPECT_DOUBLE_EQ(sprite.alpha(), 0.5) << "the stopped tween leaves its values where they were";
    EXPECT_EQ(older.completed, 0);
}

TEST(Tween, ZeroDurationWritesAtOnceAndCompletesWhenTheHandlerIsAttached) {
    TweenClock clock;
    FakeSprite sprite;
    Counter counter;
    auto tween = clock.start(&sprite, 0, {prop(&FakeSprite::x, &FakeSprite::setX, 42)});
    EXPECT_DOUBLE_EQ(sprite.x(), 42);
    // The value was written inside start(), before a handler could be attached, so completion is
    // reported on attaching. The delay does not hold it back, and the clock is never advanced.
    tween->delay(3).onComplete(&counter, &Counter::onComplete);
    EXPECT_EQ(counter.completed, 1);
}

TEST(Tween, OutlivesItsTargetAndSkipsADestroyedReceiver) {
    TweenClock clock;
    auto sprite = base::makeOwned<FakeSprite>();
    auto counter = base::makeOwned<Counter>();
    clock.start(sprite.get(), 1, {prop(&FakeSprite::x, &FakeSprite::setX, 10)});
    // A timer has no target, so it depends on the receiver of its handler and leaves the clock
    // when that is destroyed.
    clock.timer(0.5)->onComplete(counter.get(), &Counter::onComplete);
    Counter waiting;
    clock.timer(0.5)->onComplete(&waiting, &Counter::onComplete);
    sprite.reset();
    counter.reset();
    base::Reaper::collect();
    // Neither the freed sprite nor the freed counter is touched, and their
    // tween and timer leave the clock at once, long before their end.
    clock.advance(0.1);
    EXPECT_EQ(clock.count(), 1u);
    // The steps add up to 0.6, past the 0.5 of the one timer that is left.
    clock.advance(0.5);
    EXPECT_EQ(waiting.completed, 1);
    EXPECT_EQ(clock.count(), 0u);
}

TEST(Tween, StopWithCompleteAndEventsRunsBothHandlers) {
    TweenClock clock;
    FakeSprite sprite;
    Counter counter;
    auto tween = clock.start(&sprite, 1, {prop(&FakeSprite::x, &FakeSprite::setX, 8)});
    tween->onUpdate(&counter, &Counter::onUpdate).onComplete(&counter, &Counter::onComplete);
    // With both flags set, x jumps to its end value and each handler runs once, without any
    // advance of the clock.
    tween->stop(true, true);
    EXPECT_DOUBLE_EQ(sprite.x(), 8);
    EXPECT_EQ(counter.updated, 1);
    EXPECT_EQ(counter.completed, 1);
}

// Interfaces that share a virtual base, as the display objects do: a property
// declared on the base must reach it through whichever class the tween was given.
struct Shown : virtual base::Object {
    double m_alpha = 1;
    double alpha() const { return m_alpha; }
    void setAlpha(double p_a) { m_alpha = p_a; }
};
struct Picture : virtual Shown {
    double m_red = 1;
};
struct Animated : virtual Shown {
    int m_frame = 0;
};
// Both parents share one Shown, whose place depends on the complete object. A setter of Shown
// therefore needs a proper conversion from the given pointer. Otherwise it could write into m_red
// or m_frame, which is why the test watches both.
struct Clip : Picture, Animated {};

TEST(Tween, APropertyOfAVirtualBaseReachesItThroughAnyDerivedClass) {
    TweenClock clock;
    Clip clip;
    Animated* asAnimated = &clip;
    clock.start(asAnimated, 1, {prop(&Shown::alpha, &Shown::setAlpha, 0)});
    clock.advance(0.5);
    EXPECT_NEAR(clip.alpha(), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(clip.m_red, 1);  // nothing written beside it
    EXPECT_EQ(clip.m_frame, 0);
    // Stopping by another of its classes finds the same tween.
    clock.stopTarget(static_cast<Picture*>(&clip), true);
    EXPECT_DOUBLE_EQ(clip.alpha(), 0);
    EXPECT_EQ(clock.count(), 0u);
}

TEST(Easing, EndsAreFixedAndShapesAreRight) {
    using namespace base::ease;
    for (auto f :
         {linear, quadIn, quadOut, quadInOut, expoIn, expoOut, expoInOut, elasticIn, elasticOut, elasticInOut}) {
        // The start is allowed a wider margin than the end because the usual exponential ease-in,
        // 2^(10(t-1)), gives about 0.00098 at 0.
        EXPECT_NEAR(f(0), 0, 1e-3);
        EXPECT_NEAR(f(1), 1, 1e-9);
    }
    EXPECT_DOUBLE_EQ(quadIn(0.5), 0.25);
    EXPECT_GT(backOut()(0.7), 1.0) << "back-out overshoots";
    // quadOut(0.5) is 0.75, and 0.125 more makes 0.875, which is the cubic 1 - 0.5^3.
    EXPECT_NEAR(backOut(0)(0.5), quadOut(0.5) + 0.125, 1e-9);  // no overshoot: a plain cubic out
}

}  // namespace
