/*
 * Keeps, for each goal of the running level, raw pointers to its count label, icon and tick, held
 * in three vectors that share the goal's index. The objects themselves belong to two separate
 * owning lists, so the vectors only borrow. The rows are laid out from the level definition, and
 * refresh later finds a row through the index stored in each goal's definition, so that index has
 * to match the goal's place in the definition's list. build appends to the owning lists without
 * emptying them, so clear comes before a rebuild.
 */
#include "gui/screens/game_screen/LevelGoalRows.h"

#include <stdexcept>
#include <string>

#include "core/Debug.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/GameLevel.h"
#include "game/definitions/level/LevelDefinition.h"
#include "gui/GoalsTable.h"
#include "gui/GuiRequirements.h"
#include "gui/screens/GameScreen.h"
#include "gui/screens/game_screen/iLevelHost.h"

namespace gui {

void LevelGoalRows::build() {
    game::GameLevel* level = m_host.level();
    if (level == nullptr) return;
    core::iRenderSystem* render = m_host.engine()->renderSystem();
    const double art = m_host.engine()->screen() != nullptr ? m_host.engine()->screen()->assetsScale() : 1;
    core::iDisplayObject* content = m_host.content();
    const auto& goals = level->definition().conditions();
    m_condition_labels.assign(goals.size(), nullptr);
    m_condition_sprites.assign(goals.size(), nullptr);
    m_completed_sprites.assign(goals.size(), nullptr);
    for (std::size_t k = 0; k < goals.size(); ++k) {
        const auto& goal = goals[k];
        // A missing goal still uses up its index: its three slots stay null and its line on the
        // screen stays blank.
        if (!goal) continue;
        auto label = base::makeOwned<core::ShadowLabel>(m_host.engine());
        label->setFontSize(ROW_FONT_SIZE);
        GameScreen::inkOnPaper(*label);
        label->setTextAlign(core::ShadowLabel::TEXT_ALIGN_LEFT);
        label->setText(std::to_string(goal->count));
        label->addToContainer(content);
        // The third goal (k = 2) gets its count at y = 20 + 22 * 2 = 64 and its icon at 24 + 44 =
        // 68.
        label->setPosition(ROW_COUNT_X, ROW_TOP + ROW_STEP * k);
        m_condition_labels[k] = label.get();
        m_rowLabels.push_back(std::move(label));

        // The same picture as the goals table shows for the goal.
        const GoalsTable::Icon picture = GoalsTable::iconFor(*goal);
        // A goal without a picture keeps its count but gets neither icon nor tick, which is why
        // refresh tests each slot for null.
        if (picture.file.empty()) continue;
        const double y = ROW_ICON_Y + ROW_STEP * k;
        base::Owned<core::iSprite> icon = render->createSprite();
        icon->initialize(picture.file);
        icon->setScale(art * picture.factor, art * picture.factor);
        icon->setPosition(ROW_ICON_X, y);
        icon->addToContainer(content);
        m_condition_sprites[k] = icon.get();
        m_rowSprites.push_back(std::move(icon));
        base::Owned<core::iSprite> tick = render->createSprite();
        tick->initialize(GOAL_DONE);
        tick->setScale(art * 0.5, art * 0.5);
        tick->setPosition(ROW_COUNT_X + tick->width() / 2.0, y);
        tick->setVisible(false);
        tick->addToContainer(content);
        m_completed_sprites[k] = tick.get();
        m_rowSprites.push_back(std::move(tick));
    }
}

// Empties the borrowed pointers before the lists that own their targets, so no slot is left
// pointing at a destroyed object.
void LevelGoalRows::clear() {
    m_condition_labels.clear();
    m_condition_sprites.clear();
    m_completed_sprites.clear();
    m_rowLabels.clear();
    m_rowSprites.clear();
}

void LevelGoalRows::refresh() {
    game::GameLevel* level = m_host.level();
    if (level == nullptr) return;
    try {
        for (const game::GameGoal& goal : level->conditions()) {
            if (!goal.definition) continue;
            const auto k = static_cast<std::size_t>(goal.definition->index);
            // A negative index would become a huge value in the cast and fail here too. The throw
            // is caught below, so the goals after the bad one are not updated in this call.
            if (k >= m_condition_labels.size()) throw std::out_of_range("goal row");
            if (goal.count == 0) {
                if (m_completed_sprites[k] != nullptr) m_completed_sprites[k]->setVisible(true);
                // The finished goal's count is hidden, not removed. Nothing here shows it again;
                // only a rebuild makes a fresh row.
                if (m_condition_labels[k] != nullptr) m_condition_labels[k]->setVisible(false);
            } else if (m_condition_labels[k] != nullptr) {
                m_condition_labels[k]->setText(std::to_string(goal.count));
            }
        }
    } catch (const std::exception&) {
        core::Debug::error("refreshConditions Error!");
    }
}

}  // namespace gui
