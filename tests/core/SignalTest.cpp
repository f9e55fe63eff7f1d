/*
 * Checks the step order of an object's init and destroy, and how a signal behaves while its own
 * listeners add, remove, clear or destroy during a dispatch. Listeners append their names to one
 * shared vector, so the order and number of calls can be compared as a single list. The fixture
 * owns both the signal and its listeners, while slots refer to a listener by plain pointer and
 * member function.
 */
#include "core/signals/Signal.h"

#include <gtest/gtest.h>

#include <memory>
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
        // Reads the flag while the hook runs. It starts as true, so the later EXPECT_FALSE also
        // fails if this hook is not reached.
        destroyedInside = m_destroyed;
        // m_destroyed is still false at this point, so the guard against re-entry cannot rest on
        // that flag alone. Without a guard this call would recurse and log "destroy" again.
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
    // Two init() calls give the three steps twice, while two destroy() calls give a single
    // "destroy".
    EXPECT_EQ(steps.log, (std::vector<std::string>{"before", "init", "after", "before", "init", "after", "destroy"}));
    EXPECT_FALSE(steps.destroyedInside);
    EXPECT_TRUE(steps.destroyed());
}

// A receiver whose handlers log first and then change the signal that is calling them. All its
// pointers are non-owning, and other must be set before addOther runs.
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
    // TearDown runs before the fixture's members are destroyed, so the signal and listeners still
    // exist during the collection.
    void TearDown() override { base::Reaper::collect(); }
    // A listener that logs its name into calls and acts on signal.
    Listener& listener(const char* p_name) {
        // Each listener sits behind its own unique_ptr, so the returned reference and the pointers
        // held in slots stay valid when the vector grows.
        Listener& made = *m_listeners.emplace_back(std::make_unique<Listener>());
        made.calls = &calls;
        made.name = p_name;
        made.signal = &signal;
        return made;
    }
    std::vector<std::string> calls;
    core::Signal signal;

private:
    // Declared last and so destroyed first, while signal and calls still exist.
    std::vector<std::unique_ptr<Listener>> m_listeners;
};

TEST_F(OwnSignal, CallsOldestFirstWithDuplicatesAndOnceSlots) {
    signal.dispatch();  // no listeners: nothing happens
    Listener& a = listener("a");
    Listener& b = listener("b");
    signal.add(&a, &Listener::onA);
    // The third argument makes a slot that leaves after one dispatch. Three slots lose this one
    // and then one of a's, which leaves a single "a" for the second dispatch.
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
    signal.add(&listener("a"), &Listener::removeSelf);
    signal.add(&listener("b"), &Listener::onA);
    signal.dispatch();
    signal.dispatch();
    // The first walk gives "a", "b" and the second only "b". A walk that stepped on by index after
    // the removal would miss b the first time.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(OwnSignal, ListenerAddedDuringDispatchIsCalledInTheSameWalk) {
    Listener& a = listener("a");
    a.other = &listener("late");
    signal.add(&a, &Listener::addOther, true);
    signal.dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
    EXPECT_EQ(signal.numListeners(), 1u);  // the once-slot left after the walk
}

TEST_F(OwnSignal, RemoveAllEndsTheWalkAndLeavesNoStaleOnceRemoval) {
    Listener& after = listener("after");
    signal.add(&listener("once"), &Listener::onA, true);
    signal.add(&listener("clear"), &Listener::clearAll);
    signal.add(&after, &Listener::onA);
    // The once-slot has been called and awaits removal when clearAll empties the list. If that
    // removal stayed pending, it could take the slot added below instead.
    signal.dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "clear"}));
    signal.add(&after, &Listener::onA);
    calls.clear();
    signal.dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
}

TEST_F(OwnSignal, DestroyedMidDispatchEndsQuietlyAndIgnoresLaterUse) {
    auto owned = base::makeOwned<core::Signal>();
    Listener& killer = listener("kill");
    killer.signal = owned.get();
    Listener& after = listener("after");
    owned->add(&killer, &Listener::destroySignal);
    owned->add(&after, &Listener::onA);
    owned->dispatch();
    // The handle still holds the object after destroy(), so these late calls are made on an
    // existing signal and must simply have no effect.
    owned->add(&after, &Listener::onA);
    owned->dispatch();
    owned->removeAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
}

TEST_F(OwnSignal, SkipsADestroyedReceiverAndPassesAThrowOnWithOnceSlotsKept) {
    struct Thrower : base::Object {
        void boom() { throw std::runtime_error("boom"); }
    };
    Listener& gone = listener("gone");
    Thrower thrower;
    signal.add(&gone, &Listener::onA);
    signal.add(&listener("once"), &Listener::onA, true);
    signal.add(&thrower, &Thrower::boom);
    gone.destroy();
    EXPECT_THROW(signal.dispatch(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"once"}));
    // The destroyed receiver is skipped but its slot still counts, and the throw leaves the walk
    // before the once-slot is taken out: 3 slots remain.
    EXPECT_EQ(signal.numListeners(), 3u);
}

}  // namespace
