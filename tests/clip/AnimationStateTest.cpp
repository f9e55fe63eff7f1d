/*
 * Checks how an AnimationState plays animations on a track and in what order it reports start,
 * completion and end. A Recorder listens to all three reports and keeps them as strings, so that a
 * test can compare the whole history at once. The fixture reads a structure with one bone and
 * three animations, lasting 0.25, 1 and nothing. Each frame applies the pose for the current time
 * before the time moves on. The last tests use the listener list without a state.
 */
#include "clip/AnimationState.h"

#include <gtest/gtest.h>

#include <cmath>

#include "clip/ClipStructure.h"
#include "clip/ClipStructureParser.h"

namespace {

using namespace clip;

// Records every report of a state, in order.
class Recorder : public base::Object {
public:
    std::vector<std::string> reports;
    AnimationState* restartOnEnd = nullptr;

    void onStart(int p_track) { reports.push_back("start"); }
    void onEnd(int p_track) {
        reports.push_back("end");
        if (restartOnEnd != nullptr) {
            // The pointer is cleared before the new animation starts, so only one end report
            // triggers a restart. Otherwise each later end would start loop1 again.
            AnimationState* state = std::exchange(restartOnEnd, nullptr);
            state->setAnimationByName("loop1", true);
        }
    }
    void onComplete(int p_track, int p_count) { reports.push_back("complete " + std::to_string(p_count)); }
};

class StateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ClipStructureParser parser;
        data = parser.readStructureData(R"({"bones": [{"name": "b"}], "animations": {
            "once": {"duration": 0.25, "bones": {"b": {"translate": [{"time": 0, "x": 0, "y": 0},
                                                                     {"time": 0.25, "x": 25, "y": 0}]}}},
            "loop1": {"duration": 1}, "empty": {}}})",
                                        "state");
        // The structure holds the pose and the state holds the time. Both come from the same data,
        // so the bones an animation names exist in the structure.
        structure = std::make_unique<ClipStructure>(data);
        state = std::make_unique<AnimationState>(std::make_shared<AnimationStateData>(data));
        state->onStart.add(&recorder, &Recorder::onStart);
        state->onEnd.add(&recorder, &Recorder::onEnd);
        state->onComplete.add(&recorder, &Recorder::onComplete);
    }
    // This list is reached through the class, not through a parser object, so its entries would
    // last into the next test.
    void TearDown() override { ClipStructureParser::knownStructures().clear(); }

    // One engine frame: apply, then advance.
    void frame(double p_seconds) {
        // Applying first lets the first frame show time 0. With the order swapped, the opening
        // pose would be skipped.
        state->apply(*structure);
        state->update(p_seconds);
    }

    std::shared_ptr<ClipStructureData> data;
    std::unique_ptr<ClipStructure> structure;
    std::unique_ptr<AnimationState> state;
    Recorder recorder;
};

TEST_F(StateFixture, AOneShotShowsItsEndPoseThenCompletesAndEnds) {
    state->setAnimationByName("once", false);
    for (int i = 0; i < 13; ++i) frame(0.02);  // applied at 0 .. 0.24
    EXPECT_EQ(recorder.reports, (std::vector<std::string>{"start"}));
    frame(0.02);  // applied at 0.26, clamped to 0.25
    EXPECT_EQ(recorder.reports, (std::vector<std::string>{"start", "complete 1", "end"}));
    EXPECT_DOUBLE_EQ(structure->getSymbol("b")->x, 25);
    // The track empties itself after the end report, so further frames add no reports and leave
    // the pose alone.
    EXPECT_EQ(state->getCurrent(), nullptr);
    frame(0.02);
    EXPECT_EQ(recorder.reports.size(), 3u);
    EXPECT_DOUBLE_EQ(structure->getSymbol("b")->x, 25);  // the last pose stays
}

TEST_F(StateFixture, ALoopCompletesEachRunAndNeverEnds) {
    state->setAnimationByName("loop1", true);
    // The eight frames apply times 0 to 2.1, which pass the ends at 1 and 2. The third run is
    // still open.
    for (int i = 0; i < 8; ++i) frame(0.3);
    EXPECT_EQ(recorder.reports, (std::vector<std::string>{"start", "complete 1", "complete 2"}));
    // Times are kept in whole milliseconds.
    state->getCurrent()->time = 0.5;
    state->update(0.0166);
    // 0.5 + 0.0166 is 0.5166, which rounds to 0.517.
    EXPECT_DOUBLE_EQ(state->getCurrent()->time, 0.517);
    // Setting both times by hand makes apply() see the span from 0.99 to 1.0. Landing exactly on
    // the duration already counts as a finished run.
    state->getCurrent()->lastTime = 0.99;
    state->getCurrent()->time = 1.0;
    state->apply(*structure);
    EXPECT_EQ(recorder.reports.back(), "complete 1");
}

