// The interface with the game's own font, atlases, definitions and on-demand
// pictures, as the player sees it; pictures of it go to <build>/screenshots/.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "EmbeddedFiles.h"
#include "base/Tween.h"
#include "clip/GClip.h"
#include "core/render/ostrel/TextureManager.h"
#include "gui/GuiFixture.h"

namespace guitest {

class GameArtFixture : public GuiFixture {
protected:
    static constexpr const char* DEFINITIONS = "http://defs.test/";

    GameArtFixture() { ownArt = false; }
    void TearDown() override {
        base::TweenClock::shared().stopAll();
        clip::GClip::disposeAll();
        GuiFixture::TearDown();
    }

    void registerGameFont() {
        const auto png = embeddedFile("exports/FONTS/marvin_bold.png");
        const auto descriptor = embeddedFile("exports/FONTS/marvin_bold.fnt");
        ASSERT_TRUE(png && descriptor);
        auto bitmap = device->bitmaps().decode(std::string(*png));
        ASSERT_TRUE(bitmap);
        core::TexturePtr page = textures().makeFromBitmap("marvin_bold_page.png", std::move(*bitmap));
        std::string error;
        auto font = ostrel::BitmapFont::parse(*descriptor, page, &error, &textures());
        ASSERT_TRUE(font) << error;
        renderer->getContext()->registerFont("marvin_bold", font);
    }
    void loadAtlas(const std::string& p_name) {
        auto bitmap = device->bitmaps().decode(bakedFile("exports/ATLASES/" + p_name + ".png"));
        ASSERT_TRUE(bitmap) << p_name;
        core::TextureManager::loadAtlas(p_name + ".png", std::make_shared<runtime::Bitmap>(std::move(*bitmap)),
                                        embeddedFile("exports/ATLASES/" + p_name + ".xml"));
    }
    // The font and the atlases every screen may draw from.
    void loadGameArt() {
        registerGameFont();
        for (const char* atlas : {"global", "ui", "ui_popups"}) loadAtlas(atlas);
    }
    // A baked picture installed with the game under its own loader path.
    void installBaked(const std::string& p_path) { install(p_path, p_path + ".png"); }

    // The game's own texts in every language, and a bag with a tutorial and videos.
    void useGameTexts(gui::iTutorial* p_tutorial = nullptr, core::iAdsSystem* p_ads = nullptr) {
        bag = nullptr;
        localization->dispose();
        localization = base::makeOwned<core::LocalizationSystem>(
            [](std::string_view p_path) -> std::optional<std::string_view> { return embeddedFile(p_path); });
        localization->load("EN");
        modules.texts = localization.get();
        bag = base::makeOwned<gui::GuiRequirements>(renderSystem.get(), renderer->screen(), sounds.get(), network.get(),
                                                    nullptr, p_tutorial, progress.get(), definitions.get(), nullptr,
                                                    nullptr, localization.get(), nullptr, p_ads, nullptr);
    }

    // The shipped definition files, read through the game's own loader.
    void loadDefinitions() {
        for (const std::string& name : game::DefinitionsSystem::fileNames()) {
            runtime::HttpResponse response;
            response.status = 200;
            response.body = bakedFile("definitions/" + name + ".xml");
            device->scriptedHttp().route(std::string(DEFINITIONS) + name + ".xml", response);
        }
        definitions->init(DEFINITIONS);
        for (int tick = 0; tick < 60 && !definitions->loaded(); ++tick) {
            device->runFrames(1);
            definitions->onTick();
        }
        ASSERT_TRUE(definitions->loaded());
    }

    // The art, the card and level atlases and the definitions, with the
    // player's progress made over the loaded catalogues (doctors know their slots).
    void loadCollectionGame() {
        loadGameArt();
        for (const char* atlas : {"cards", "ingame"}) loadAtlas(atlas);
        loadDefinitions();
        progress = nullptr;
        progress = base::Owned<game::Progress>(new game::Progress(*definitions, services));
        progress->init();
    }
    // Runs the bitmap loader to the end of its batch, a frame at a time.
    void finishLoading() {
        core::GfxLoader::start();
        for (int frame = 0; frame < 100 && core::GfxLoader::running(); ++frame) {
            device->runFrames(1);
            core::GfxLoader::onTick();
        }
    }

    // Draws the stage and saves it as screenshots/<name>.png.
    void savePicture(const std::string& p_name) {
        tick();
        draw();
        const std::string path = support::VirtualDevice::buildFolder() + "/screenshots/" + p_name + ".png";
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        EXPECT_TRUE(device->virtualStage().gl()->savePng(path.c_str()));
    }
};

}  // namespace guitest
