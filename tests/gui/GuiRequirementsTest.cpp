// The service bag: the popups' atlas registered once, the settings sent to the
// server from the live switches, and its members dropped on destroy.
#include "gui/GuiRequirements.h"

#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "core/render/ostrel/TextureManager.h"
#include "gui/QMGuiElement.h"

namespace guitest {
namespace {

using GuiRequirementsTest = GuiFixture;

TEST_F(GuiRequirementsTest, ThePopupsAtlasIsRegisteredOnceAndItsBitmapFreed) {
    install(gui::GuiRequirements::POPUPS_BITMAP, "exports/ATLASES/ui_popups.png");
    core::GfxLoader::load(gui::GuiRequirements::POPUPS_BITMAP);
    core::GfxLoader::start();
    bag->parsePopupsUI();
    EXPECT_NE(core::TextureManager::getTexture("Gr_Ui_Frame_Sale_1"), nullptr);
    EXPECT_NE(core::TextureManager::getTexture("ui_popups.png_Gr_Ui_Frame_Sale_1"), nullptr);
    log.lines.clear();
    EXPECT_EQ(core::GfxLoader::getGfx(gui::GuiRequirements::POPUPS_BITMAP), nullptr);
    bag->parsePopupsUI();             // a second registration would find every name taken
    EXPECT_EQ(log.lines.size(), 1u);  // only getGfx's complaint above
}

TEST_F(GuiRequirementsTest, SettingsGoOutWithTheLiveSwitchesAndTheLaterCallWins) {
    // The stored switches say the opposite of the live ones.
    progress->setSettings({{"gfx", 1}, {"music", 0}, {"lang", "SK"}, {"push_notifications_on", true}});
    sounds->setGfx(true);
    bag->saveSettings();
    sounds->setGfx(false);
    sounds->setActive(true);
    bag->saveSettings();
    EXPECT_EQ(network->queued(), 1u);
    network->onTick(core::NetworkSystem::REFRESH_TIME);
    ASSERT_NE(network->lastPacket(), nullptr);
    const nlohmann::ordered_json& actions = *network->lastPacket()->actions;
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]["action"], "game:act_save_settings");
    EXPECT_EQ(actions[0]["data"].dump(),
              R"({"gfx":0,"music":1,"lang":"SK","push_notifications_on":1,"selected_boosts":""})");
}

TEST_F(GuiRequirementsTest, EffectsStartEmptyAndDestroyDropsEveryService) {
    EXPECT_EQ(bag->plasmaEffect(), nullptr);
    EXPECT_EQ(bag->statsSystem(), nullptr);  // only the game's own statistics are kept
    auto element = base::makeOwned<gui::QMGuiElement>(bag.get());
    EXPECT_EQ(element->modules(), bag.get());
    auto bare = base::makeOwned<gui::QMGuiElement>(&modules);
    EXPECT_EQ(bare->modules(), nullptr);

    bag->destroy();
    EXPECT_EQ(bag->renderSystem(), nullptr);
    EXPECT_EQ(bag->progress(), nullptr);
    EXPECT_EQ(bag->localizationSystem(), nullptr);
    element = nullptr;  // an element outliving the bag's services goes quietly
}

}  // namespace
}  // namespace guitest