TEST_F(StateFixture, ReplacingReportsTheOldEndThenTheNewStart) {
    state->setAnimationByName("loop1", true);
    // Setting the animation that is already playing is no shortcut: the old run ends and a new one
    // starts at time 0.
    state->setAnimationByName("loop1", true);
    EXPECT_EQ(recorder.reports, (std::vector<std::string>{"start", "end", "start"}));
    EXPECT_EQ(state->getCurrent()->time, 0);
    EXPECT_THROW(state->setAnimationByName("missing", true), ArgumentError);
    EXPECT_EQ(state->getCurrent()->animation->name(), "loop1");  // a missing name never ends the track
    EXPECT_EQ(recorder.reports.size(), 3u);
}

TEST_F(StateFixture, AnEndListenerMayStartTheNextAnimation) {
    state->clearTrack();
    EXPECT_TRUE(recorder.reports.empty());
    state->setAnimationByName("once", false);
    recorder.restartOnEnd = state.get();
    // The listener sets loop1 while the track is being cleared. The clearing must not wipe out
    // what the listener has just set, so the track is occupied afterwards.
    state->clearTrack();
    EXPECT_EQ(recorder.reports, (std::vector<std::string>{"start", "end", "start"}));
    ASSERT_NE(state->getCurrent(), nullptr);
    EXPECT_EQ(state->getCurrent()->animation->name(), "loop1");
}

TEST_F(StateFixture, ZeroDurations) {
    // A loop without length has no runs to count. It stays on the track and reports neither
    // completion nor end.
    state->setAnimationByName("empty", true);
    for (int i = 0; i < 5; ++i) frame(0.1);
    EXPECT_EQ(recorder.reports, (std::vector<std::string>{"start"}));
    state->setAnimationByName("empty", false);
    frame(0.1);
    // The first "end" comes from replacing the loop. The animation without length then completes
    // with count 0 and ends within a single frame.
    EXPECT_EQ(recorder.reports, (std::vector<std::string>{"start", "end", "start", "complete 0", "end"}));
}

TEST_F(StateFixture, NothingHappensBeforeAnAnimationIsSet) {
    frame(0.1);
    EXPECT_TRUE(recorder.reports.empty());
    // A broken frame time never poisons the track's clock.
    state->setAnimationByName("loop1", true);
    // NaN added to the time would stay there through every later addition, so such a step leaves
    // the time at 0.
    state->update(std::nan(""));
    EXPECT_EQ(state->getCurrent()->time, 0);
}

TEST(Listeners, OrderDuplicatesRemovalAndDestroyedReceivers) {
    Listeners<int> listeners;
    auto recorder = base::makeOwned<Recorder>();
    Recorder other;
    listeners.add(recorder.get(), &Recorder::onStart);
    listeners.add(&other, &Recorder::onStart);
    // Unlike a signal, this list keeps a repeated entry, so the recorder hears one invoke twice.
    listeners.add(recorder.get(), &Recorder::onStart);
    listeners.invoke(0);
    EXPECT_EQ(recorder->reports.size(), 2u);
    // Only one of the recorder's two entries goes, which leaves two in the list.
    listeners.remove(recorder.get(), &Recorder::onStart);
    listeners.remove(&other, &Recorder::onEnd);  // never added: nothing changes
    EXPECT_EQ(listeners.size(), 2u);
    // The plain pointer is for reading the reports after the owner has let go. It is valid only
    // until the collect below.
    Recorder* raw = recorder.get();
    recorder.reset();  // destroyed, freed at the frame's end
    listeners.invoke(0);
    EXPECT_EQ(raw->reports.size(), 2u);
    EXPECT_EQ(other.reports.size(), 2u);
    base::Reaper::collect();
    EXPECT_THROW(listeners.add(static_cast<Recorder*>(nullptr), &Recorder::onStart), ArgumentError);
}

TEST(Listeners, AMutedListenerComesBackEvenWhenTheReplacementFails) {
    Listeners<int> listeners;
    Recorder recorder;
    listeners.add(&recorder, &Recorder::onEnd);
    try {
        // The listener is silent for as long as this object lives. The exception ends its scope
        // and brings the listener back, so only the second invoke is recorded.
        const auto muted = listeners.mute(&recorder, &Recorder::onEnd);
        listeners.invoke(0);
        throw ArgumentError("Animation not found: x");
    } catch (const ArgumentError&) {
    }
    listeners.invoke(0);
    EXPECT_EQ(recorder.reports, (std::vector<std::string>{"end"}));
}

}  // namespace
