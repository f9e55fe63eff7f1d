// The interface with the game's own font, atlases, definitions and on-demand
// pictures, as the player sees it; pictures of it go to <build>/screenshots/.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "EmbeddedFiles.h"
#include "base/Tween.h"
#include "clip/GClip.h"
#include "core/render/ostrel/NodeHandle.h"
#include "core/render/ostrel/TextureManager.h"
#include "gui/GuiFixture.h"
#include "gui/Legibility.h"
#include "support/ShownOnStage.h"
#include "support/TallPhone.h"

namespace guitest {

class GameArtFixture : public GuiFixture {
protected:
    static constexpr const char* DEFINITIONS = "http://defs.test/";
    // Every language the game has texts in.
    static constexpr const char* LANGUAGES[] = {"EN", "CZ", "DE", "ES", "FR", "NO", "SK"};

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

    // How every text under the node reads on the stage as it is now.
    std::vector<TextLook> readTexts(const ostrel::Node& p_root) {
        return Legibility::read(p_root, stageWidth, stageHeight, [this] {
            draw();
            return m_pixels;
        });
    }
    // On the desktop window every text under the element must read, as the
    // stage shows it now.
    void expectReadable(const core::iDisplayObject& p_element, const std::string& p_what) {
        const ostrel::Node* node = core::nodeOf(p_element);
        if (stageWidth != support::TALL_PHONE_WIDTH || stageHeight != support::TALL_PHONE_HEIGHT || node == nullptr)
            return;
        EXPECT_TRUE(Legibility::allReadable(readTexts(*node))) << p_what;
    }
    // Draws the stage and saves it as screenshots/<name>.png.
    void savePicture(const std::string& p_name) {
        tick();
        draw();
        const std::string path = support::VirtualDevice::buildFolder() + "/screenshots/" + p_name + ".png";
        EXPECT_TRUE(device->virtualStage().gl()->savePng(path.c_str()));
    }

