// The level map on the GPU render system with the game's own art, texts and
// definitions: the room atlas and clip pages installed, the map characters'
// files served from the baked content, pointer events handed to the map as
// the GUI controller hands them, and a guide that records what it is asked.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Renderer.h"
#include "core/render/CoreScreen.h"
#include "gui/GameArtFixture.h"
#include "gui/NPCLoader.h"
#include "gui/screens/MenuScreen.h"
#include "gui/tutorial/iTutorial.h"

namespace guitest {

// Stands in for the guide and drives a real map through its frames. SetUp installs art, texts and
// definitions, hands the recording guide to the texts, and lays the character routes. A test then
// calls makeMap, build and usually the map's show, in that order, and moves time on with step.
// Pointer events reach the map from the renderer's mouse signals through forward, while the guide
// keeps the steps, dialogs and veil asked of it for the test to read.
class RecordingTutorial : public gui::iTutorial {
public:
    struct Step {
        int step;
        double x;
        double y;
        // Null when the step came through the overload that takes bare coordinates.
        core::iDisplayObject* container;
    };
    void hide() override {}
    void show() override {}
    void showTutorialStep(const std::string&, int, int, int p_step, double p_x, double p_y) override {
        steps.push_back({p_step, p_x, p_y, nullptr});
        current = p_step;
    }
    void showTutorialStep(const game::iTutorial::Step& p_step) override {
        steps.push_back({p_step.step, p_step.x, p_step.y, p_step.container});
        current = p_step.step;
    }
    void stopTutorialStep(int p_step) override {
        // Zero stops whichever step is current; another number stops only its own step, so a late
        // stop cannot end a newer one. The record in steps stays.
        if (p_step == 0 || p_step == current) current = 0;
    }
    int step() const override { return current; }
    void closeInGameDialog() override {}
    int inGameDialog() const override { return 0; }
    bool showMenuDialog(double, int p_dialog, int) override {
        dialogs.push_back(p_dialog);
        return opens;
    }
    int dialog() const override { return 0; }
    void closeSpecialDialog(bool) override {}
    bool onHideMenuScreen() override { return false; }
    void showBlackFull() override { veil = "black"; }
    void showWhiteFull() override { veil = "white"; }
    void hideBlackFull() override { veil.clear(); }
    void addToBlackContainer(core::iDisplayObject*) override {}
    void removeFromBlackContainer(core::iDisplayObject*) override {}
    core::iDisplayObject* blackContainer() override { return nullptr; }

    std::vector<Step> steps;
    std::vector<int> dialogs;
    int current = 0;
    // The answer showMenuDialog gives; the dialog's number is recorded either way.
    bool opens = false;
    std::string veil;
};

class MapFixture : public GameArtFixture {
protected:
    void SetUp() override {
        GameArtFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked again
        // before its objects are used.
        if (IsSkipped()) return;
        // The popups' atlas is registered the way the story cards ask for it.
        registerGameFont();
        for (const char* atlas : {"global", "ui"}) loadAtlas(atlas);
        useGameTexts(&tutorial);
        loadDefinitions();
        for (const char* page :
             {"exports/ATLASES/room", "exports/ATLASES/ui_popups", "exports/ANIMATION/UI/An_Ui/An_Ui",
              "exports/ANIMATION/UI/An_Background_Map_Room_Door_1/An_Background_Map_Room_Door_1",
              "exports/ANIMATION/UI/An_Ui_Map_Level_Unlock/An_Ui_Map_Level_Unlock",
              "exports/ANIMATION/UI/An_Ui_Character_transform/An_Ui_Character_transform",
              "exports/ANIMATION/UI/An_Ui_Button_Menu_Wheel_turning/An_Ui_Button_Menu_Wheel_turning"}) {
            installBaked(page);
            core::GfxLoader::load(page);
        }
        finishLoading();
        bag->parsePopupsUI();
        for (int disease = 1; disease <= 4; ++disease) serveCharacters(disease);
        // The handlers belong to the fixture rather than to a map, so one registration serves
        // every map a test makes in turn.
        renderer->s_onMouseDown.add(this, &MapFixture::onDown);
        renderer->s_onMouseMove.add(this, &MapFixture::onMove);
        renderer->s_onMouseUp.add(this, &MapFixture::onUp);
    }
    void TearDown() override {
        // The map goes first, while the bag and the renderer it was built on still stand.
        map = nullptr;
        GameArtFixture::TearDown();
    }

