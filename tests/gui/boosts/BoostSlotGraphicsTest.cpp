// A boost slot on the level screen: its rings of slices, its dark and lit
// looks as a chain of its colour is drawn, changed and released, and a slot of
// a boost not yet unlocked.
#include <gtest/gtest.h>

#include "game/boosts/BoostSlot.h"
#include "game/definitions/boost/BoostDefinition.h"
#include "game/definitions/hero/DoctorBoostDefinition.h"
#include "game/definitions/hero/DoctorDefinition.h"
#include "game/progress/ProgressBoost.h"
#include "gui/GuiFixture.h"
#include "gui/boosts/BoostSlotGraphics.h"

namespace guitest {
namespace {

constexpr int RED = 7;
// The charge that fills a ring. It goes in as the third number of the grade built in SetUp and
// comes out again as progressTop()->max().
constexpr int TARGET = 10;

std::shared_ptr<game::AssetDefinition> asset(const std::string& p_file, double p_scale) {
    auto picture = std::make_shared<game::AssetDefinition>();
    picture->file = p_file;
    picture->scale = p_scale;
    return picture;
}

// Joins a real BoostSlot to the graphics that listen to it. The tests mostly drive the slot,
// through add, resetChange and resetTemporary, and read the outcome off the display, so the
// signals between the two are tested along with the looks.
class BoostSlotGraphicsTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the rest
        // would run on a stage that was not set up.
        if (IsSkipped()) return;
        addPicture("boost_icon.png", 80, 80, {200, 200, 40, 255});
        addPicture("slice_top.png", 12, 40, {240, 240, 240, 255});
        addPicture("slice_bottom.png", 12, 40, {40, 240, 40, 255});
        for (const char* glow :
             {gui::BoostSlotGraphics::GLOW_1, gui::BoostSlotGraphics::GLOW_2, gui::BoostSlotGraphics::GLOW_3}) {
            addPicture(glow, 100, 100, {255, 255, 255, 128});
        }
        auto type = std::make_shared<game::BoostTypeDefinition>();
        type->grades.push_back({1, 5, TARGET, 1});
        auto boost = std::make_shared<game::BoostDefinition>();
        boost->typeDefinition = type;
        boost->id_pawn = RED;
        boost->asset = asset("boost_icon.png", 1);
        doctor = std::make_shared<game::DoctorDefinition>();
        doctor->boost_progress_asset1 = asset("slice_top.png", 1);
        doctor->boost_progress_asset2 = asset("slice_bottom.png", 1);
        record = std::make_unique<game::ProgressBoost>(boost);
        row = renderSystem->createContainer();
    }
    // The display holds plain pointers to the slot and the row, so it goes first, and all three go
    // while the base fixture still stands.
    void TearDown() override {
        display = nullptr;
        slot = nullptr;
        row = nullptr;
        GuiFixture::TearDown();
    }
    // With no level completed, an unlock level of 1 is already open while 10 is locked. The entry
    // keeps only a plain pointer to the doctor, which the fixture's own member keeps alive.
    gui::BoostSlotGraphics& make(int p_unlock = 1, int p_completed = 0) {
        auto entry = std::make_shared<game::DoctorBoostDefinition>();
        entry->doctorDefinition = doctor.get();
        entry->unlock_level = p_unlock;
        slot = base::makeOwned<game::BoostSlot>(*record, entry, p_completed);
        display = base::makeOwned<gui::BoostSlotGraphics>(bag.get(), slot.get(), row.get());
        // Connected before initialize, so a lighting raised while the slot is being set up would
        // be counted too.
        display->signalOnEnaled.add(this, [this] { ++lightings; });
        display->initialize(renderer->screen(), renderSystem.get(), -60, 500);
        return *display;
    }
    void ticks(int p_count) {
        for (int i = 0; i < p_count; ++i) display->onUpdate(16);
    }
    // The faint icon and the two unlit rings are common to every dark look; only the icon's colour
    // differs: 0.5 before the first lighting, 1 after a release.
    void expectDark(double p_colour) const {
        const core::iSprite& icon = *display->spriteBoost();
        EXPECT_DOUBLE_EQ(icon.alpha(), 0.4);
        EXPECT_NEAR(icon.red(), p_colour, 1e-9);
        EXPECT_FALSE(display->enabled());
        EXPECT_FALSE(display->progressTop()->enabled());
        EXPECT_FALSE(display->progressBot()->enabled());
    }

    std::shared_ptr<game::DoctorDefinition> doctor;
    std::unique_ptr<game::ProgressBoost> record;
    base::Owned<core::iDisplayObject> row;
    base::Owned<game::BoostSlot> slot;
    base::Owned<gui::BoostSlotGraphics> display;
    int lightings = 0;
};

