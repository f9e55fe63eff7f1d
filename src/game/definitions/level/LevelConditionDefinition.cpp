/*
 * Chooses the text key of a goal and tells whether a wave counts for it.
 */
#include "game/definitions/level/LevelConditionDefinition.h"

#include <algorithm>

namespace game {

std::string LevelConditionDefinition::title() const {
    if (type == TYPE_KILL) return "main17";
    if (type == TYPE_COLLECT) return pawnDefinition && pawnDefinition->type == "reward" ? "main14" : "main10";
    if (type == TYPE_OPEN_BOX) return "main53";
    if (type == TYPE_MUD) return "main206";
    return "";
}

bool LevelConditionDefinition::hasGroup(int p_waveId) const {
    // An empty list accepts any wave; with {2, 3}, wave 2 passes and wave 1 fails.
    return id_groups.empty() || std::find(id_groups.begin(), id_groups.end(), p_waveId) != id_groups.end();
}

}  // namespace game
