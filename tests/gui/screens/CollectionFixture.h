// The card collection and the doctors screen with the game's own art, texts
// and definitions, a guide that records what the screens ask of it, and taps
// on real buttons through the virtual device.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gui/components/Button.h"
#include "core/render/ostrel/NodeHandle.h"
#include "gui/GameArtFixture.h"
#include "gui/tutorial/TutorialSteps.h"
#include "gui/tutorial/iTutorial.h"

namespace guitest {

class RecordingGuide : public gui::iTutorial {
public:
    void hide() override { ++hides; }
    void show() override { ++shows; }
    void showTutorialStep(const std::string&, int, int, int p_step, double p_x, double p_y) override {
        current = p_step;
        pointX = p_x;
        pointY = p_y;
    }
    void stopTutorialStep(int p_step = 0) override {
        if (p_step == 0 || p_step == current) current = 0;
    }
    void closeInGameDialog() override {}
    int inGameDialog() const override { return 0; }
    int step() const override { return current; }
    int dialog() const override { return openDialog; }
    bool showMenuDialog(double, int p_dialogId, int) override {
        dialogs.push_back(p_dialogId);
        openDialog = p_dialogId;
        return true;
    }
    void closeSpecialDialog(bool) override { openDialog = 0; }
    void addToBlackContainer(core::iDisplayObject* p_object) override { lifted.push_back(p_object); }
    void removeFromBlackContainer(core::iDisplayObject*) override {}
    // Whether the guide's layer is up: every hide answered by a show.
    bool layerShown() const { return shows >= hides; }

    int hides = 0;
    int shows = 0;
    int current = 0;
    // Where the current step points, in the guide's layer.
    double pointX = 0;
    double pointY = 0;
    int openDialog = 0;
    std::vector<int> dialogs;
    std::vector<core::iDisplayObject*> lifted;
};

class CollectionFixture : public GameArtFixture {
protected:
    void SetUp() override {
        GameArtFixture::SetUp();
        if (IsSkipped()) return;
        loadCollectionGame();
        useGameTexts(&guide);
    }
    void TearDown() override {
        guide.lifted.clear();
        GameArtFixture::TearDown();
    }

    // A tap on the middle of a button's face, where the player sees it.
    void tapOn(core::Button* p_button) {
        ASSERT_NE(p_button, nullptr);
        ASSERT_NE(core::nodeOf(p_button->face()), nullptr);
        const ostrel::Affine where = core::nodeOf(p_button->face())->worldTransform();
        tapUi(where.tx, where.ty);
    }
    void tapOn(core::iSprite* p_sprite) {
        ASSERT_NE(core::nodeOf(p_sprite), nullptr);
        const ostrel::Affine where = core::nodeOf(p_sprite)->worldTransform();
        tapUi(where.tx, where.ty);
    }
    // Runs the tween clock and the screen's own tick for that long.
    template <class Screen>
    void advance(Screen& p_screen, double p_seconds) {
        for (double t = 0; t < p_seconds; t += 0.05) {
            base::TweenClock::shared().advance(0.05);
            p_screen.onUpdate(50);
        }
    }
    // Saves the picture and looks that it shows the screen and its buttons.
    void picture(const std::string& p_name, const core::GuiElement& p_screen) {
        savePicture(p_name + "_" + std::to_string(stageWidth) + "x" + std::to_string(stageHeight));
        expectShows(p_screen, *p_screen.container(), Face::Covers);
    }

    RecordingGuide guide;
};

}  // namespace guitest
