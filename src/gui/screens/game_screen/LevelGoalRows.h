// The goal rows under the level screen's goals caption: for each goal of the
// running level its icon and the count still to go, which turns into a tick
// once the goal is done. It is a part of its `GameScreen`.
#pragma once

#include <vector>

#include "base/Object.h"
#include "core/gui/components/ShadowLabel.h"
#include "core/render/iSprite.h"

namespace gui {

class iLevelHost;

class LevelGoalRows : public base::Object {
public:
    // Layout, in interface units.
    static constexpr double ROW_TOP = 20;
    static constexpr double ROW_STEP = 22;
    static constexpr double ROW_COUNT_X = 24;
    static constexpr double ROW_ICON_X = 10;
    static constexpr double ROW_ICON_Y = 24;
    static constexpr double ROW_FONT_SIZE = 0.8;
    static constexpr const char* GOAL_DONE = "Gr_Ui_Icon_Ingame_Goal_Done.png";

    explicit LevelGoalRows(iLevelHost& p_host) : m_host(p_host) {}

    // One row per goal of the running level, in the screen's content.
    void build();
    void clear();
    // The counts as the level has them now.
    void refresh();

    const std::vector<core::ShadowLabel*>& labels() const { return m_condition_labels; }
    const std::vector<core::iSprite*>& icons() const { return m_condition_sprites; }
    const std::vector<core::iSprite*>& ticks() const { return m_completed_sprites; }

protected:
    void _destroy() override { clear(); }

private:
    iLevelHost& m_host;
    // Per row, or none where the goal shows no icon.
    std::vector<core::ShadowLabel*> m_condition_labels;
    std::vector<core::iSprite*> m_condition_sprites;
    std::vector<core::iSprite*> m_completed_sprites;
    std::vector<base::Owned<core::ShadowLabel>> m_rowLabels;
    std::vector<base::Owned<core::iSprite>> m_rowSprites;
};

}  // namespace gui
