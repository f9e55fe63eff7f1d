/*
 * Lays out level goals side by side, each as an optional icon above a count. Building starts by
 * clearing the previous row, then walks the goals from left to right and keeps the new sprites and
 * labels in two lists. Since a goal may have no picture, the two lists can differ in length and
 * must not be matched by index.
 */
#include "gui/popups/GoalRow.h"

#include <algorithm>

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"

namespace gui {

std::optional<GoalRow::Picture> GoalRow::pictureOf(const game::LevelConditionDefinition& p_goal) {
    if (p_goal.type == game::LevelConditionDefinition::TYPE_KILL) return Picture{ENEMY_ICON, 1};
    if (p_goal.hasIcon() && !p_goal.icon_file().empty()) return Picture{p_goal.icon_file(), p_goal.icon_scale()};
    // An empty file name counts as no picture, here and in the checks around it, so the search
    // goes on to the next source.
    if (p_goal.boostDefinition && p_goal.boostDefinition->asset && !p_goal.boostDefinition->asset_file().empty()) {
        return Picture{p_goal.boostDefinition->asset_file(), p_goal.boostDefinition->asset->scale};
    }
    if (p_goal.pawnDefinition && !p_goal.pawnDefinition->icon_file().empty()) {
        return Picture{p_goal.pawnDefinition->icon_file(), p_goal.pawnDefinition->icon_scale()};
    }
    return std::nullopt;
}

void GoalRow::build(QMGuiElement& p_owner, core::iDisplayObject* p_container, double p_lineY,
                    const std::vector<std::pair<std::shared_ptr<const game::LevelConditionDefinition>, int>>& p_goals,
                    Align p_align) {
    // Clearing comes before the early return, so a call without a renderer or container leaves an
    // empty row, not the old one.
    clear();
    core::iGuiModules* modules = p_owner.modulesBase();
    core::iRenderSystem* render = modules != nullptr ? modules->renderSystem() : nullptr;
    if (render == nullptr || p_container == nullptr) return;
    const double art = modules->screen() != nullptr ? modules->screen()->assetsScale() : 1;
    const auto shown = std::count_if(p_goals.begin(), p_goals.end(), [](const auto& p_goal) { return p_goal.first; });
    // Null goals are not counted, so they do not shift the centre. Three goals start at -60 * 2 /
    // 2 = -60 and stand at -60, 0 and 60; a single one stands at 0.
    double x =
        p_align == Align::CENTRED ? -STEP_X * static_cast<double>(std::max<std::ptrdiff_t>(shown - 1, 0)) / 2 : FIRST_X;
    for (const auto& [goal, count] : p_goals) {
        if (!goal) continue;
        if (const std::optional<Picture> picture = pictureOf(*goal)) {
            base::Owned<core::iSprite> icon = render->createSprite();
            icon->initialize(picture->texture);
            icon->setScale(art * picture->scale, art * picture->scale);
            icon->setPosition(x, p_lineY - ICON_RISE);
            icon->addToContainer(p_container);
            m_sprites.push_back(std::move(icon));
        }
        // A goal without a picture still gets its count and its place in the row.
        auto label = base::makeOwned<core::ShadowLabel>(modules);
        label->init();
        label->setFontSize(COUNT_FONT_SIZE);
        label->setText(std::to_string(count));
        label->addToContainer(p_container);
        label->setPosition(x, p_lineY + COUNT_DROP);
        m_labels.push_back(std::move(label));
        x += STEP_X;
    }
}

void GoalRow::clear() {
    m_sprites.clear();
    m_labels.clear();
}

}  // namespace gui
