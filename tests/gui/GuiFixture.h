// The game's interface on the GPU render system of an off-screen stage: the
// service bag over a player's progress, the server client and the sounds, the
// pictures screens and popups ask for, and taps in interface units.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/GfxLoader.h"
#include "core/Now.h"
#include "core/gui/WidgetFixture.h"
#include "core/server/NetworkSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/Progress.h"
#include "game/progress/iProgressServices.h"
#include "gui/GuiRequirements.h"
#include "support/TestFiles.h"

namespace guitest {

class ClockServices : public game::iProgressServices {
public:
    std::int64_t serverTime() const override { return now; }
    void addStats(const std::string&, const nlohmann::ordered_json&) override {}
    std::optional<LevelCounters> levelCounters() const override { return std::nullopt; }
    void setSoundSwitches(bool, bool) override {}
    std::int64_t now = 1'700'000'000;
};

class GuiFixture : public widgettest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (IsSkipped()) return;
        if (ownArt) addOwnArt();
        network = base::makeOwned<core::NetworkSystem>(nullptr, device->http(), device->clock());
        network->init("http://game.test/", "1");
        core::NetworkSystem::setServer_time(services.now);
        core::Now::init(device->clock());
        core::Session::setPlatform("localhost");
        core::GfxLoader::setDevice(device->http(), device->bitmaps(), &device->files());
        core::GfxLoader::init("");
        definitions = std::make_unique<game::DefinitionsSystem>(device->http());
        progress = base::Owned<game::Progress>(new game::Progress(*definitions, services));
        progress->init();
        bag = base::makeOwned<gui::GuiRequirements>(renderSystem.get(), renderer->screen(), sounds.get(), network.get(),
                                                    nullptr, nullptr, progress.get(), definitions.get(), nullptr,
                                                    nullptr, localization.get(), nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        bag = nullptr;
        progress = nullptr;
        if (definitions) definitions->destroy();
        definitions.reset();
        network = nullptr;
        core::NetworkSystem::resetClock();
        core::GfxLoader::reset();
        core::Now::reset();
        WidgetFixture::TearDown();
    }

    // Plain pictures of the sizes the atlases give, in pixels before the art scale.
    void addOwnArt() {
        addPicture("img_black.png", 60, 60, {0, 0, 0, 255});
        addPicture("bg_blue_top.png", 300, 48, {40, 90, 200, 255});
        addPicture("bg_blue_center.png", 300, 16, {40, 90, 200, 255});
        addPicture("bg_blue_bottom.png", 300, 48, {40, 90, 200, 255});
        addPicture("btn_round_x.png", 80, 80, {220, 60, 60, 255});
        addPicture("btn_hud.png", 180, 52, {30, 30, 80, 255});
        for (const char* icon :
             {"Gr_Object_Resource_Gold_1.png", "Gr_Object_Resource_Gem_1.png", "Gr_Object_Resource_Energy_1.png"}) {
            addPicture(icon, 80, 80, {230, 200, 40, 255});
        }
        addPicture("Gr_Ui_Resource_Plus.png", 36, 36, {40, 200, 40, 255});
        addPicture("icon_infinite.png", 60, 40, {255, 255, 255, 255});
    }

    // The bytes of a file this build baked.
    static std::string bakedFile(const std::string& p_path) { return support::bakedFile(p_path); }
    // A picture installed with the game under the loader's path (no ".png").
    void install(const std::string& p_path, const std::string& p_bakedPng = "default/LoadingBar1.png") {
        const std::string png = bakedFile(p_bakedPng);
        ASSERT_FALSE(png.empty()) << "the baked content is missing";
        device->memoryFiles().install(p_path + ".png", png);
    }

    // Where the GUI controller hangs its screens: the renderer's interface container.
    core::iDisplayObject* guiLayer() const { return renderer->uiContainer(); }
    // Interface units of a screen to device pixels of the stage.
    void tapUi(double p_x, double p_y) {
        const double scale = renderer->screen()->transformScale();
        tapAt(p_x * scale, p_y * scale);
    }

    // Off for tests that load the game's own atlases.
    bool ownArt = true;
    ClockServices services;
    base::Owned<core::NetworkSystem> network;
    std::unique_ptr<game::DefinitionsSystem> definitions;
    base::Owned<game::Progress> progress;
    base::Owned<gui::GuiRequirements> bag;
};

// Any interface fixture on a 360 x 800 phone: narrower than the layout's 9:16,
// so it has less than a panel's width of interface units.
template <class Fixture>
class OnANarrowPhone : public Fixture {
protected:
    OnANarrowPhone() {
        this->stageWidth = 360;
        this->stageHeight = 800;
    }
    // The interface layer is drawn at the screen's gui scale: a width of it in
    // the engine's world is that width over the scale.
    double worldWidth(double p_interfaceWidth) const { return p_interfaceWidth / this->renderer->screen()->guiScale(); }
};

}  // namespace guitest
