/*
 * Checks the two stages in which an object ends: letting go of its Owned handle destroys it at
 * once, but its memory stays until Reaper::collect(). A Ref watches without owning and tells the
 * stages apart, since live() turns null on destroy and get() only after the collect. Using an
 * empty or collected handle throws DeadHandle.
 */
#include "base/Object.h"

#include <gtest/gtest.h>

#include "base/Signal.h"

namespace {

using base::makeOwned;
using base::Owned;
using base::Reaper;
using base::Ref;

// A button whose click handler destroys the screen that owns it.
class Screen : public base::Object {
public:
    base::Signal<> signalOnClick;
    int destroyed = 0;
    bool readAfterDestroy = false;

    void onClick(Owned<Screen>* p_owner) {
        p_owner->reset();                  // the owner lets go inside our own handler
        readAfterDestroy = isDestroyed();  // `this` is still valid memory
    }

protected:
    void _destroy() override {
        ++destroyed;
        destroy();  // re-entry does nothing
        Object::_destroy();
    }
};

TEST(Object, DestroyedInsideItsOwnHandlerStaysValidUntilFrameEnd) {
    Owned<Screen> screen = makeOwned<Screen>();
    Ref<Screen> observer = screen.ref();
    Screen* raw = screen.get();
    // The lambda takes the handle by reference so that the handler can empty the very owner of its
    // receiver. It calls through raw because screen is empty afterwards.
    raw->signalOnClick.add(raw, [&screen, raw] { raw->onClick(&screen); });
    raw->signalOnClick.dispatch();

    EXPECT_FALSE(screen);
    EXPECT_TRUE(raw->readAfterDestroy);
    EXPECT_EQ(raw->destroyed, 1);
    EXPECT_TRUE(observer.isDestroyed());
    EXPECT_NE(observer.get(), nullptr) << "memory lives until the frame ends";
    EXPECT_EQ(observer.live(), nullptr);

    Reaper::collect();
    EXPECT_EQ(observer.get(), nullptr);
    EXPECT_THROW(observer->destroy(), base::DeadHandle);
}

TEST(Object, EmptyHandlesThrowInsteadOfCrashing) {
    Owned<Screen> none;
    Ref<Screen> alsoNone;
    EXPECT_THROW(none->destroy(), base::DeadHandle);
    EXPECT_THROW(*alsoNone, base::DeadHandle);
    EXPECT_TRUE(alsoNone.isDestroyed());
}

TEST(Object, ReleasingDuringCollectFreesInTheSameCollect) {
    struct Holder : base::Object {
        Owned<Screen> child = makeOwned<Screen>();
    };
    Owned<Holder> holder = makeOwned<Holder>();
    Ref<Screen> child = holder->child.ref();
    // This only destroys the holder. Its child is let go when the holder's memory is freed, in the
    // middle of the collect, which must go on until nothing is pending.
    holder.reset();
    Reaper::collect();
    EXPECT_EQ(child.get(), nullptr);
    EXPECT_EQ(Reaper::pending(), 0u);
}

TEST(Object, OwnedUpcastsAndMovesWithoutDestroying) {
    Owned<Screen> screen = makeOwned<Screen>();
    Ref<Screen> ref = screen.ref();
    Owned<base::Object> asObject = std::move(screen);
    EXPECT_FALSE(ref.isDestroyed());
    asObject = nullptr;
    EXPECT_TRUE(ref.isDestroyed());
    Reaper::collect();
}

}  // namespace
