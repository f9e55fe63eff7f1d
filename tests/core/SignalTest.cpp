#include "core/signals/Signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AbstractClass.h"

namespace {

struct Steps : core::AbstractClass {
    std::vector<std::string> log;
    bool destroyedInside = true;
    void _beforeInit() override { log.push_back("before"); }
    void _init() override { log.push_back("init"); }
    void _afterInit() override { log.push_back("after"); }
    void _destroy() override {
        log.push_back("destroy");
        destroyedInside = m_destroyed;
        destroy();  // re-entry does nothing
        core::AbstractClass::_destroy();
    }
};

TEST(AbstractClass, InitRunsItsStepsEveryTimeAndDestroyReleasesOnce) {
    Steps steps;
    steps.init();
    steps.init();
    steps.destroy();
    steps.destroy();
    EXPECT_EQ(steps.log, (std::vector<std::string>{"before", "init", "after", "before", "init", "after", "destroy"}));
    EXPECT_FALSE(steps.destroyedInside);
    EXPECT_TRUE(steps.destroyed());
}

struct Listener : base::Object {
    std::vector<std::string>* calls = nullptr;
    std::string name;
    core::Signal* signal = nullptr;
    Listener* other = nullptr;
    void onA() { calls->push_back(name); }
    void removeSelf() {
        calls->push_back(name);
        signal->remove(this, &Listener::removeSelf);
    }
    void clearAll() {
        calls->push_back(name);
        signal->removeAll();
    }
    void addOther() {
        calls->push_back(name);
        signal->add(other, &Listener::onA);
    }
    void destroySignal() {
        calls->push_back(name);
        signal->destroy();
    }
};

class OwnSignal : public ::testing::Test {
protected:
    void TearDown() override { base::Reaper::collect(); }
    std::vector<std::string> calls;
    core::Signal signal;
};

TEST_F(OwnSignal, CallsOldestFirstWithDuplicatesAndOnceSlots) {
    signal.dispatch();  // no listeners: nothing happens
    Listener a;
    a.calls = &calls;
    a.name = "a";
    Listener b;
    b.calls = &calls;
    b.name = "b";
    signal.add(&a, &Listener::onA);
    signal.add(&b, &Listener::onA, true);
    signal.add(&a, &Listener::onA);
    signal.dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
    calls.clear();
    signal.remove(&a, &Listener::onA);  // only the earlier slot goes
    signal.dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(OwnSignal, ListenerRemovingItselfDoesNotSkipTheNext) {
    Listener a;
    a.calls = &calls;
    a.name = "a";
    a.signal = &signal;
    Listener b;
    b.calls = &calls;
    b.name = "b";
    signal.add(&a, &Listener::removeSelf);
    signal.add(&b, &Listener::onA);
    signal.dispatch();
    signal.dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(OwnSignal, ListenerAddedDuringDispatchIsCalledInTheSameWalk) {
    Listener late;
    late.calls = &calls;
    late.name = "late";
    Listener a;
    a.calls = &calls;
    a.name = "a";
    a.signal = &signal;
    a.other = &late;
    signal.add(&a, &Listener::addOther, true);
    signal.dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
    EXPECT_EQ(signal.numListeners(), 1u);  // the once-slot left after the walk
}

TEST_F(OwnSignal, RemoveAllEndsTheWalkAndLeavesNoStaleOnceRemoval) {
    Listener once;
    once.calls = &calls;
    once.name = "once";
    Listener clearer;
    clearer.calls = &calls;
    clearer.name = "clear";
    clearer.signal = &signal;
    Listener after;
    after.calls = &calls;
    after.name = "after";
    signal.add(&once, &Listener::onA, true);
    signal.add(&clearer, &Listener::clearAll);
    signal.add(&after, &Listener::onA);
    signal.dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "clear"}));
    signal.add(&after, &Listener::onA);
    calls.clear();
    signal.dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
}

TEST_F(OwnSignal, DestroyedMidDispatchEndsQuietlyAndIgnoresLaterUse) {
    auto owned = base::makeOwned<core::Signal>();
    Listener killer;
    killer.calls = &calls;
    killer.name = "kill";
    killer.signal = owned.get();
    Listener after;
    after.calls = &calls;
    after.name = "after";
    owned->add(&killer, &Listener::destroySignal);
    owned->add(&after, &Listener::onA);
    owned->dispatch();
    owned->add(&after, &Listener::onA);
    owned->dispatch();
    owned->removeAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
}

TEST_F(OwnSignal, SkipsADestroyedReceiverAndPassesAThrowOnWithOnceSlotsKept) {
    struct Thrower : base::Object {
        void boom() { throw std::runtime_error("boom"); }
    };
    Listener gone;
    gone.calls = &calls;
    gone.name = "gone";
    Listener once;
    once.calls = &calls;
    once.name = "once";
    Thrower thrower;
    signal.add(&gone, &Listener::onA);
    signal.add(&once, &Listener::onA, true);
    signal.add(&thrower, &Thrower::boom);
    gone.destroy();
    EXPECT_THROW(signal.dispatch(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"once"}));
    EXPECT_EQ(signal.numListeners(), 3u);
}

}  // namespace
