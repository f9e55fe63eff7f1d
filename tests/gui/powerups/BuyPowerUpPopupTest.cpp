// The power-up purchase popup on an interface tree from layout XML: kept empty
// and undrawn until shown, built with its handlers when shown, and letting its
// page texture go when destroyed.
#include <gtest/gtest.h>

#include "core/gui/components/NormalSprite.h"
#include "core/render/ostrel/NodeHandle.h"
#include "gui/GameArtFixture.h"
#include "gui/powerups/BuyPowerUpPopup.h"
#include "ostrel/Node.h"
#include "ostrel/TextureStore.h"

namespace guitest {
namespace {

class BuyPowerUpPopupTest : public GameArtFixture {
protected:
    void SetUp() override {
        GameArtFixture::SetUp();
        if (IsSkipped()) return;
        loadGameArt();
        popup = base::makeOwned<gui::BuyPowerUpPopup>(bag.get());
        popup->init();
    }
    void TearDown() override {
        popup = nullptr;
        GameArtFixture::TearDown();
    }
    base::Owned<gui::BuyPowerUpPopup> popup;
};

TEST_F(BuyPowerUpPopupTest, BeforeItIsShownTheTreeIsEmptyAndTheDestroyFreesOnlyItsTexture) {
    core::CoreScreen& screen = *renderer->screen();
    ASSERT_NE(popup->ui(), nullptr);
    EXPECT_DOUBLE_EQ(popup->ui()->width(), screen.width() * screen.appScale() / screen.guiScale());
    EXPECT_DOUBLE_EQ(popup->contentContainer()->scaleX(), 0.5);
    EXPECT_EQ(popup->scaleX(), 1);
    EXPECT_EQ(popup->prototype(), nullptr);
    EXPECT_TRUE(popup->ui()->elements().empty());
    ASSERT_TRUE(textures().makeFromBitmap(gui::BuyPowerUpWrapper::WRAPPER_NAME, rendertest::solid(4, 4, {1, 2, 3, 4})));
    popup = nullptr;
    EXPECT_FALSE(textures().has(gui::BuyPowerUpWrapper::WRAPPER_NAME));
}

TEST_F(BuyPowerUpPopupTest, ShowingBuildsTheTreeAndItsReleaseHandlerNamesTheElement) {
    popup->show(guiLayer());
    core::GuiElement* tree = popup->prototype();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->name(), "settings");
    core::GuiElement* close = tree->getChildByName("bnt01");
    ASSERT_NE(close, nullptr);
    ASSERT_NE(close->textureSkin(), nullptr);
    EXPECT_GT(close->textureSkin()->width(), 0);
    EXPECT_EQ(popup->wrapper()->skins().count("panel"), 1u);
    // A tap on the button climbs to the release handler its layout names.
    core::iSprite* face = close->textureSkin()->sprite();
    ASSERT_NE(core::nodeOf(face), nullptr);
    const ostrel::Affine where = core::nodeOf(face)->worldTransform();
    tapAt(where.tx, where.ty);
    EXPECT_EQ(popup->lastReleased(), "bnt01");
    // A second showing keeps the one tree.
    popup->hide();
    popup->show(guiLayer());
    EXPECT_EQ(popup->prototype(), tree);
}

}  // namespace
}  // namespace guitest
