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

// The game is laid out for its first stage, so a resized window shows that
// stage's proportion whole, centred between bars, at any size.
TEST(PortraitBox, ALaterWindowKeepsTheFirstStagesProportion) {
    struct Case {
        const char* window;
        double cssWidth, cssHeight, pixelRatio;
        double first[3];  // the window the stage was first fitted to
    };
    const Case cases[] = {
        {"taller than the first", 390, 844, 1, {1280, 720, 1}}, {"wider than the first", 1280, 720, 1, {390, 844, 1}},
        {"turned on its side", 844, 390, 3, {390, 844, 3}},     {"the same again", 459, 814, 2, {459, 814, 2}},
        {"a sharper screen", 459, 814, 2, {459, 814, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const PortraitBox first = PortraitBox::fit(c.first[0], c.first[1], c.first[2]);
        const PortraitBox box = first.refit(c.cssWidth, c.cssHeight, c.pixelRatio);
        EXPECT_NEAR(double(box.width) / box.height, double(first.width) / first.height, 1.0 / box.height);
        EXPECT_LE(box.cssWidth, c.cssWidth);
        EXPECT_LE(box.cssHeight, c.cssHeight);
        // One side fills the window; the bars share the rest.
        EXPECT_TRUE(box.width == std::floor(c.cssWidth * c.pixelRatio) ||
                    box.height == std::floor(c.cssHeight * c.pixelRatio));
        EXPECT_NEAR(box.cssLeft, (c.cssWidth - box.cssWidth) / 2, 1);
        EXPECT_NEAR(box.cssTop, (c.cssHeight - box.cssHeight) / 2, 1);
        EXPECT_DOUBLE_EQ(box.toStageX(box.cssWidth), box.width);
    }
    const PortraitBox first = PortraitBox::fit(1280, 720, 1);
    EXPECT_EQ(first.refit(1280, 720, 1).width, first.width) << "the first window gives the first stage back";
    EXPECT_EQ(first.refit(1280, 720, 1).height, first.height);
}
