// One goal of a level: germs to kill, tiles to collect, a boost to use, boxes
// to open, obstacles or mud to clear, with the text key and icon it is shown by.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/definitions/AssetDefinition.h"
#include "game/definitions/PawnDefinition.h"
#include "game/definitions/boost/BoostDefinition.h"

namespace game {

class LevelConditionDefinition {
public:
    static constexpr const char* TYPE_KILL = "kill";
    static constexpr const char* TYPE_COLLECT = "collect";
    static constexpr const char* TYPE_BOOST = "boost";
    static constexpr const char* TYPE_OPEN_BOX = "open_box";
    static constexpr const char* TYPE_OBSTACLE = "obstacle";
    static constexpr const char* TYPE_MUD = "mud";

    std::string type;
    // "kill": the germ to kill (none = any); "collect": the tile to collect.
    std::shared_ptr<PawnDefinition> pawnDefinition;
    int count = 0;
    // The shortest chain that counts; 0 = any.
    int length = 0;
    // "kill": the waves whose kills count; empty = all.
    std::vector<int> id_groups;
    std::shared_ptr<BoostDefinition> boostDefinition;
    int id_obstacle = 0;
    int index = 0;

    void setIcon(std::shared_ptr<AssetDefinition> p_icon) { m_icon = std::move(p_icon); }
    bool hasIcon() const { return m_icon != nullptr; }
    std::string icon_file() const { return m_icon ? m_icon->file : std::string(); }
    double icon_scale() const { return m_icon ? m_icon->scale : 0; }

    // The localization key of the goal's text; "" for kinds without one.
    std::string title() const;
    bool hasGroup(int p_waveId) const;

private:
    std::shared_ptr<AssetDefinition> m_icon;
};

}  // namespace game
