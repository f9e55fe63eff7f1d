// The level's popups with the game's own art, texts and definitions, over a
// level made from a small level file, and a tutorial that counts its layers.
#pragma once

#include <pugixml.hpp>

#include "game/GameLevel.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/progress/ProgressLevels.h"
#include "gui/GameArtFixture.h"
#include "gui/popups/Popup.h"
#include "gui/tutorial/iTutorial.h"

namespace guitest {

class LayerTutorial : public gui::iTutorial {
public:
    void hide() override { shown = false; }
    void show() override { shown = true; }
    void showTutorialStep(const std::string&, int, int, int p_step, double, double) override {
        steps.push_back(p_step);
    }
    void showTutorialStep(const game::iTutorial::Step& p_step) override { steps.push_back(p_step.step); }
    void stopTutorialStep(int) override {}
    int step() const override { return steps.empty() ? 0 : steps.back(); }
    void closeInGameDialog() override { ++closedDialogs; }
    int inGameDialog() const override { return openDialog; }
    bool showMenuDialog(double, int, int) override { return false; }
    int dialog() const override { return 0; }
    void closeSpecialDialog(bool) override {}
    void onHideMenuScreen() override {}
    void showBlackFull() override {}
    void showWhiteFull() override {}
    void hideBlackFull() override {}
    void addToBlackContainer(core::iDisplayObject*) override {}
    void removeFromBlackContainer(core::iDisplayObject*) override {}
    core::iDisplayObject* blackContainer() override { return nullptr; }
    bool shown = true;
    int openDialog = 0;
    int closedDialogs = 0;
    std::vector<int> steps;
};

class LevelPopupFixture : public GameArtFixture {
protected:
    void SetUp() override {
        GameArtFixture::SetUp();
        if (IsSkipped()) return;
        loadGameArt();
        loadDefinitions();
        // The player's doctors and boosts come from the definitions.
        progress = base::Owned<game::Progress>(new game::Progress(*definitions, services));
        progress->init();
        useGameTexts(&tutorial);
    }
    void TearDown() override {
        popup = nullptr;
        level = nullptr;
        base::Reaper::collect();
        GameArtFixture::TearDown();
    }

    // A level of one collect goal, one kill goal and one open-box goal.
    game::GameLevel& makeLevel(int p_id = 12, int p_moves = 20, const std::string& p_goals = kGoals,
                               int p_disease = 1) {
        const std::string text = "<level id=\"" + std::to_string(p_id) + "\" disease=\"" + std::to_string(p_disease) +
                                 "\"><moves>" + std::to_string(p_moves) +
                                 "</moves><energy>3</energy><name>main3</name>"
                                 "<army><unit id_pawn=\"5\" probability=\"1\"/><unit id_pawn=\"6\" "
                                 "probability=\"1\"/><unit id_pawn=\"7\" probability=\"1\"/></army>"
                                 "<conditions>" +
                                 p_goals + "</conditions></level>";
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(text.c_str()));
        auto definition = std::make_shared<game::LevelDefinition>(*definitions);
        definition->load(document);
        level = base::makeOwned<game::GameLevel>(definition, *progress->levels().getLevel(p_id), *progress);
        level->initConditions();
        level->setBoosts({1, 1, 1, 1, 1});
        level->setCurrent_moves(level->moves());
        return *level;
    }
    template <class T>
    T* open() {
        auto made = base::makeOwned<T>(bag.get());
        T* raw = made.get();
        raw->init();
        raw->signalOnClose.add(&listener, [this] { ++closeRequests; });
        popup = base::Owned<gui::Popup>(std::move(made));
        return raw;
    }
    void popIn() { base::TweenClock::shared().advance(gui::Popup::POP_IN_SECONDS + 0.01); }
    // A tap on something placed in the panel, given its place in the panel.
    void tapPanel(double p_x, double p_y) { tapUi(popup->width() / 2 + p_x, popup->panel()->y() + p_y); }
    void tapOn(const core::GuiElement& p_button) { tapPanel(p_button.x(), p_button.y()); }
    void setGold(int p_gold) {
        progress->resources().addResource(3, p_gold - progress->resources().gold(), std::nullopt);
    }

    static constexpr const char* kGoals =
        "<condition type=\"collect\" id_pawn=\"5\" count=\"7\"/>"
        "<condition type=\"kill\" count=\"2\"/>"
        "<condition type=\"open_box\" count=\"1\"/>";

    LayerTutorial tutorial;
    base::Object listener;
    int closeRequests = 0;
    base::Owned<game::GameLevel> level;
    base::Owned<gui::Popup> popup;
};

}  // namespace guitest
