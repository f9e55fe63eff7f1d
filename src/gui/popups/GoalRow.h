// The row of a level's goals inside the boost selection and the out-of-moves
// offer: an icon per goal with its count below it, 60 units apart. The
// out-of-moves row starts 90 units left of the panel's centre; the boost
// selection centres its row, so that a single goal sits in the middle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "core/gui/components/ShadowLabel.h"
#include "core/render/iSprite.h"
#include "game/GameGoal.h"
#include "gui/QMGuiElement.h"

namespace gui {

class GoalRow {
public:
    static constexpr double FIRST_X = -90;
    static constexpr double STEP_X = 60;
    static constexpr double ICON_RISE = 10;
    static constexpr double COUNT_DROP = 12;
    static constexpr double COUNT_FONT_SIZE = 1;
    static constexpr const char* ENEMY_ICON = "Gr_Ui_Icon_Ingame_Enemy.png";

    struct Picture {
        std::string texture;
        double scale = 1;
    };
    // A "kill" goal shows the germ at 1; else the goal's own icon, its boost's
    // picture or its pawn's icon, each at its own scale; else nothing.
    static std::optional<Picture> pictureOf(const game::LevelConditionDefinition& p_goal);

    enum class Align { FROM_LEFT, CENTRED };

    // One entry per goal with its count, on the line p_lineY of the container.
    void build(QMGuiElement& p_owner, core::iDisplayObject* p_container, double p_lineY,
               const std::vector<std::pair<std::shared_ptr<const game::LevelConditionDefinition>, int>>& p_goals,
               Align p_align = Align::FROM_LEFT);
    void clear();

    const std::vector<base::Owned<core::iSprite>>& sprites() const { return m_sprites; }
    const std::vector<base::Owned<core::ShadowLabel>>& labels() const { return m_labels; }

private:
    std::vector<base::Owned<core::iSprite>> m_sprites;
    std::vector<base::Owned<core::ShadowLabel>> m_labels;
};

}  // namespace gui
