// The element base: its tree, placement, tweens, texts and climbing taps.
#include "core/gui/GuiElement.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "core/gui/components/NormalSprite.h"
#include "core/gui/components/ShadowLabel.h"

namespace widgettest {
namespace {

// Exercises the element base without a layout file: anchors, child lookup, language changes,
// tweens, pointer signals and destruction. Two trees run side by side, one of elements that own
// their children and one of display containers, and the tests often link them separately. The
// order of events is proved by strings that listeners and overrides append to a list. Lists and
// recorders are declared before the elements that write to them, so they outlive them. Some tests
// destroy elements in the middle of a signal or a tween to pin down what may still happen
// afterwards.
class Recorder : public base::Object {
public:
    std::vector<std::string> heard;
};

// An element that says when its texts are set.
class Talking : public core::GuiElement {
public:
    Talking(core::iGuiModules* p_modules, std::string p_tag, std::vector<std::string>& p_log)
        : GuiElement(p_modules, 100, 50), m_tag(std::move(p_tag)), m_log(p_log) {}
    void localize() override { m_log.push_back(m_tag); }
    void onDone() { m_log.push_back(m_tag + " done"); }

private:
    std::string m_tag;
    // Held by reference, so the list has to outlive the element.
    std::vector<std::string>& m_log;
};

using GuiElementTest = WidgetFixture;

// The numbers run row by row through a 3 x 3 grid: the column is (align - 1) % 3 and the row
// (align - 1) / 3, both halved. For 7 that is column 0 and row 2, giving 0 and 1.
TEST_F(GuiElementTest, AlignSetsBothAnchorsAndThePivot) {
    struct Case {
        int align;
        double horizontal, vertical;
    };
    const Case cases[] = {{1, 0, 0}, {2, 0.5, 0}, {3, 1, 0}, {5, 0.5, 0.5}, {7, 0, 1}, {9, 1, 1}};
    for (const Case& c : cases) {
        // A new element for each case keeps anchors of the previous one from hiding a value that
        // was not set. Aligning needs no modules, so null will do.
        core::GuiElement element(nullptr);
        element.setAlign(c.align);
        EXPECT_EQ(element.anchorLeft, c.horizontal) << c.align;
        EXPECT_EQ(element.anchorRight, c.horizontal) << c.align;
        EXPECT_EQ(element.pivotX, c.horizontal) << c.align;
        EXPECT_EQ(element.anchorTop, c.vertical) << c.align;
        EXPECT_EQ(element.anchorBottom, c.vertical) << c.align;
        EXPECT_EQ(element.pivotY, c.vertical) << c.align;
    }
}

// Positions count from the centre of the area. With a width of 130 the right edge lies at (1 -
// 0.5) * 130 = 65, and with a height of 40 the top lies at (0 - 0.5) * 40 = -20.
TEST_F(GuiElementTest, AnchorsPlaceTheElementInItsParentsSize) {
    auto element = base::makeOwned<core::GuiElement>(&modules, 130, 40);
    element->setAlign(3);
    element->anchorX = 7;
    element->placeByAnchors();
    EXPECT_EQ(element->x(), 65 + 7);  // the right edge plus the offset
    EXPECT_EQ(element->y(), -20);

    // Different left and right anchors make a span of (0.86 - 0.14) * 130 = 93.6 around the
    // middle. The vertical anchors are still equal, so the vertical span is 0.
    element->anchorLeft = 0.14;
    element->anchorRight = 0.86;
    const auto [spanX, spanY] = element->placeByAnchors();
    EXPECT_NEAR(element->x(), 0, 1e-9);  // a span ignores the offset
    EXPECT_NEAR(spanX, 93.6, 1e-9);
    EXPECT_EQ(spanY, 0);
}

TEST_F(GuiElementTest, AnUndefinedSizeIsAnErrorButItsCentreIsZero) {
    core::GuiElement element(&modules);
    // The inner catch checks the message and throws again, so that the outer macro can still check
    // the type.
    EXPECT_THROW(
        {
            try {
                (void)element.width();
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Undefined property width, pls override method body.");
                throw;
            }
        },
        std::logic_error);
    EXPECT_THROW((void)element.halfHeight(), std::logic_error);
    EXPECT_EQ(element.centerX(), 0);
    core::GuiElement sized(&modules, 101, 51);
    // The centre is a whole number, 101 / 2 = 50, while the half width keeps its fraction.
    EXPECT_EQ(sized.centerX(), 50);
    EXPECT_EQ(sized.halfWidth(), 50.5);
}

TEST_F(GuiElementTest, ChildLookupIsDepthFirst) {
    auto root = base::makeOwned<core::GuiElement>(&modules);
    auto first = base::makeOwned<core::GuiElement>(&modules);
    first->setName("first");
    first->addElement(base::makeOwned<core::GuiElement>(&modules))->setName("target");
    // Taken before the move below, which leaves the owning handle empty.
    core::GuiElement* firstChild = first.get();
    root->addElement(std::move(first));
    root->addElement(base::makeOwned<core::GuiElement>(&modules))->setName("target");

    // Both targets carry the same name. The nested one wins because the first child's subtree is
    // searched before the second child; passing false limits the search to direct children.
    EXPECT_EQ(root->getChildByName("target"), firstChild->getElement("target"));
    EXPECT_EQ(root->getChildByName("target", false), root->elements()[1].get());
    EXPECT_EQ(root->getChildByName("nobody"), nullptr);
}

TEST_F(GuiElementTest, TextsAreSetAfterInitAndOnEveryLanguageChangeNewestFirst) {
    std::vector<std::string> log;
    auto older = base::makeOwned<Talking>(&modules, "older", log);
    auto newer = base::makeOwned<Talking>(&modules, "newer", log);
    older->init();
    newer->init();
    EXPECT_EQ(log, (std::vector<std::string>{"older", "newer"}));
    log.clear();
    localization->signalOnChangeLanguage.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"newer", "older"}));
    log.clear();
    // Destroying an element must also end its subscription, otherwise the next dispatch would
    // reach a dead object.
    newer = nullptr;
    localization->signalOnChangeLanguage.dispatch();
    EXPECT_EQ(log, std::vector<std::string>{"older"});
    EXPECT_EQ(localization->signalOnChangeLanguage.numListeners(), 1u);
}

