// The interface event of a meta screen such as the daily reward or the
// treasure kits, sent only while the player is still learning the game:
// {action "ui", data {stage_category "scene", stage_id the level played next,
// action "gui", type}}.
#pragma once

#include <string>

#include "game/progress/Progress.h"
#include "gui/GuiRequirements.h"
#include "gui/popups/LevelUiStats.h"

namespace gui {

struct SceneUiStats {
    static constexpr int BELOW_LEVEL = 20;

    static void send(GuiRequirements* p_bag, const std::string& p_type) {
        if (p_bag == nullptr || p_bag->progress() == nullptr) return;
        const int completed = p_bag->progress()->completed_level();
        if (completed >= BELOW_LEVEL) return;
        LevelUiStats::sendData(
            p_bag, {{"stage_category", "scene"}, {"stage_id", completed + 1}, {"action", "gui"}, {"type", p_type}});
    }
};

}  // namespace gui