    // The picture last drawn, and the same over a box of the stage.
    support::Picture shot() const { return support::pictureOf(device->virtualStage(), m_pixels); }
    support::StageRect wholeStage() const { return {0, 0, double(stageWidth), double(stageHeight)}; }
    // The picture shows the part inside the window and drawn where it stands.
    ::testing::AssertionResult drawn(const core::iDisplayObject& p_part) const {
        const std::optional<support::StageRect> box = support::drawnRect(p_part);
        if (!box) return ::testing::AssertionFailure() << "it is not shown";
        // Art is cut to whole units: a box may stand a unit past the edge.
        return support::drawnInside(shot(), *box, 1 + renderer->screen()->appScale());
    }
    // Whether two pictures of one part differ: the share of its pixels that
    // changed by more than a rounding.
    static double changedShare(const std::vector<std::uint8_t>& p_before, const std::vector<std::uint8_t>& p_after,
                               const support::Picture& p_frame, const support::StageRect& p_box) {
        int changed = 0, all = 0;
        for (int y = std::max(0, int(p_box.top)); y < std::min(p_frame.stageHeight, int(p_box.bottom)); ++y) {
            for (int x = std::max(0, int(p_box.left)); x < std::min(p_frame.stageWidth, int(p_box.right)); ++x) {
                const int wx = x + p_frame.stageLeft, wy = y + p_frame.stageTop;
                const bool same = support::nearColour(support::pixelAt(p_before, p_frame.windowWidth, wx, wy),
                                                      support::pixelAt(p_after, p_frame.windowWidth, wx, wy), 8);
                changed += same ? 0 : 1;
                ++all;
            }
        }
        return all == 0 ? 0 : double(changed) / all;
    }
    // How a face meets the window: a popup's panel stands in it; a screen's
    // background covers it.
    enum class Face { Inside, Covers };
    // The picture last drawn is no flat fill, and shows the face of a screen
    // or popup drawn in the window, and each of its shown buttons inside the
    // window and drawn; a button wholly past the edges is on a page or a row
    // scrolled away.
    void expectShows(const core::GuiElement& p_root, const core::iDisplayObject& p_face, Face p_fit = Face::Inside) {
        EXPECT_GT(support::coloursIn(shot(), wholeStage()), 8u) << "the picture is blank";
        const std::optional<support::StageRect> face = support::drawnRect(p_face);
        ASSERT_TRUE(face) << p_root.name() << " is shown";
        const support::StageRect inWindow{std::max(0.0, face->left), std::max(0.0, face->top),
                                          std::min(double(stageWidth), face->right),
                                          std::min(double(stageHeight), face->bottom)};
        EXPECT_TRUE(support::drawnInside(shot(), inWindow)) << "the face of " << p_root.name();
        if (p_fit == Face::Covers) {
            EXPECT_TRUE(face->left <= 1 && face->top <= 1 && face->right >= stageWidth - 1 &&
                        face->bottom >= stageHeight - 1)
                << p_root.name() << " covers the window";
        } else {
            // Across, as its lists scroll up and down under a mask.
            EXPECT_GT(inWindow.right - inWindow.left, 0.9 * (face->right - face->left))
                << "the face of " << p_root.name() << " stands in the window";
        }
        std::vector<const core::Button*> buttons;
        support::addShownButtons(p_root, buttons);
        int shown = 0;
        for (const core::Button* button : buttons) {
            const std::optional<support::StageRect> box = support::drawnRect(*button->container());
            if (box && (box->right <= 0 || box->left >= stageWidth || box->bottom <= 0 || box->top >= stageHeight)) {
                continue;
            }
            EXPECT_TRUE(drawn(*button->container())) << "the button " << button->name();
            if (box && onNarrowPhone() && onStage(*button->container()) && !edgeArt.count(button)) {
                EXPECT_TRUE(support::keepsMargin(*box, stageWidth, stageHeight, EDGE_MARGIN_PX))
                    << "the button " << button->name() << " of " << p_root.name();
            }
            ++shown;
        }
        EXPECT_GT(shown, 0) << p_root.name() << " shows its buttons";
        if (onNarrowPhone() && p_root.container() != nullptr) expectTextsKeepMargin(*p_root.container(), p_root.name());
    }
    // On the narrowest phone the letters of a screen's or popup's texts keep
    // clear of the window's edges too; one wholly past them is on a page
    // scrolled away, and one in a list is cut by the list's own mask.
    void expectTextsKeepMargin(const core::iDisplayObject& p_root, const std::string& p_what) {
        const ostrel::Node* root = core::nodeOf(p_root);
        if (root == nullptr) return;
        const auto masked = [](const ostrel::Node* p_node) {
            for (; p_node != nullptr; p_node = p_node->parent()) {
                if (p_node->maskRect()) return true;
            }
            return false;
        };
        for (const ostrel::Node* text : Legibility::shownTexts(*root)) {
            if (masked(text)) continue;
            const std::optional<support::StageRect> box = Legibility::inkOf(*text);
            if (!box || box->right <= 0 || box->left >= stageWidth || box->bottom <= 0 || box->top >= stageHeight) {
                continue;
            }
            EXPECT_TRUE(support::keepsMargin(*box, stageWidth, stageHeight, EDGE_MARGIN_PX))
                << "the text \"" << Legibility::wordsOf(*text) << "\" of " << p_what;
        }
    }
    // Buttons drawn as the screen's own frame, set flush with the window's
    // edges by the screen's layout: the edge margin does not apply to them.
    std::set<const core::Button*> edgeArt;
    // Whether the part hangs in the stage's scene; a popup built but never
    // shown has a tree of its own.
    static bool onStage(const core::iDisplayObject& p_part) {
        const ostrel::Node* node = core::nodeOf(p_part);
        while (node != nullptr && node->parent() != nullptr) node = node->parent();
        ostrel::Engine* engine = ostrel::Engine::current();
        return node != nullptr && engine != nullptr && node == &engine->root();
    }
    // The narrowest phone the game is looked at on, narrower than 9:16.
    bool onNarrowPhone() const { return stageWidth == 360 && stageHeight == 800; }
    static constexpr double EDGE_MARGIN_PX = 4;
    // Saves the stage as screenshots/<name>.png and looks that the picture
    // shows the face of the screen or popup and its buttons.
    void savePictureOf(const std::string& p_name, const core::GuiElement& p_root, const core::iDisplayObject& p_face,
                       Face p_fit = Face::Inside) {
        savePicture(p_name);
        expectShows(p_root, p_face, p_fit);
    }
};

}  // namespace guitest
