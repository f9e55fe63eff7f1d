#include "base/Signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    Listener a, b, c;
    void SetUp() override {
        for (auto [l, n] : {std::pair{&a, "a"}, {&b, "b"}, {&c, "c"}}) {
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
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b1", "a1", "c", "a2"}));
}

TEST_F(SignalTest, ListenerIdentityIsReceiverAndMethod) {
    signal.add(&a, &Listener::onValue);
    signal.add(&a, &Listener::onValue);    // no effect
    signal.add(&a, &Listener::onNothing);  // another listener of the same receiver
    signal.add(&b, &Listener::onValue);
    EXPECT_EQ(signal.numListeners(), 3u);
    EXPECT_THROW(signal.addOnce(&a, &Listener::onValue), std::logic_error);
    signal.remove(&a, &Listener::onValue);
    signal.dispatch(7);
    EXPECT_EQ(log, (std::vector<std::string>{"b7", "a"}));
}

TEST_F(SignalTest, DispatchWalksTheListenersItBeganWith) {
    // b is called first (newest) and removes a, which this dispatch still calls;
    // c, added during the dispatch, is first called by the next one.
    signal.add(&a, &Listener::onValue);
    signal.add(&b, [this](int) {
        log.push_back("b");
        signal.remove(&a, &Listener::onValue);
        signal.add(&c, &Listener::onValue);
    });
    signal.dispatch(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a1"}));
    log.clear();
    signal.dispatch(2);
    EXPECT_EQ(log, (std::vector<std::string>{"c2", "b"}));
}

TEST_F(SignalTest, DestroyedReceiverIsSkipped) {
    signal.add(&a, &Listener::onValue);
    signal.add(&b, [this](int) { a.destroy(); });
    signal.dispatch(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(signal.numListeners(), 1u);
}

}  // namespace