TEST_F(GuiElementTest, TweensRunOnTheElementsTicksAndEndAtTheirValuesOnDestroy) {
    std::vector<std::string> log;
    auto element = base::makeOwned<Talking>(&modules, "fade", log);
    auto other = base::makeOwned<Talking>(&modules, "other", log);
    // Fades alpha from 1 to 0 in one second; the completion handler would write to the log, which
    // is how its absence is noticed after the destroy.
    element->addActuator(1.0, element.get(), {base::prop(&core::GuiElement::alpha, &core::GuiElement::setAlpha, 0.0)})
        ->onComplete(element.get(), &Talking::onDone);
    auto reset =
        element->addActuator(1.0, other.get(), {base::prop(&core::GuiElement::x, &core::GuiElement::setX, 100.0)});
    reset->resetAfterStop();
    // The first tick starts the tweens without advancing them. If its 16 ms counted, alpha would
    // be 0.484 after the next tick instead of 0.5.
    element->onUpdate(16);  // joins
    element->onUpdate(500);
    EXPECT_NEAR(element->alpha(), 0.5, 1e-9);
    EXPECT_NEAR(other->x(), 50, 1e-9);

    // The element is still read through this pointer after its owner lets go, so being destroyed
    // and being freed are separate steps here.
    core::GuiElement* raw = element.get();
    element = nullptr;
    EXPECT_EQ(raw->alpha(), 1);  // its container went: neutral values
    EXPECT_EQ(other->x(), 0);    // the tween marked to reset went back
    EXPECT_TRUE(log.empty());    // no completion
    raw->onUpdate(500);          // ticking after destroy does nothing
    raw->destroy();              // nor does a second destroy
}

