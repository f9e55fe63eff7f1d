// Interface layouts from XML: parsing into prototypes, typed values, skins, and
// binding an element tree with its placement, pictures and texts.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "WidgetFixture.h"
#include "core/gui/GuiFontSkin.h"
#include "core/gui/GuiParser.h"
#include "core/gui/GuiPrototypeFactory.h"
#include "core/gui/components/NormalSprite.h"
#include "core/gui/components/ShadowLabel.h"

namespace widgettest {
namespace {

// Checks the way from layout text to a placed element tree. A layout is parsed into prototypes,
// skin definitions become a table keyed by id, and bind combines the two under an existing root
// element. The layouts name skins with a leading @, so the ids in this table have to match those
// references. Typed property values are tested separately, without building elements. The expected
// sizes rest on the root's size, the anchors and the art scale of the pictures.
constexpr const char* SKINS = R"(<data>
  <textureSkin id="bar" texture="@wide" scaleX="1" alpha="0.5"/>
  <textureSkin id="cap" texture="@face"/>
  <fontSkin id="caption" fontId="marvin_bold" autoSize="true" color="0xffffff" fontScale="0.75"/>
  <fontSkin id="plain" fontId="marvin_bold"/>
  <fontSkin id="orange" color="0xff8000"/>
</data>)";

// A stretched three-piece button in a frame 300 x 100.
constexpr const char* BUTTON = R"(<element name="frame">
  <element name="button" setAlign="2" preferredWidth="130" anchorY="12">
    <element name="left" setAlign="4" skin="@cap"/>
    <element name="middle" anchorLeft="0.14" anchorRight="0.86" skin="@bar"/>
    <element name="right" setAlign="6" skin="@cap"/>
    <element name="caption" anchorY="-4" skin="@caption"/>
  </element>
  <p:layout><element name="ignored"/></p:layout>
  <p:tag/>
  <wrapper><element name="a"/><element name="b"/></wrapper>
</element>)";

// The parsed document is a member and so lives through the whole test, and the root is released
// before the base fixture takes down what its elements use.
class LayoutTest : public WidgetFixture {
protected:
    void TearDown() override {
        root = nullptr;
        WidgetFixture::TearDown();
    }
    std::shared_ptr<core::GuiPrototype> parse(const char* p_xml) {
        // The non-fatal check is needed because a fatal one cannot be used in a function that
        // returns a value. Loading replaces what the document held before.
        EXPECT_TRUE(document.load_string(p_xml));
        return core::GuiParser::fromXml(document);
    }
    core::GuiElement::Skins skins() {
        // This document ends with the function, so the returned table must not refer back to it.
        pugi::xml_document skinsDocument;
        EXPECT_TRUE(skinsDocument.load_string(SKINS));
        return core::GuiPrototypeFactory::createSkins(skinsDocument);
    }
    pugi::xml_document document;
    base::Owned<core::GuiElement> root;
};

// Children are grouped by tag name. The wrapper is no element itself, so its two children are
// filed under its name instead of joining the button in the "element" group.
TEST_F(LayoutTest, ParsingGroupsChildrenAndPropertyNodes) {
    auto prototype = parse(BUTTON);
    EXPECT_EQ(prototype->prototypeName, "element");
    EXPECT_EQ(prototype->prototypeClass, core::PrototypeClass::Element);
    EXPECT_EQ(prototype->text("name"), "frame");
    EXPECT_EQ(prototype->text("tag"), "null");            // a property node without content
    EXPECT_FALSE(prototype->text("layout").has_value());  // with content: no element property is typed
    ASSERT_EQ(prototype->group("element").size(), 1u);
    ASSERT_EQ(prototype->group("wrapper").size(), 2u);
    EXPECT_EQ(prototype->group("wrapper")[1]->text("name"), "b");
    EXPECT_EQ(prototype->group("element")[0]->group("element").size(), 4u);
    // A name without a prototype class gives an empty result instead of a default class.
    EXPECT_FALSE(core::GuiPrototypeFactory::getPrototypeClass("button").has_value());
}

TEST_F(LayoutTest, TypedValuesFollowTheirType) {
    struct Case {
        const char* type;
        int extras;
        const char* text;
        core::GuiPrototypeProperty::Value value;
    };
    // The table of enumerations is shared, so the entry would stay visible to later tests; the
    // last line of this test empties it.
    core::GuiPrototypeProperty::enumerations()["Side"] = {"left", "right"};
    // Numbers read as far as they can, so "12px" is 12 and "px" has no value. A choice outside its
    // enumeration and an unknown type have no value either. "null" is ordinary text for a String
    // but empties an array, and a reference getter keeps "7" as text although the type is Int.
    const Case cases[] = {
        {"Bool", 0, "0", false},
        {"Bool", 0, "false", false},
        {"Bool", 0, "yes", true},
        {"Int", 0, "0x1F", 31},
        {"Int", 0, "12px", 12},
        {"Int", 0, "px", std::monostate{}},
        {"Float", 0, "2.5e1", 25.0},
        {"String", 0, "null", std::string("null")},
        {"Array:String", 0, "[one,two]", std::vector<std::string>{"one", "two"}},
        {"Array:String", 0, "null", std::monostate{}},
        {"E:Side", 0, "right", std::string("right")},
        {"E:Side", 0, "up", std::monostate{}},
        {"Thing", 0, "x", std::monostate{}},
        {"Int", core::GuiPrototypeProperty::REFERENCE_GETTER, "null", std::monostate{}},
        {"Int", core::GuiPrototypeProperty::REFERENCE_GETTER, "7", std::string("7")},
    };
    for (const Case& c : cases) {
        core::GuiPrototypeProperty property("p", c.type, c.extras, "");
        property.setStringValue(c.text);
        EXPECT_EQ(property.value, c.value) << c.type << " " << c.text;
        EXPECT_FALSE(property.isParameter);
    }
    // Tested apart from the table because an unreadable Float becomes NaN, which never compares
    // equal to itself.
    core::GuiPrototypeProperty real("p", "Float", 0, "");
    real.setStringValue("none");
    EXPECT_TRUE(std::isnan(std::get<double>(real.value)));
    core::GuiPrototypeProperty parameter("p", "Int", 0, "");
    parameter.setStringValue("$count");
    EXPECT_TRUE(parameter.isParameter);
    // The dollar sign marks a parameter and is dropped. The name is stored as text whatever the
    // declared type, to be told apart by the flag.
    EXPECT_EQ(parameter.value, core::GuiPrototypeProperty::Value(std::string("count")));
    core::GuiPrototypeProperty::enumerations().clear();
}

