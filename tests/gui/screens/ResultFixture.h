// The result and reward screens with the game's own art, texts and definitions
// on a tall phone, the shared flying rewards that credit the progress, taps in
// a screen's own units, and pictures of what the player sees.
#pragma once

#include <gtest/gtest.h>

#include "core/gui/GuiElement.h"
#include "core/render/ostrel/NodeHandle.h"
#include "gui/FlyingResources.h"
#include "gui/GameArtFixture.h"
#include "gui/GuiScreen.h"
#include "ostrel/Node.h"
#include "support/TallPhone.h"

namespace guitest {

class ResultFixture : public support::OnTallPhone<GameArtFixture> {
protected:
    void SetUp() override {
        GameArtFixture::SetUp();
        if (IsSkipped()) return;
        loadGameArt();
        useGameTexts();
        loadDefinitions();
        flying = base::makeOwned<gui::FlyingResources>(bag.get());
        bag->setFlyingResources(flying.get());
        for (const char* page :
             {"OBJECT/BOXES/An_Object_Boxopen_4/An_Object_Boxopen_4",
              "OBJECT/BOXES/An_Object_Boxopen_6/An_Object_Boxopen_6",
              "OBJECT/BOXES/An_Object_Boxopen_7/An_Object_Boxopen_7", "UI/An_Win_Screen/An_Win_Screen",
              "UI/An_Failed_Screen/An_Failed_Screen", "UI/An_Ui/An_Ui",
              "POWERUPS/An_Powerup_Recolor/An_Powerup_Recolor", "POWERUPS/An_Powerup_Bomb/An_Powerup_Bomb",
              "POWERUPS/An_Powerup_Damage/An_Powerup_Damage"}) {
            installBaked(std::string("exports/ANIMATION/") + page);
        }
        installBaked("exports/DYNAMIC/icon_moves_reward");
    }
    void TearDown() override {
        bag->setFlyingResources(nullptr);
        flying = nullptr;
        GameArtFixture::TearDown();
    }

    // A tap at a point of a screen's own units.
    void tapScreen(double p_x, double p_y) {
        const double guiScale = renderer->screen()->guiScale();
        tapUi(p_x / guiScale, p_y / guiScale);
    }
    // A tap on the middle of what a display object shows, wherever it hangs.
    void tapOn(core::iDisplayObject& p_object) {
        const ostrel::Node* node = core::nodeOf(p_object);
        ASSERT_NE(node, nullptr);
        const ostrel::Node::WorldPlacement world = node->worldPlacement();
        tapUi(world.x, world.y);
    }
    void tapOn(core::GuiElement& p_element) { tapOn(*p_element.container()); }
    // Both clocks of the interface: the screen's own tweens and the render
    // system's update on which the flying rewards move.
    void run(gui::GuiScreen& p_screen, int p_milliseconds) {
        for (int ms = 0; ms < p_milliseconds; ms += 16) {
            p_screen.onUpdate(16);
            tick(16);
        }
    }
    // Only the flights move; the screen's own tweens wait.
    void runFlights(int p_milliseconds) {
        for (int ms = 0; ms < p_milliseconds; ms += 16) tick(16);
    }
    game::ProgressResources& resources() { return progress->resources(); }

    base::Owned<gui::FlyingResources> flying;
};

}  // namespace guitest