TEST_F(BoostSlotGraphicsTest, ARingShowsTheNearestWholeNumberOfSlices) {
    auto ring = base::makeOwned<gui::SlotProgress>(renderSystem.get(), "slice_top.png", 1);
    ring->setMax(TARGET);
    // A full ring has 24 slices, so a value shows value / 10 * 24 of them, rounded: 1 gives 2.4
    // and so 2, while 9 gives 21.6 and so 22. Values outside 0 to 10 are held to an empty or a
    // full ring.
    const std::pair<double, int> cases[] = {{0, 0}, {1, 2}, {5, 12}, {9, 22}, {10, 24}, {15, 24}, {-3, 0}};
    for (const auto& [value, slices] : cases) {
        ring->setValue(value);
        EXPECT_EQ(ring->shownSlices(), slices) << value;
    }
    // A ring of no charge to fill shows nothing, and does not divide by it.
    ring->setMax(0);
    ring->setValue(4);
    EXPECT_EQ(ring->shownSlices(), 0);
}

TEST_F(BoostSlotGraphicsTest, ANeverLitSlotIsDarkAndSitsInItsRow) {
    gui::BoostSlotGraphics& shown = make();
    expectDark(0.5);
    // initialize was given -60 and 500: x counts from 160, which makes 100, and y ends 5 less than
    // asked.
    EXPECT_EQ(shown.x(), 160 - 60);
    EXPECT_EQ(shown.y(), 495);
    EXPECT_EQ(shown.scaleX(), 1);
    EXPECT_EQ(shown.progressTop()->max(), TARGET);
    // The first glow takes the slot's tile colour.
    EXPECT_DOUBLE_EQ(shown.spriteBoostBg1()->red(), 1);
    EXPECT_NEAR(shown.spriteBoostBg1()->green(), 25 / 255.0, 1e-9);
}

TEST_F(BoostSlotGraphicsTest, APreviewLightsTheSlotAndAReleaseDarkensItAgain) {
    gui::BoostSlotGraphics& shown = make();
    // A charge added with false outlives resetTemporary, so the slot starts the preview with 3 of
    // 10. The two previews of 1 that follow add up to 2 on top of it.
    slot->add(RED, 3, false);
    slot->resetTemporary();
    slot->add(RED, 1, true);
    EXPECT_TRUE(shown.enabled());
    EXPECT_EQ(lightings, 1);
    EXPECT_DOUBLE_EQ(shown.scaleX(), 1.3);
    EXPECT_DOUBLE_EQ(shown.spriteBoost()->alpha(), 1);
    slot->add(RED, 1, true);
    EXPECT_EQ(lightings, 1);
    // The top ring keeps to the settled charge, 7.2 slices shown as 7; the bottom one counts the
    // preview as well, 5 of 10 or 12 slices.
    EXPECT_EQ(shown.progressTop()->shownSlices(), 7);   // 3 of 10
    EXPECT_EQ(shown.progressBot()->shownSlices(), 12);  // 3 + 2 of 10
    ticks(20);
    EXPECT_GT(shown.spriteBoost()->red(), 1);

    // A chain that loses the colour darkens the slot; size and pulse stay.
    slot->resetChange();
    // The pulse has left the icon's red at a value that depends on the ticks, so the icon's own
    // red is passed in and only the faintness and the unlit state are really tested here.
    expectDark(shown.spriteBoost()->red());
    EXPECT_DOUBLE_EQ(shown.scaleX(), 1.3);
    EXPECT_TRUE(shown.pulsing());
    // The release puts it back to size 1, the icon faint but in full colour.
    slot->resetTemporary();
    expectDark(1);
    EXPECT_EQ(shown.scaleX(), 1);
    EXPECT_FALSE(shown.pulsing());
    // Lit again by the next chain.
    slot->add(RED, 1, true);
    EXPECT_EQ(lightings, 2);
}

TEST_F(BoostSlotGraphicsTest, ASlotOfALockedBoostStaysHiddenAndNeverLights) {
    gui::BoostSlotGraphics& locked = make(10, 0);
    locked.disable();
    EXPECT_FALSE(locked.visible());
    EXPECT_NEAR(locked.spriteBoost()->red(), 0.1, 1e-9);
    // The same call lights an open slot; here the lock must stop both the look and the signal.
    slot->add(RED, 4, true);
    EXPECT_FALSE(locked.enabled());
    EXPECT_EQ(lightings, 0);
}

TEST_F(BoostSlotGraphicsTest, TheIconScaleIsAFactorOfItsBaseScaleAndADestroyedSlotHearsNothing) {
    gui::BoostSlotGraphics& shown = make();
    shown.setScale(0.95);
    // The 0.95 multiplies the base scale instead of replacing it: 0.95 * 0.5 * 1 * 0.5 = 0.2375.
    EXPECT_DOUBLE_EQ(shown.spriteBoost()->scaleX(), 0.95 * 0.5 * 1 * 0.5);
    // The slot outlives the display's destroy and goes on raising its signals, so a connection
    // left behind would show up as a lighting.
    display->destroy();
    slot->add(RED, 2, true);
    slot->resetTemporary();
    EXPECT_EQ(lightings, 0);
}

}  // namespace
}  // namespace guitest
