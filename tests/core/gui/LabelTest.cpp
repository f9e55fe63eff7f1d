// Texts: the word-wrap measure, font sizes, colours, and the shadowed label's
// deferred layout and alignment.
#include "core/gui/components/Label.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "core/gui/components/ShadowLabel.h"
#include "core/render/ostrel/TextOstrel.h"

namespace widgettest {
namespace {

class LabelTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (IsSkipped()) return;
        label = base::makeOwned<core::Label>();
        label->init(0, 0, renderer->uiContainer(), "", renderSystem.get());
        label->setSize(1);  // one font unit per unit: a glyph is 10 wide, a line 20 + 10 spacing
    }
    void TearDown() override {
        label = nullptr;
        WidgetFixture::TearDown();
    }
    base::Owned<core::Label> label;
};

TEST_F(LabelTest, TheWrapMeasureCountsLinesByChunkWidths) {
    struct Case {
        const char* text;
        int width;
        int lines;
    };
    const Case cases[] = {
        {"", 100, 1},
        {"AAA AAA AAA", 70, 2},         // 35 + 35 fill the line exactly; the third chunk opens a second
        {"AAA AAA AAA", 100, 1},        // 35 + 35 + 30 leave exactly no room: one line
        {"AAAAAAAAAAAAAAA B", 100, 3},  // an overlong first word opens a line, and so does the next
        {"AAAAAA AAAA", 100, 2},        // 65 + 40 is over
        {"AAAAA AAAA", 100, 1},         // 55 + 40 is not
        {"A\nB\nC", 100, 3},            // every line break starts a line of its own
        {"A\n\nB", 100, 3},
        {"ŽŽŽ ŽŽŽ ŽŽŽ", 70, 2},  // characters, not bytes
    };
    constexpr int LINE = 30;
    for (const Case& c : cases) {
        EXPECT_EQ(core::Label::setText(c.text, c.width, *label), c.lines * LINE) << c.text;
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->width(), c.width) << c.text;
        EXPECT_EQ(label->height(), c.lines * LINE) << c.text;
    }
}

TEST_F(LabelTest, ShortLinesAfterALineBreakAreDrawn) {
    core::Label::setText("AAA\nB", 200, *label);
    auto* text = dynamic_cast<core::TextOstrel*>(label->textObject());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textComponent()->numLines(), 2u);
}

TEST_F(LabelTest, FontSizesAndColourChannels) {
    label->setFontSize(1);
    EXPECT_DOUBLE_EQ(label->size(), 0.348);
    EXPECT_DOUBLE_EQ(label->fontSize(), 1);
    label->setSize(0.696);
    EXPECT_DOUBLE_EQ(label->fontSize(), 2);

    label->setFontColor(1.5, -0.2, 0.5);
    EXPECT_EQ(label->red(), 1);
    EXPECT_EQ(label->green(), 0);
    EXPECT_EQ(label->blue(), 0.5);
    label->setRed(3);
    EXPECT_EQ(label->red(), 1);
}

TEST_F(LabelTest, ALabelWithoutATextObjectGivesNeutralValues) {
    core::Label headless;
    headless.init(0, 0, nullptr, "AB", nullptr);
    headless.setText("AB");
    headless.setFontColor(0, 0, 0);
    EXPECT_EQ(headless.text(), "");
    EXPECT_EQ(headless.width(), 0);
    EXPECT_EQ(headless.fontSize(), 1);
    EXPECT_EQ(headless.red(), 1);
    EXPECT_EQ(headless.alpha(), 1);
    EXPECT_FALSE(headless.visible());
    EXPECT_EQ(core::Label::setText("A B", 10, headless), 0);
}

TEST_F(LabelTest, AShadowLabelIsCentredFromTheNextUpdateOnAndLaysOutOncePerTick) {
    auto shadowed = base::makeOwned<core::ShadowLabel>(&modules, "AB");
    core::Label* front = shadowed->front();
    EXPECT_EQ(front->x(), 0);
    EXPECT_EQ(front->y(), 0);
    tick();
    // 20 x 20 font units at 0.348: 6 x 6 units.
    EXPECT_EQ(front->x(), -3);
    EXPECT_EQ(front->y(), -3);
    EXPECT_EQ(shadowed->shadow()->x(), -1);
    EXPECT_EQ(shadowed->shadow()->y(), -1);

    shadowed->setFontSize(2);
    shadowed->setWidth(100);
    shadowed->setShadowOffset(4, 4);
    EXPECT_TRUE(shadowed->dirty());
    EXPECT_EQ(renderSystem->signalUpdate()->numListeners(), 1u);
    EXPECT_EQ(front->x(), -3);  // nothing moves before the update
    tick();
    EXPECT_FALSE(shadowed->dirty());
    EXPECT_EQ(front->width(), 100);  // wrapped in its box
    EXPECT_EQ(front->x(), -50);
    EXPECT_EQ(shadowed->shadow()->x(), -46);
    EXPECT_EQ(renderSystem->signalUpdate()->numListeners(), 0u);

    shadowed->setVerticalAlign("top");
    shadowed->setTextAlign("left");
    shadowed->render();
    EXPECT_EQ(front->x(), 0);
    EXPECT_EQ(front->y(), -front->height());
}

TEST_F(LabelTest, AnAlignmentNotAllowedIsRefusedWithTheChoices) {
    auto shadowed = base::makeOwned<core::ShadowLabel>(&modules, "AB");
    try {
        shadowed->setTextAlign("top");
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Not allowed text align value: top, use one of [left, right, center]!");
    }
    EXPECT_THROW(shadowed->setVerticalAlign("center"), std::invalid_argument);
    tick();
    EXPECT_EQ(shadowed->front()->x(), -3);  // still centred
}

TEST_F(LabelTest, AShadowLabelMeasuresThroughItsContainersScale) {
    auto shadowed = base::makeOwned<core::ShadowLabel>(&modules, "AB");
    shadowed->setSize(1);
    shadowed->setScale(-2, 0.5);
    EXPECT_EQ(shadowed->width(), 40);
    EXPECT_EQ(shadowed->height(), 10);
}

TEST_F(LabelTest, ALabelDestroyedWhileScheduledIsNotLaidOut) {
    auto shadowed = base::makeOwned<core::ShadowLabel>(&modules, "AB");
    shadowed = nullptr;
    tick();  // the pending layout finds nothing
    EXPECT_EQ(renderSystem->signalUpdate()->numListeners(), 0u);
}

}  // namespace
}  // namespace widgettest