    // Every file of a disease's characters, at the loader's address.
    void serveCharacters(int p_disease) {
        const std::string atlas = gui::NPCLoader::atlasName(p_disease);
        std::vector<std::string> files = {atlas + ".atlas", atlas + ".png"};
        for (const std::string& clip : gui::NPCLoader::characters(p_disease)) {
            files.push_back(gui::NPCLoader::jsonName(p_disease, clip) + ".json");
        }
        for (const std::string& file : files) {
            runtime::HttpResponse response;
            response.status = 200;
            response.body = bakedFile("exports/ANIMATION/" + file);
            // A failed assertion leaves only this function: the files after it get no route, and
            // SetUp goes on with the next disease.
            ASSERT_FALSE(response.body.empty()) << file;
            // The route carries no query, though the loader's requests end in one, "?v=" and a
            // version.
            device->scriptedHttp().route("exports/ANIMATION/" + file, response);
        }
    }

    void makeMap(int p_completed) {
        // Set before the map is made, so that init already finds the player's progress.
        progress->setCompleted_level(p_completed);
        map = base::makeOwned<gui::MenuScreen>(bag.get(), renderer->loadingContainer());
        map->init();
    }
    // Loads a disease and runs frames until its room stands.
    void build(int p_disease, bool p_reload = false) {
        built = false;
        // Listens before the load starts, so a signal sent from within loadDisease is caught too.
        map->signalOnRoomLoaded.addOnce(this, &MapFixture::onBuilt);
        map->loadDisease(p_disease, p_reload);
        // Gives up after 120 frames of 17 ms, about 2 s of game time.
        for (int frame = 0; frame < 120 && !built; ++frame) step();
        ASSERT_TRUE(built);
    }
    void onBuilt() { built = true; }
    // One frame and one tick of the map, as the game runs them.
    void step(int p_ms = 17) {
        device->runFrames(1, p_ms);
        core::GfxLoader::onTick();
        // Tests of single widgets run frames without a map.
        if (map) map->onUpdate(p_ms);
        tick(p_ms);
    }
    void steps(int p_count, int p_ms = 17) {
        for (int i = 0; i < p_count; ++i) step(p_ms);
    }

    // A point of the room in device pixels of the stage.
    std::pair<double, double> screenPoint(double p_roomX, double p_roomY) const {
        const double gui = renderer->screen()->guiScale();
        const double scale = renderer->screen()->transformScale();
        // roomX is already multiplied by the GUI scale while p_roomX is not. With a GUI scale of
        // 2, a transform scale of 3 and roomX at -100, room point 80 gives (-100 + 160) / 2 = 30
        // stage units, which is pixel 90.
        const double x = (map->roomX() + p_roomX * gui) / gui;
        const double y = (map->mapContainer()->y() + p_roomY * gui) / gui;
        return {x * scale, y * scale};
    }

    void onDown(int p_x, int p_y) { forward(p_x, p_y, &gui::MenuScreen::onMouseDown); }
    void onMove(int p_x, int p_y) { forward(p_x, p_y, &gui::MenuScreen::onMouseMove); }
    void onUp(int p_x, int p_y) { forward(p_x, p_y, &gui::MenuScreen::onMouseUp); }
    void forward(int p_x, int p_y, void (gui::MenuScreen::*p_handler)(double, double)) {
        if (!map) return;
        // Undoes the last step of screenPoint: at a scale of 3, pixel 90 reaches the map as 30.
        const double scale = renderer->screen()->transformScale();
        (map.get()->*p_handler)(p_x / scale, p_y / scale);
    }

    RecordingTutorial tutorial;
    base::Owned<gui::MenuScreen> map;
    bool built = false;
};

}  // namespace guitest
