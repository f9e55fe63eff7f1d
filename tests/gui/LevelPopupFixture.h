// The level's popups with the game's own art, texts and definitions, over a
// level made from a small level file.
#pragma once

#include <pugixml.hpp>

#include "game/GameLevel.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/progress/ProgressLevels.h"
#include "gui/PopupFixture.h"

namespace guitest {

class LevelPopupFixture : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        if (IsSkipped()) return;
        loadDefinitions();
        // The player's doctors and boosts come from the definitions.
        progress = base::Owned<game::Progress>(new game::Progress(*definitions, services));
        progress->init();
        useGameTexts(&tutorial);
    }
    void TearDown() override {
        popup = nullptr;
        level = nullptr;
        PopupFixture::TearDown();
    }

    // A level of one collect goal, one kill goal and one open-box goal.
    // p_elements go in after the goals, such as the level's waves.
    game::GameLevel& makeLevel(int p_id = 12, int p_moves = 20, const std::string& p_goals = kGoals, int p_disease = 1,
                               const std::string& p_elements = "") {
        const std::string text = "<level id=\"" + std::to_string(p_id) + "\" disease=\"" + std::to_string(p_disease) +
                                 "\"><moves>" + std::to_string(p_moves) +
                                 "</moves><energy>3</energy><name>main3</name>"
                                 "<army><unit id_pawn=\"5\" probability=\"1\"/><unit id_pawn=\"6\" "
                                 "probability=\"1\"/><unit id_pawn=\"7\" probability=\"1\"/></army>"
                                 "<conditions>" +
                                 p_goals + "</conditions>" + p_elements + "</level>";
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
    void setGold(int p_gold) {
        progress->resources().addResource(3, p_gold - progress->resources().gold(), std::nullopt);
    }

    static constexpr const char* kGoals =
        "<condition type=\"collect\" id_pawn=\"5\" count=\"7\"/>"
        "<condition type=\"kill\" count=\"2\"/>"
        "<condition type=\"open_box\" count=\"1\" icon=\"19\"/>";

    base::Owned<game::GameLevel> level;
};

}  // namespace guitest
