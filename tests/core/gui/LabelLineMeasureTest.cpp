// The wrap measure at a font size whose word widths are not whole units: the
// lines it counts are the lines the text object draws, so none is cut off.
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "core/gui/components/Label.h"
#include "core/render/ostrel/TextOstrel.h"

namespace widgettest {
namespace {

class LabelLineMeasureTest : public WidgetFixture {
protected:
    void TearDown() override {
        label = nullptr;
        WidgetFixture::TearDown();
    }
    base::Owned<core::Label> label;
};

TEST_F(LabelLineMeasureTest, WordsThatFitOnlyWhenCutOneByOneOpenASecondLine) {
    label = base::makeOwned<core::Label>();
    label->init(0, 0, renderer->uiContainer(), "", renderSystem.get());
    label->setFontSize(1);  // 0.348 a font unit: "AB " is 8.7 units, a line of twelve 102.7
    const int oneLine = core::Label::setText("AB", 100, *label);
    const std::string twelve = "AB AB AB AB AB AB AB AB AB AB AB AB";
    EXPECT_EQ(core::Label::setText(twelve, 100, *label), 2 * oneLine);
    auto* text = dynamic_cast<core::TextOstrel*>(label->textObject());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textComponent()->numLines(), 2u);  // both drawn
    EXPECT_EQ(core::Label::setText("AB AB AB AB AB AB AB AB AB AB AB", 100, *label), oneLine);
}

}  // namespace
}  // namespace widgettest
