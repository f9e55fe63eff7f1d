/*
 * Checks how a boost slot takes charge: previewed points are held apart from real ones, both stop
 * at the boost's target, and a locked slot takes none. make() builds the slot around the fixture's
 * boost and records each change as a pair of total and preview.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "../progress/GameDataFixture.h"
#include "game/boosts/BoostSlot.h"
#include "game/definitions/hero/DoctorBoostDefinition.h"
#include "game/progress/ProgressBoost.h"

namespace {

class BoostSlotTest : public gametest::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        loadDefinitions();
        boost = std::make_unique<game::ProgressBoost>(definitions->boostDefinitions()->get(1));
    }
    void TearDown() override {
        // The slot was built on *boost and the definitions, so it is released and collected before
        // the base teardown.
        slot = nullptr;
        base::Reaper::collect();
        GameDataFixture::TearDown();
    }
    // A slot of boost 1 whose doctor opens it at p_unlock, with 12 of its points charged.
    game::BoostSlot& make(int p_unlock, int p_completed, int p_charged = 0) {
        auto entry = std::make_shared<game::DoctorBoostDefinition>();
        // The slot is open when this is at most one above p_completed: 6 against 5 is open, 10
        // against 5 is locked.
        entry->unlock_level = p_unlock;
        slot = base::makeOwned<game::BoostSlot>(*boost, entry, p_completed);
        // Charged before the listener is added, so changes holds only what the test itself causes.
        slot->add(colour(), p_charged, false);
        slot->signalOnChange.add(this,
                                 [this](int p_total, int p_preview) { changes.emplace_back(p_total, p_preview); });
        return *slot;
    }
    int colour() const { return boost->getColorID(); }

    std::unique_ptr<game::ProgressBoost> boost;
    base::Owned<game::BoostSlot> slot;
    std::vector<std::pair<int, int>> changes;
};

TEST_F(BoostSlotTest, APreviewFillsOnlyWhatIsMissingAndAReleaseResetsIt) {
    const int target = boost->target_count();
    ASSERT_GT(target, 1);
    game::BoostSlot& charged = make(1, 0, target - 1);
    // One point is missing, so five previews of 1 still count as 1.
    for (int k = 0; k < 5; ++k) charged.add(colour(), 1, true);
    EXPECT_EQ(charged.temporaryCnt, 1);
    EXPECT_EQ(changes.back(), std::make_pair(target, 1));
    EXPECT_FALSE(charged.isReady());
    int resets = 0;
    charged.signalOnReset.add(this, [&resets] { ++resets; });
    charged.add(colour(), 1, false);
    charged.resetTemporary();
    EXPECT_TRUE(charged.isReady());
    EXPECT_EQ(changes.back(), std::make_pair(target, 0));
    EXPECT_EQ(resets, 1);
    // A full slot keeps its charge, and placing its boost empties it.
    charged.add(colour(), 3, false);
    EXPECT_EQ(charged.currentCnt, target);
    charged.reset();
    EXPECT_EQ(changes.back(), std::make_pair(0, 0));
    EXPECT_FALSE(charged.isReady());
}

TEST_F(BoostSlotTest, ALockedSlotTakesNothingUnlessTheBoostWasBought) {
    game::BoostSlot& locked = make(10, 5);
    locked.add(colour(), 50, false);
    EXPECT_TRUE(locked.isLocked());
    EXPECT_EQ(locked.currentCnt, 0);
    EXPECT_TRUE(changes.empty());
    // Set on the boost alone, yet the existing slot unlocks, so it asks the boost each time.
    boost->setBought(1);
    EXPECT_FALSE(locked.isLocked());
    // The next level up opens it; another colour never charges it.
    EXPECT_FALSE(make(6, 5).isLocked());
    // make() has replaced the slot, so the earlier reference must not be used from here on.
    slot->add(colour() == 5 ? 6 : 5, 3, false);
    EXPECT_EQ(slot->currentCnt, 0);
}

}  // namespace