TEST_F(LayoutTest, SkinsReadTheirColourAndScale) {
    const auto table = skins();
    ASSERT_EQ(table.size(), 5u);
    const auto* caption = dynamic_cast<const core::GuiFontSkin*>(table.at("caption").get());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->red, 1);
    EXPECT_EQ(caption->fontScale, 0.75);
    EXPECT_TRUE(caption->autoSize);
    const auto* orange = dynamic_cast<const core::GuiFontSkin*>(table.at("orange").get());
    // 0xff8000 splits into ff, 80 and 00; the middle byte is 128, scaled to the range from 0 to 1.
    EXPECT_EQ(orange->green, 128 / 255.0);
    EXPECT_EQ(orange->blue, 0);
    EXPECT_EQ(table.at("bar")->alpha, 0.5);
    // The skin gives no vertical scale, so it falls back to 1.
    EXPECT_EQ(table.at("cap")->scaleY, 1);
}

TEST_F(LayoutTest, BindingBuildsThePlacedTreeWithItsPicturesAndTexts) {
    root = base::makeOwned<core::GuiElement>(&modules, 300, 100);
    root->init();
    root->bind(*parse(BUTTON), skins());

    core::GuiElement* button = root->getChildByName("button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->x(), 0);
    // Alignment 2 puts the button at the top middle of the 300 x 100 root: half the height up is
    // -50, and the anchor offset moves it 12 down.
    EXPECT_EQ(button->y(), -50 + 12);
    // The side pieces are placed by the button's preferred width of 130 and not by the root's 300,
    // hence half of 130 to either side.
    EXPECT_EQ(root->getChildByName("left")->x(), -65);
    EXPECT_EQ(root->getChildByName("right")->x(), 65);
    core::GuiElement* middle = root->getChildByName("middle");
    EXPECT_NEAR(middle->x(), 0, 1e-9);
    ASSERT_NE(middle->textureSkin(), nullptr);
    // The span is 0.72 * 130 = 93.6, and the measured width drops the fraction.
    EXPECT_EQ(middle->textureSkin()->width(), 93);  // stretched over the span
    EXPECT_EQ(middle->width(), 93);                 // an element with a skin measures it
    EXPECT_EQ(middle->textureSkin()->alpha(), 0.5);

    core::GuiElement* caption = root->getChildByName("caption");
    EXPECT_EQ(caption->y(), -4);
    ASSERT_NE(caption->label(), nullptr);
    // The skin's font scale multiplies the label's own unit: 0.75 * 0.348 = 0.261.
    EXPECT_DOUBLE_EQ(caption->label()->front()->size(), 0.75 * 0.348);
    EXPECT_EQ(caption->label()->front()->red(), 1);
    // The font skin alone is enough to create the label; without a text in the layout it stays
    // empty.
    EXPECT_EQ(caption->label()->text(), "");

    EXPECT_EQ(root->getChildByName("a"), nullptr);  // other groups are not built
    EXPECT_EQ(root->getChildByName("ignored"), nullptr);
}

TEST_F(LayoutTest, ATextureSkinStretchesAcrossItsAnchorsAndSizesTheChildren) {
    root = base::makeOwned<core::GuiElement>(&modules, 200, 50);
    root->init();
    root->bind(*parse(R"(<element><element name="strip" anchorLeft="0" anchorRight="1" skin="@bar">
        <element name="inside"/></element></element>)"),
               skins());
    core::GuiElement* strip = root->getChildByName("strip");
    EXPECT_EQ(strip->x(), 0);
    // Anchors 0 and 1 span the full 200 of the root, so the picture is stretched to twice its
    // natural width of 100.
    EXPECT_EQ(strip->width(), 200);
    // The "wide" picture is 200 x 10 at the art scale of 0.5: 5 high.
    core::GuiElement* inside = root->getChildByName("inside");
    EXPECT_EQ(inside->width(), 200);
    // The child without a size of its own measures as its parent strip, not as the root, which is
    // 50 high. The stretch was horizontal, so the height is still 10 * 0.5 = 5.
    EXPECT_EQ(inside->height(), 5);
}

}  // namespace
}  // namespace widgettest
