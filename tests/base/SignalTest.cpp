/*
 * Checks how a signal delivers values to its listeners and how listening ends. A dispatch calls
 * the newest listener first, and the handlers write to a shared log from which the tests read back
 * who was called and in what order. A base::Object receiver leaves its signals when it is
 * destroyed or freed, while a plain receiver gets the same through a Connections member.
 */
#include "base/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Connections.h"

namespace {

struct Listener : base::Object {
    std::vector<std::string>* log = nullptr;
    std::string name;
    base::Signal<int>* signal = nullptr;

    void onValue(int p_value) { log->push_back(name + std::to_string(p_value)); }
    void onNothing() { log->push_back(name); }
    void removeSelfAndOther(int) {
        log->push_back(name);
        signal->remove(this, &Listener::removeSelfAndOther);
    }
};

class SignalTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    base::Signal<int> signal;
    // Members are destroyed bottom up, so the listeners go before the signal, and the log they
    // write to goes last.
    Listener a, b, c;
    void SetUp() override {
        for (auto [l, n] : {std::pair{&a, "a"}, {&b, "b"}, {&c, "c"}}) {
            // The handlers write through this pointer, which starts out null, so it must be set
            // before the first dispatch.
            l->log = &log;
            l->name = n;
            l->signal = &signal;
        }
    }
};

TEST_F(SignalTest, NewestFirstAndOnceOnly) {
    signal.add(&a, &Listener::onValue);
    signal.addOnce(&b, &Listener::onValue);
    signal.add(&c, &Listener::onNothing);  // takes fewer values than the signal carries
    signal.dispatch(1);
    signal.dispatch(2);
    // The first dispatch runs c, b and a. That spends b, so the second runs only c and a. The bare
    // "c" comes from onNothing, which takes no value.
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b1", "a1", "c", "a2"}));
}

TEST_F(SignalTest, ListenerIdentityIsReceiverAndMethod) {
    signal.add(&a, &Listener::onValue);
    signal.add(&a, &Listener::onValue);    // no effect
    signal.add(&a, &Listener::onNothing);  // another listener of the same receiver
    signal.add(&b, &Listener::onValue);
    EXPECT_EQ(signal.numListeners(), 3u);
    // A pair of receiver and method is either permanent or once-only. Asking for the other kind
    // while it is connected throws instead of changing it.
    EXPECT_THROW(signal.addOnce(&a, &Listener::onValue), std::logic_error);
    signal.remove(&a, &Listener::onValue);
    signal.dispatch(7);
    EXPECT_EQ(log, (std::vector<std::string>{"b7", "a"}));
}

TEST_F(SignalTest, DispatchWalksTheListenersItBeganWith) {
    // b is called first (newest) and removes a, which this dispatch still calls;
    // c, added during the dispatch, is first called by the next one.
    signal.add(&a, &Listener::onValue);
    // The lambda belongs to the receiver named before it, here b, although its body works on a and
    // c.
    signal.add(&b, [this](int) {
        log.push_back("b");
        signal.remove(&a, &Listener::onValue);
        signal.add(&c, &Listener::onValue);
    });
    signal.dispatch(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a1"}));
    log.clear();
    signal.dispatch(2);
    // c was added last and is therefore called first. The lambda runs again too, but a is already
    // gone and c already present, so the list stays as it is.
    EXPECT_EQ(log, (std::vector<std::string>{"c2", "b"}));
}

TEST_F(SignalTest, DestroyedReceiverLeavesEverySignalAtOnce) {
    base::Signal<> other;
    signal.add(&a, &Listener::onValue);
    signal.add(&a, &Listener::onNothing);
    signal.addOnce(&b, &Listener::onValue);
    other.add(&a, &Listener::onNothing);
    // Three of the four connections belong to a, spread over two signals. No dispatch is needed to
    // clear them out, and only b's is left.
    a.destroy();
    EXPECT_EQ(signal.numListeners(), 1u) << "both of a's listeners are gone without a dispatch";
    EXPECT_EQ(other.numListeners(), 0u);
    signal.dispatch(1);
    other.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"b1"}));
}

