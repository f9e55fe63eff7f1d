/*
 * Draws a boost's reach circles and its blasts. One clip, itself invisible, plays for all circles,
 * and each circle is an extra drawing of it under an id made from its cell. Blasts belong to this
 * object until it is destroyed; those not yet played then move to a list shared by the whole
 * process, so they outlive the boost. That list is pruned whenever a blast is drawn or the pending
 * ones are counted.
 */
#include "game/boosts/BoostGraphics.h"

#include <algorithm>

#include "base/ProcessState.h"
#include "core/render/iPuppet.h"
#include "core/render/iRenderSystem.h"
#include "core/render/iScreen.h"
#include "game/grid/Grid.h"
#include "game/grid/effects/EffectExplode.h"

namespace game {

namespace {

// Blasts of boosts already gone, kept until they have played.
std::vector<base::Owned<EffectExplode>>& orphans() {
    static std::vector<base::Owned<EffectExplode>> list;
    return list;
}

// Gives the process state a way to empty the shared list, which no boost owns.
const base::ProcessState::Part ORPHANS_STATE{"game::BoostGraphics", [] { orphans().clear(); }};

}  // namespace

BoostGraphics::BoostGraphics(const GridServices& p_services, core::iDisplayObject* p_container,
                             core::iDisplayObject* p_effectsContainer, double p_gridScale)
    : m_services(p_services),
      m_container(p_container),
      m_effectsContainer(p_effectsContainer),
      m_gridScale(p_gridScale) {}

// The row comes first although the column is the first parameter: column 3, row 2 gives "2.3". The
// dot keeps row 1, column 12 apart from row 11, column 2.
std::string BoostGraphics::circleId(int p_column, int p_row) {
    return std::to_string(p_row) + "." + std::to_string(p_column);
}

void BoostGraphics::addCircle(int p_column, int p_row) {
    if (m_destroyed) return;
    const double offsetY = m_services.screen != nullptr ? m_services.screen->gameOffsetY() : 0;
    const int x = static_cast<int>(Grid::cellX(p_column));
    // The screen's vertical offset is taken off the cell position and the result cut to whole
    // pixels; without a screen the offset is 0.
    const int y = static_cast<int>(Grid::cellY(p_row) - offsetY);
    const double scale = m_gridScale * CIRCLE_SCALE;
    // The clip is made with the first circle, and again with the first one after destroyCircles;
    // later circles only add a drawing to it.
    if (!m_animationReach && m_services.renderSystem != nullptr) {
        m_animationReach = m_services.renderSystem->createPuppet();
        if (m_services.clips != nullptr) m_services.clips->loadClip(*m_animationReach, REACH_CLIP, REACH_FOLDER);
        m_animationReach->setState(REACH_CLIP, true);
        m_animationReach->setScale(scale, scale);
        m_animationReach->setPosition(x, y);
        // Only the extra drawings show: every circle pulses with the one clip.
        m_animationReach->setAlpha(0);
        if (m_container != nullptr) m_animationReach->addToContainer(m_container);
        m_animationReach->playAnimation();
    }
    const std::string id = circleId(p_column, p_row);
    if (m_animationReach) m_animationReach->addRenderState(id, x, y, scale, scale, 0, 1);
    m_circles.push_back(id);
}

void BoostGraphics::removeCircle(int p_column, int p_row) {
    if (!m_animationReach) return;
    const std::string id = circleId(p_column, p_row);
    m_animationReach->removeRenderState(id);
    const auto found = std::find(m_circles.begin(), m_circles.end(), id);
    if (found != m_circles.end()) m_circles.erase(found);
}

void BoostGraphics::destroyCircles() {
    // Dropping the clip takes all its extra drawings along, so the circles need no removal one by
    // one.
    m_animationReach = nullptr;
    m_circles.clear();
}

void BoostGraphics::prunePending() {
    auto& list = orphans();
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [](const base::Owned<EffectExplode>& p_effect) { return !p_effect || p_effect->blasts() > 0; }),
        list.end());
}

void BoostGraphics::drawExplode(double p_delay, int p_row, int p_column, const GridColor& p_colour) {
    if (m_destroyed) return;
    prunePending();
    auto effect = base::makeOwned<EffectExplode>(m_services, m_effectsContainer, m_gridScale);
    effect->show(p_row, p_column, p_delay, p_colour);
    // A plain pointer to the newest effect, which m_effects owns; secondary blasts attach to it.
    // Moving the owner into the list leaves the effect itself in place, so the pointer stays good.
    m_explodeEffect = effect.get();
    m_effects.push_back(std::move(effect));
}

void BoostGraphics::drawExplodeSecondary(int p_row, int p_column, double p_rotation) {
    // Secondary blasts need an earlier drawExplode and otherwise draw nothing.
    if (m_destroyed || m_explodeEffect == nullptr) return;
    m_explodeEffect->showSecondary(p_row, p_column, p_rotation);
}

void BoostGraphics::dropPendingBlasts() { orphans().clear(); }

int BoostGraphics::pendingBlasts() {
    prunePending();
    return static_cast<int>(orphans().size());
}

void BoostGraphics::_destroy() {
    m_animationReach = nullptr;
    for (auto& effect : m_effects) {
        // Only effects still at zero blasts are handed on; the others go with m_effects below.
        // Moved entries stay behind empty until that clear.
        if (effect && effect->blasts() == 0) orphans().push_back(std::move(effect));
    }
    m_effects.clear();
    AbstractClass::_destroy();
}

}  // namespace game
