// The guide on the GPU render system of an off-screen stage, in the renderer's
// tutorial layer over a player's progress, with its pictures and a statistics
// recorder; taps go through the stage like a player's.
#pragma once

#include <nlohmann/json.hpp>

#include "core/Metadata.h"
#include "core/server/stats/iStatsSystem.h"
#include "core/server/tracking/DeviceInfo.h"
#include "gui/GameArtFixture.h"
#include "gui/tutorial/Tutorial.h"

namespace guitest {

// Keeps every "ui" record the guide sends.
class RecordingStats : public core::iStatsSystem {
public:
    void addStats(const std::string&, const nlohmann::ordered_json& p_data) override { records.push_back(p_data); }
    void onTick(int) override {}
    void destroy() override {}
    void addLoginStats() override {}
    const core::DeviceInfo& deviceInfo() const override { return m_info; }
    void setProgress(core::iStatsProgress*) override {}
    void setUrl(const std::string&) override {}
    // The order ids of the records of one kind ("hint", "dialog").
    std::vector<int> orders(const std::string& p_action) const {
        std::vector<int> out;
        for (const auto& record : records) {
            if (record["data"]["action"] == p_action) out.push_back(record["data"]["order_id"].get<int>());
        }
        return out;
    }
    std::vector<nlohmann::ordered_json> records;

private:
    core::DeviceInfo m_info{runtime::SystemInfo{}, nullptr};
};

class TutorialFixture : public GameArtFixture {
protected:
    // Plain pictures unless a test loads the game's own.
    TutorialFixture() { ownArt = true; }
    void SetUp() override {
        GameArtFixture::SetUp();
        if (IsSkipped()) return;
        if (ownArt) addTutorialArt();
        core::Metadata::reset();
        makeTutorial();
    }
    void TearDown() override {
        tutorial.reset();
        base::TweenClock::shared().stopAll();
        core::Metadata::reset();
        GameArtFixture::TearDown();
    }
    void addTutorialArt() {
        addPicture("Gr_Ui_Hand_Tutorial.png", 80, 100, {250, 220, 180, 255});
        addPicture("Gr_Ui_Arrow.png", 60, 80, {250, 200, 0, 255});
        addPicture("img_white.png", 60, 60, {255, 255, 255, 255});
        addPicture("img_fade.png", 60, 60, {0, 0, 0, 255});
        addPicture("Gr_Ui_Bubble_Tutorial.png", 300, 180, {255, 255, 255, 255});
        for (const char* doctor :
             {"Gr_Hero_Green_Frankenstein_1.png", "Gr_Hero_Violet_Watson_1.png", "Gr_Hero_Yellow_Smith_1.png",
              "Gr_Hero_Blue_Helsing_1.png", "Gr_Hero_Red_Jekyll_1.png", "SS_Gr_Character_Map_Knight_Cured_1.png"}) {
            addPicture(doctor, 200, 260, {60, 160, 60, 255});
        }
    }
    void makeTutorial() {
        tutorial = std::make_unique<gui::Tutorial>(renderSystem.get(), renderer->screen(), &stats, definitions.get());
        tutorial->setProgress(progress.get());
        renderer->tutorialContainer()->add(tutorial->container());
        tutorial->init();
    }
    // Game ticks and the tween clock move together, as in the frame loop.
    void run(double p_seconds) {
        for (double left = p_seconds; left > 1e-9; left -= 0.016) {
            const double step = std::min(0.016, left);
            tutorial->onTick(static_cast<int>(std::lround(step * 1000)));
            base::TweenClock::shared().advance(step);
            tick(static_cast<int>(std::lround(step * 1000)));
        }
    }
    // A tap high on the screen, clear of the dialogs at the bottom.
    void tapTop() { tapAt(stageWidth / 2.0, stageHeight * 0.15); }
    double g() const { return renderer->screen()->guiScale(); }

    RecordingStats stats;
    std::unique_ptr<gui::Tutorial> tutorial;
};

}  // namespace guitest