TEST_F(SignalTest, ReceiverDestroyedDuringADispatchIsSkippedByIt) {
    // Newest first: c destroys a, which this dispatch then skips, and destroys
    // itself, which it survives; b still runs in between.
    signal.add(&a, &Listener::onValue);
    signal.addOnce(&b, &Listener::onValue);
    signal.add(&c, [this](int) {
        a.destroy();
        c.destroy();
        // The number is the listener count, not the dispatched value: a and c have already left,
        // so only b remains. The entry also shows that the lambda can go on running after its own
        // receiver is destroyed.
        log.push_back("c" + std::to_string(signal.numListeners()));
    });
    signal.dispatch(1);
    signal.dispatch(2);
    EXPECT_EQ(log, (std::vector<std::string>{"c1", "b1"}));
    // b was once-only and was spent by the first dispatch, which leaves the list empty.
    EXPECT_EQ(signal.numListeners(), 0u);
}

TEST_F(SignalTest, ReceiverFreedWithoutDestroyLeavesItsSignals) {
    {
        // Nobody calls destroy() on this local object, so its destructor alone has to take it out
        // of the signal before the pointer dangles.
        Listener local;
        local.log = &log;
        signal.add(&local, &Listener::onValue);
        EXPECT_EQ(signal.numListeners(), 1u);
    }
    EXPECT_EQ(signal.numListeners(), 0u);
}

TEST_F(SignalTest, SignalThatGoesFirstIsNotTouchedByItsReceiversLaterDestroy) {
    auto early = std::make_unique<base::Signal<int>>();
    base::Owned<Listener> late = base::makeOwned<Listener>();
    late->log = &log;
    early->add(late.get(), &Listener::onValue);
    signal.add(late.get(), &Listener::onValue);
    // The receiver is connected to both signals. Its tie to this one must be void by the time it
    // is destroyed below, or that destroy would reach into freed memory.
    early.reset();
    late.reset();
    base::Reaper::collect();
    EXPECT_EQ(signal.numListeners(), 0u);
}

// A receiver that is no base::Object: what it hears goes through its connections.
struct Catalogue {
    std::vector<std::string>* log = nullptr;
    // As a member it ends together with the receiver and takes the connections out of their
    // signals. Without it a signal would keep calling a freed Catalogue.
    base::Connections connections;
    void onValue(int p_value) { log->push_back("catalogue" + std::to_string(p_value)); }
    void onOther(int p_value) { log->push_back("other" + std::to_string(p_value)); }
};

TEST_F(SignalTest, ConnectionsOfAPlainReceiverEndWithItAndOutliveTheirSignal) {
    auto catalogue = std::make_unique<Catalogue>();
    catalogue->log = &log;
    catalogue->connections.add(signal, catalogue.get(), &Catalogue::onValue);
    catalogue->connections.add(signal, catalogue.get(), &Catalogue::onValue);
    catalogue->connections.add(signal, catalogue.get(), &Catalogue::onOther);
    EXPECT_EQ(catalogue->connections.size(), 2u) << "the same method twice is one connection";
    EXPECT_THROW(catalogue->connections.addOnce(signal, catalogue.get(), &Catalogue::onValue), std::logic_error);
    signal.dispatch(1);
    EXPECT_EQ(log, (std::vector<std::string>{"other1", "catalogue1"}));

    // Gone: its connections leave the signal with it.
    catalogue.reset();
    EXPECT_EQ(signal.numListeners(), 0u);
    log.clear();
    signal.dispatch(2);
    EXPECT_TRUE(log.empty());

    // A signal that goes first leaves the connections nothing to undo.
    auto early = std::make_unique<base::Signal<int>>();
    Catalogue late;
    late.log = &log;
    late.connections.add(*early, &late, &Catalogue::onValue);
    early.reset();
    late.connections.disconnect();
    EXPECT_EQ(late.connections.size(), 0u);
}

TEST_F(SignalTest, ConnectionsEndOnDisconnectAndAOnceOnlyOneIsSpentByItsCall) {
    Catalogue catalogue;
    catalogue.log = &log;
    catalogue.connections.addOnce(signal, &catalogue, &Catalogue::onValue);
    catalogue.connections.add(signal, &catalogue, &Catalogue::onOther);
    signal.dispatch(1);
    signal.dispatch(2);
    // The once-only connection appears in the first dispatch alone, after the newer onOther.
    EXPECT_EQ(log, (std::vector<std::string>{"other1", "catalogue1", "other2"}));

    // Spent, it may be connected again, now permanently.
    catalogue.connections.add(signal, &catalogue, &Catalogue::onValue);
    // This ends both connections made through the member: onOther and the onValue just added.
    catalogue.connections.disconnect();
    EXPECT_EQ(signal.numListeners(), 0u);
    log.clear();
    signal.dispatch(3);
    EXPECT_TRUE(log.empty());
}

}  // namespace
