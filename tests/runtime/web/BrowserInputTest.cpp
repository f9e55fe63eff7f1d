#include <gtest/gtest.h>

#include <cmath>

#include "runtime/Device.h"
#include "runtime/web/BrowserKeys.h"
#include "runtime/web/PortraitBox.h"

using runtime::web::BrowserKeys;
using runtime::web::PortraitBox;
namespace keys = runtime::keys;

TEST(BrowserKeys, EscapeAndBackspaceAreTheBackKey) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"Escape", keys::BACK},
        {"Backspace", keys::BACK},
        {"ArrowLeft", keys::LEFT},
        {"Enter", keys::ENTER},
        {"a", 'A'},
        {"Q", 'Q'},
        {"7", '7'},
        {"F1", 112},
        {"F12", 123},
        {"F13", 0},
        {"Fx", 0},
        {"é", 0},
        {"Dead", 0},
        {"", 0},
    };
    for (const auto& [key, code] : cases) EXPECT_EQ(BrowserKeys::code(key), code) << key;
}

TEST(PortraitBox, TheStageStaysPortraitAndSharpInAnyWindow) {
    // A wide window: as tall as it, centred, the game's proportion.
    const PortraitBox wide = PortraitBox::fit(1280, 720, 1);
    EXPECT_EQ(wide.height, 720);
    EXPECT_EQ(wide.width, 720 * 459 / 814);
    EXPECT_DOUBLE_EQ(wide.cssLeft, std::floor((1280 - wide.cssWidth) / 2));
    // A narrow one (a phone) keeps its own width.
    const PortraitBox phone = PortraitBox::fit(390, 844, 3);
    EXPECT_EQ(phone.width, 1170);
    EXPECT_EQ(phone.height, 2532);
    EXPECT_DOUBLE_EQ(phone.cssWidth, 390);
    EXPECT_DOUBLE_EQ(phone.toStageX(195), 585);
    EXPECT_DOUBLE_EQ(phone.toStageY(844), 2532);
    // Nothing sensible from the page still gives a stage.
    const PortraitBox broken = PortraitBox::fit(0, std::nan(""), 0);
    EXPECT_GE(broken.width, 1);
    EXPECT_GE(broken.height, 1);
}