TEST_F(GuiElementTest, ASpriteMeasuresAtTheArtScaleAndStretchesToAWidth) {
    auto sprite = base::makeOwned<core::NormalSprite>(&modules, "wide");
    EXPECT_EQ(sprite->width(), 100);  // 200 pixels at the art scale of 0.5
    EXPECT_EQ(sprite->height(), 5);
    sprite->setScale(2, 2);
    sprite->setWidth(300);
    EXPECT_EQ(sprite->width(), 300);
    // The picture is 100 wide at the art scale and the element doubles it, so 300 needs a sprite
    // scale of 300 / (200 * 2) = 0.75.
    EXPECT_DOUBLE_EQ(sprite->sprite()->scaleX(), 0.75);
    auto missing = base::makeOwned<core::NormalSprite>(&modules, "no such picture");
    missing->setWidth(50);  // nothing to stretch
    EXPECT_EQ(missing->width(), 0);
}

TEST_F(GuiElementTest, ATapOnASpriteClimbsThroughEveryAncestorNearestFirst) {
    Recorder recorder;
    auto root = base::makeOwned<core::GuiElement>(&modules);
    root->addToContainer(renderer->uiContainer());
    root->setPosition(100, 100);
    auto middle = base::makeOwned<core::GuiElement>(&modules);
    auto inner = base::makeOwned<core::GuiElement>(&modules);
    core::NormalSprite* sprite = inner->addSprite("picture", "face");
    // Ownership alone does not display anything inside the parent, so the containers are linked
    // too. This comes before the moves, while the handles still point at the elements.
    middle->add(inner->container());
    root->add(middle->container());
    core::GuiElement* innerRaw = middle->addElement(std::move(inner));
    core::GuiElement* middleRaw = root->addElement(std::move(middle));
    for (auto [element, tag] : {std::pair{innerRaw, "inner"}, {middleRaw, "middle"}, {root.get(), "root"}}) {
        element->sOnMouseClick.add(&recorder, [&recorder, tag = std::string(tag)] { recorder.heard.push_back(tag); });
    }
    root->sOnMouseDown.add(&recorder, [&recorder](double p_x, double p_y) {
        recorder.heard.push_back(fmt::format("down {} {}", p_x, p_y));
    });

    tapAt(101, 102);
    EXPECT_TRUE(recorder.heard.empty()) << "a sprite reports nothing before its input is on";

    sprite->mouseEnabled(true);
    sprite->mouseEnabled(true);  // subscribed once whatever the count
    tapAt(101, 102);
    // The press arrives in stage coordinates, not relative to the root at 100, 100. Each tag
    // appears once, so enabling the input twice did not double the notifications.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"down 101 102", "inner", "middle", "root"}));

    recorder.heard.clear();
    middleRaw->mouseEnabled(false);  // reaches the sprite through its parent
    tapAt(101, 102);
    EXPECT_TRUE(recorder.heard.empty());
}

TEST_F(GuiElementTest, ANotificationReachingADestroyedParentIsDropped) {
    Recorder recorder;
    auto root = base::makeOwned<core::GuiElement>(&modules);
    root->addToContainer(renderer->uiContainer());
    root->setPosition(50, 50);
    core::NormalSprite* sprite = root->addSprite("picture", "face");
    sprite->mouseEnabled(true);
    sprite->sOnMouseClick.add(&recorder, [&] {
        recorder.heard.push_back("sprite");
        // The tap would go on to the parent after this listener, but by then the parent is
        // destroyed and its own listener must stay silent.
        root = nullptr;  // the screen closes inside the tap
    });
    root->sOnMouseClick.add(&recorder, [&recorder] { recorder.heard.push_back("root"); });
    tapAt(50, 50);
    EXPECT_EQ(recorder.heard, std::vector<std::string>{"sprite"});
}

TEST_F(GuiElementTest, AChildHungInAnOlderSiblingGoesBeforeIt) {
    auto root = base::makeOwned<core::GuiElement>(&modules);
    root->addToContainer(renderer->uiContainer());
    core::GuiElement* list = root->addElement(base::makeOwned<core::GuiElement>(&modules));
    list->addToContainer(root->container());
    core::NormalSprite* row = root->addSprite("row", "face");
    // The row is owned by the root but displayed inside the list, which is the older child.
    // Tearing the list down first would take the row's container with it, and the row would then
    // dispose of it again.
    row->addToContainer(list->container());
    base::Ref<core::GuiElement> rowRef = row;
    root = nullptr;
    EXPECT_TRUE(rowRef.isDestroyed());
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("already disposed"), std::string::npos) << line;
}

}  // namespace
}  // namespace widgettest
