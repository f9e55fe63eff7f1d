/*
 * Fills the table of factories from which the game's concrete parts are made. The entries capture
 * nothing, so building the table creates no system: an object comes into being when its entry is
 * called, and goes to the caller in an owning pointer. Screens go one level deeper, as the GUI
 * entry hands its system a second table, from screens(), for making them later. The constructor
 * passes the finished table to Main and leaves the platform at its default.
 */
#include "app/MainLIVE.h"

#include "app/LiveGameSystem.h"
#include "core/server/stats/Compress.h"
#include "game/StatsSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/level/LevelDefinitions.h"
#include "gui/GUISystem.h"
#include "gui/IntroScreenMC.h"
#include "gui/PreLoaderScreen.h"
#include "gui/popups/SelectBoostsPopup.h"
#include "gui/popups/wheel_popup/WheelPopup.h"
#include "gui/screens/FailRewardScreen.h"
#include "gui/screens/GameScreen.h"
#include "gui/screens/MenuScreen.h"
#include "gui/screens/win_screen/WinRewardScreen.h"

namespace app {

namespace {
// The screens the GUI controller makes through factories.
gui::GuiScreenClasses screens() {
    gui::GuiScreenClasses screens;
    screens.menuScreen = [](gui::GuiRequirements& p_modules,
                            core::iDisplayObject* p_loading) -> base::Owned<gui::iMenuScreen> {
        return base::makeOwned<gui::MenuScreen>(&p_modules, p_loading);
    };
    screens.gameScreen = [](core::iDisplayObject* p_popups, core::iDisplayObject* p_gui,
                            gui::GuiRequirements& p_modules) -> base::Owned<gui::iGameScreen> {
        return base::makeOwned<gui::GameScreen>(p_popups, p_gui, &p_modules);
    };
    screens.selectBoosts = [](gui::GuiRequirements& p_modules) {
        return base::makeOwned<gui::SelectBoostsPopup>(&p_modules);
    };
    screens.winScreen = [](gui::GuiRequirements& p_modules) {
        return base::makeOwned<gui::WinRewardScreen>(&p_modules);
    };
    screens.failScreen = [](gui::GuiRequirements& p_modules) -> base::Owned<gui::iFailRewardScreen> {
        return base::makeOwned<gui::FailRewardScreen>(&p_modules);
    };
    // The conversion in the body makes the deduced return type the interface, as the written
    // return types do for the menu, game and fail screens.
    screens.wheelPopup = [](gui::GuiRequirements& p_modules, game::iWheelSystem* p_wheel) {
        return base::Owned<gui::iWheelPopup>(base::makeOwned<gui::WheelPopup>(&p_modules, p_wheel));
    };
    return screens;
}
}  // namespace

Main::Classes MainLIVE::classes() {
    Classes classes;
    classes.stats = [](runtime::iDevice& p_device) -> std::unique_ptr<core::iStatsSystem> {
        return std::make_unique<game::StatsSystem>(p_device);
    };
    classes.unpackLevel = [](const std::string& p_packed) -> std::optional<std::string> {
        std::string level = core::Compress::uncompressString(p_packed);
        // An empty result counts as a failure to unpack, so a packed text that is itself empty
        // also gives nothing.
        if (level.empty()) return std::nullopt;
        return level;
    };
    classes.systems.definitions = [](runtime::iDevice& p_device) -> std::unique_ptr<core::iDefinitionsSystem> {
        auto definitions = std::make_unique<game::DefinitionsSystem>(p_device.http());
        // Set while the pointer still has its concrete type, and before the caller can use the
        // system.
        definitions->setLevelCatalogueFactory(&game::LevelDefinitions::create);
        return definitions;
    };
    classes.preloader = []() -> base::Owned<core::iPreLoaderScreen> { return base::makeOwned<gui::PreLoaderScreen>(); };
    // screens() runs on each call, so every GUI system made here gets a table of its own.
    classes.systems.gui = []() -> base::Owned<core::iGuiSystem> { return base::makeOwned<gui::GUISystem>(screens()); };
    classes.systems.intro = []() -> base::Owned<core::iIntro> { return base::makeOwned<gui::IntroScreenMC>(); };
    classes.systems.game = []() -> base::Owned<core::iGameSystem> { return base::makeOwned<LiveGameSystem>(); };
    return classes;
}

// The table is made before the Main base exists, which works because classes() is static and
// touches no member.
MainLIVE::MainLIVE(runtime::iDevice& p_device) : Main(p_device, classes(), ENVIRONMENT_LIVE) {}

}  // namespace app
