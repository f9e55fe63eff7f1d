/*
 * Checks two developer aids: moving an element with held keys and printing timing marks. Key
 * events only record what is held or change the step; the movement itself happens in onUpdate,
 * paced by a countdown. The helper and the marks keep static state, so the first test resets the
 * helper both before and after its use.
 */
#include "core/gui/GuiHelper.h"

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/Duration.h"

namespace {

using GuiHelperTest = coretest::CoreFixture;

TEST_F(GuiHelperTest, HeldArrowsMoveTheElementEveryHundredMillisecondsByTheStep) {
    core::GuiHelper::reset();
    double x = 10;
    double y = 20;
    // The element is reached through four functions that refer to local variables, so the closing
    // reset must drop them before the test returns.
    core::GuiHelper::element = core::GuiHelper::Element{[&x] { return x; }, [&x](double p_v) { x = p_v; },
                                                        [&y] { return y; }, [&y](double p_v) { y = p_v; }};
    core::GuiHelper::onKeyUp(runtime::keys::PAGE_DOWN);
    // The step was already 1 and does not go lower; the two presses below bring it to 4.
    EXPECT_EQ(core::GuiHelper::step, 1);
    core::GuiHelper::onKeyUp(runtime::keys::PAGE_UP);
    core::GuiHelper::onKeyUp(runtime::keys::PAGE_UP);
    EXPECT_EQ(core::GuiHelper::step, 4);

    core::GuiHelper::onKeyDown(runtime::keys::DOWN);
    core::GuiHelper::onKeyDown(runtime::keys::LEFT);
    core::GuiHelper::onUpdate(17);  // the countdown starts at 0: moves at once
    EXPECT_EQ(y, 24);
    EXPECT_EQ(x, 6);
    core::GuiHelper::onUpdate(50);
    EXPECT_EQ(y, 24);
    core::GuiHelper::onKeyUp(runtime::keys::LEFT);
    // 50 + 50 makes the hundred since the last move. LEFT was released in between, so only y
    // changes.
    core::GuiHelper::onUpdate(50);
    EXPECT_EQ(y, 28);
    EXPECT_EQ(x, 6);
    EXPECT_EQ(printed.back(), "6 28");
    core::GuiHelper::reset();
}

TEST_F(GuiHelperTest, TimingMarksPrintOnlyWhenSwitchedOn) {
    core::Duration::start("Main");
    EXPECT_TRUE(printed.empty());
    core::Duration::enabled = true;
    device.advance(100);
    core::Duration::start("Main");
    device.advance(250);
    core::Duration::end("Main");
    core::Duration::print("mark");
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[0], "0: ---------------- START: Main [ 100 ]");
    // The mark began at 100 and ends at 350, hence 250 ms.
    EXPECT_EQ(printed[1], "0: ---------------- END: Main ( [ 350 ], duration = 250ms )");
    EXPECT_EQ(printed[2], "0: mark [ 350 ]");
}

}  // namespace
