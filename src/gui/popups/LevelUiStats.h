// The interface event of a control or popup inside a level, as the level screen
// and its popups report it: {action "ui", data {stage_category "level",
// stage_id, action, type}}.
#pragma once

#include <string>

#include "base/Json.h"
#include "game/StatsSystem.h"
#include "gui/GuiRequirements.h"

namespace gui {

struct LevelUiStats {
    static constexpr const char* ACTION = "stats:act_client";

    static void send(GuiRequirements* p_bag, int p_levelId, const std::string& p_type,
                     const std::string& p_action = "gui") {
        if (p_bag == nullptr || p_bag->statsSystem() == nullptr) return;
        p_bag->statsSystem()->addStats(
            ACTION,
            {{"action", "ui"},
             {"data", {{"stage_category", "level"}, {"stage_id", p_levelId}, {"action", p_action}, {"type", p_type}}}});
    }
    static void sendData(GuiRequirements* p_bag, const nlohmann::ordered_json& p_data) {
        if (p_bag == nullptr || p_bag->statsSystem() == nullptr) return;
        p_bag->statsSystem()->addStats(ACTION, {{"action", "ui"}, {"data", p_data}});
    }
};

}  // namespace gui
