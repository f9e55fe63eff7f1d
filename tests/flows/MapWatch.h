// What the map tells a returning player as the game starts, read a page at a
// time as a player taps through it: the day's reward, the doctors' dialogs and
// the story cards.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "FaultPlay.h"
#include "gui/GUISystem.h"
#include "gui/popups/EventPopup.h"
#include "gui/screens/DailyScreen.h"
#include "gui/screens/MenuScreen.h"
#include "gui/tutorial/Tutorial.h"
#include "support/GameDriver.h"

namespace flows {

// What one start of the game told on the map before it stood still.
struct Told {
    std::set<int> dialogs;
    std::set<int> cards;
    bool dailyReward = false;
};

// Reads what the map tells, a page at a time as a player taps through it,
// until nothing more has come for a while.
inline Told watchTheMap(support::GameDriver& p_driver, const std::function<void(gui::GUISystem&)>& p_eachFrame = {}) {
    constexpr int READING_FRAMES = 90;
    constexpr int QUIET_FRAMES = 5 * 60;
    constexpr int PATIENCE_FRAMES = 120 * 60;
    Told told;
    int quiet = 0;
    int reading = 0;
    for (int frame = 0; frame < PATIENCE_FRAMES && quiet < QUIET_FRAMES; ++frame) {
        p_driver.step();
        gui::GUISystem* gui = guiOf(p_driver);
        gui::Tutorial* tutorial = guideOf(p_driver);
        auto* map = gui != nullptr ? dynamic_cast<gui::MenuScreen*>(gui->menuScreen()) : nullptr;
        if (map == nullptr || tutorial == nullptr || !map->roomBuilt()) continue;
        if (p_eachFrame) p_eachFrame(*gui);
        ++quiet;
        // The day's reward of a returning player is claimed first.
        for (const auto& element : gui->elements()) {
            auto* daily = dynamic_cast<gui::DailyScreen*>(element.get());
            if (daily == nullptr || !daily->active()) continue;
            quiet = 0;
            told.dailyReward = true;
            if (++reading % READING_FRAMES == 0) walkHome(p_driver, 1, 1000);
        }
        if (tutorial->menuDialog() != nullptr) {
            told.dialogs.insert(tutorial->dialog());
            quiet = 0;
            if (++reading % READING_FRAMES == 0) p_driver.tapOn(*tutorial->darkLayer());
        } else if (gui::EventPopup* card = map->storyCard()) {
            told.cards.insert(card->id());
            quiet = 0;
            if (!card->locked() && ++reading % READING_FRAMES == 0) p_driver.tapOn(*card->doneButton()->container());
        }
    }
    EXPECT_EQ(quiet, QUIET_FRAMES) << "the map never stood still";
    return told;
}

}  // namespace flows
