/*
 * Keeps the state of one item and passes its drawing to a GridItemGraphics, which initialize has
 * to make before look calls have any effect. A recolour sits in m_changed_color beside the real
 * id: changeColor sets it, then revertColor drops it or applyColor turns it into the id.
 * showExplodeAnimation ends the look: the die clip moves to GridEffectClip, the graphics are
 * dropped, and the finished signal fires when the clip ends, or at once without one.
 */
#include "game/grid/GridItem.h"

#include "core/Switches.h"
#include "game/definitions/PawnDefinition.h"
#include "game/grid/GridEffectClip.h"
#include "game/grid/GridTile.h"
#include "game/grid/obstacles/GridObstacle.h"
#include "game/progress/ProgressBoost.h"

namespace game {

namespace {
constexpr const char* PILL_TYPE = "pill";
}

GridItem::GridItem(GridTile* p_parent, std::string p_type, bool p_wasDefined)
    : m_parent(p_parent), m_type(std::move(p_type)), m_wasDefined(p_wasDefined) {}

// Clears the planned boost, the pending recolour and the rewards, so a boost definition has to be
// set after this call. A carried boost and the type are left as they are.
void GridItem::initialize(int p_id, const GridServices& p_services, core::iDisplayObject* p_container) {
    m_services = p_services;
    m_container = p_container;
    m_gridItemGraphics = base::makeOwned<GridItemGraphics>(p_services, p_container);
    m_id_def = p_id;
    m_boostDefinition = nullptr;
    m_changed_color = 0;
    m_rewards.clear();
}

void GridItem::setIcon(const std::string& p_texture, double p_iconScale) {
    if (!core::Switches::isGRAPHIC_ON || p_texture.empty() || !m_gridItemGraphics) return;
    m_gridItemGraphics->setIcon(p_texture, p_iconScale);
}

// An id outside 5 to 9 leaves the present look untouched.
void GridItem::setPuppet() {
    if (!core::Switches::isGRAPHIC_ON || !isUnitColour(m_id_def)) return;
    showUnitClip(m_id_def);
}

void GridItem::setLook(const PawnDefinition& p_pawn) {
    // Only the five colours have unit clips; every other pawn (the pill among
    // them) shows its icon rather than nothing.
    if (isUnitColour(m_id_def)) {
        setPuppet();
    } else {
        setIcon(p_pawn.icon_file(), p_pawn.icon_scale());
    }
}

void GridItem::showUnitClip(int p_colour) {
    if (!m_gridItemGraphics) return;
    // This starts the new clip in its idle state, so the jail check has to follow it. Recolouring
    // a jailed unit comes through here too and puts the new clip to sleep again.
    m_gridItemGraphics->setPuppet(p_colour);
    // A unit under a jail sleeps: the jail has no picture of its own.
    if (m_parent != nullptr && m_parent->obstacle() != nullptr &&
        m_parent->obstacle()->isType(ObstacleDefinition::TYPE_JAIL) && m_parent->obstacle()->isTotal()) {
        m_gridItemGraphics->showSleepAnimation();
    }
}

void GridItem::setBoostPuppet() {
    if (!m_boost || !m_gridItemGraphics) return;
    m_gridItemGraphics->setBoostPuppet(m_boost->boostInstance().id_def());
}

// Makes a further clip owned by the caller; the item's own clip stays in place.
base::Owned<core::iPuppet> GridItem::createTapPuppet() {
    if (!m_gridItemGraphics || !m_boost) return nullptr;
    return m_gridItemGraphics->createTapPuppet(m_boost->boostInstance().id_def());
}

void GridItem::setIdDef(int p_id, const std::string& p_type, bool p_wasDefined) {
    m_id_def = p_id;
    m_type = p_type;
    if (p_wasDefined) m_wasDefined = true;
}

// Zero means that no recolour is pending. For example, a plain unit with id 5 and a pending 7
// connects as 7, and as 5 again after revertColor.
int GridItem::connectID() const {
    if (m_changed_color != 0) return m_changed_color;
    if (m_boost) return m_boost->boostInstance().getColorID();
    if (m_boostDefinition) return m_boostDefinition->getColorID();
    return m_id_def;
}

// Takes the same order as connectID but asks the boost for its army id, so the two results can
// differ only when a carried or planned boost decides.
int GridItem::armyID() const {
    if (m_changed_color != 0) return m_changed_color;
    if (m_boost) return m_boost->boostInstance().getArmyID();
    if (m_boostDefinition) return m_boostDefinition->getArmyID();
    return m_id_def;
}

// The current alpha is saved before it is raised to 1, so that revertColor can put it back. Asking
// for the colour already pending does nothing, which keeps that 1 from replacing the saved value.
void GridItem::changeColor(int p_id) {
    if (m_type != TYPE_ARMY || m_boost || p_id == m_changed_color) return;
    m_prev_alpha = m_gridItemGraphics ? m_gridItemGraphics->alpha() : 1;
    m_changed_color = p_id;
    if (core::Switches::isGRAPHIC_ON) showUnitClip(p_id);
    if (m_gridItemGraphics) m_gridItemGraphics->setAlpha(1);
}

void GridItem::revertColor() {
    if (m_type != TYPE_ARMY || m_boost) return;
    if (core::Switches::isGRAPHIC_ON) showUnitClip(m_id_def);
    if (m_gridItemGraphics) m_gridItemGraphics->setAlpha(m_prev_alpha);
    m_changed_color = 0;
}

// Makes the pending colour permanent by changing the id first and then reverting to it. With id 5
// and a pending 7, the id becomes 7, revertColor draws 7 and the pending colour returns to 0. The
// alpha is saved again just before, so the revert keeps the present value instead of the one from
// before the recolour.
void GridItem::applyColor() {
    if (m_type != TYPE_ARMY || m_boost || m_changed_color == 0) return;
    m_id_def = m_changed_color;
    m_prev_alpha = m_gridItemGraphics ? m_gridItemGraphics->alpha() : 1;
    revertColor();
}

void GridItem::addReward(const std::shared_ptr<GridTile>& p_tile) { m_rewards.push_back(p_tile); }

// This and the look calls below do nothing once showExplodeAnimation has dropped the graphics.
void GridItem::setAlpha(double p_value) {
    if (m_gridItemGraphics) m_gridItemGraphics->setAlpha(p_value);
}
void GridItem::setScale(double p_factor) {
    if (m_gridItemGraphics) m_gridItemGraphics->setScale(p_factor);
}
void GridItem::addScale(double p_amount) {
    if (m_gridItemGraphics) m_gridItemGraphics->addScale(p_amount);
}
void GridItem::setIconPosition(double p_x, double p_y) {
    if (m_gridItemGraphics) m_gridItemGraphics->setIconPosition(p_x, p_y);
}
void GridItem::setVisible(bool p_visible) {
    if (m_gridItemGraphics) m_gridItemGraphics->setVisible(p_visible);
}
void GridItem::moveToContainer(core::iDisplayObject* p_container) {
    if (m_gridItemGraphics) m_gridItemGraphics->moveToContainer(p_container);
}
void GridItem::showTapAnimation() {
    if (m_gridItemGraphics) m_gridItemGraphics->showTapAnimation();
}
void GridItem::showJumpAnimation() {
    if (m_gridItemGraphics) m_gridItemGraphics->showJumpAnimation();
}
void GridItem::showSleepAnimation() {
    if (m_gridItemGraphics) m_gridItemGraphics->showSleepAnimation();
}
void GridItem::rattle() {
    if (m_gridItemGraphics) m_gridItemGraphics->rattle();
}
void GridItem::showShakeAnimation(int p_kind) {
    if (m_gridItemGraphics) m_gridItemGraphics->showShakeAnimation(p_kind);
}
// Passing true asks for the glow's first pose held still, not for the moving glow.
void GridItem::showShineAnimation() {
    if (m_gridItemGraphics) m_gridItemGraphics->showShineAnimation(true);
}
void GridItem::showIdleAnimation() {
    if (m_gridItemGraphics) m_gridItemGraphics->showIdleAnimation(false);
}
void GridItem::resetAnimation() {
    if (m_gridItemGraphics) m_gridItemGraphics->resetAnimation();
}
void GridItem::resetJumpAnimation() {
    if (m_gridItemGraphics) m_gridItemGraphics->resetJumpAnimation();
}
void GridItem::onFrame(int p_milliseconds) {
    if (m_gridItemGraphics) m_gridItemGraphics->onFrame(p_milliseconds);
}

void GridItem::showExplodeAnimation() {
    if (!m_gridItemGraphics) return;
    // Read while the graphics still exist; it decides below whether the clip must be made visible
    // and what returnToPool says.
    const bool unitClip = !m_gridItemGraphics->isBoost();
    base::Owned<core::iPuppet> die = m_gridItemGraphics->getPuppetExplode();
    // Headless clips never end: nothing to wait for.
    if (!core::Switches::isGRAPHIC_ON) die = nullptr;
    core::iPuppet* clip = die.get();
    if (clip != nullptr) {
        returnToPool = unitClip;
        poolID = m_gridItemGraphics->poolID();
        // The die clip of a boost is created hidden, while a unit's own clip is already showing.
        if (!unitClip) clip->setVisible(true);
        // The die clip outlives its item: the release destroys the tile at once.
        base::Ref<GridItem> self(this);
        // With no live holder the callback runs inside this call, so the finished signal fires
        // before the boost's animation starts and the graphics are dropped.
        GridEffectClip::releaseAtEnd(m_services, std::move(die), [self] {
            if (GridItem* item = self.live()) item->signalOnExplodeAnimationFinished.dispatch(item);
        });
    }
    if (m_boost && m_parent != nullptr) m_boost->showExplodeAnimation(*m_parent);
    m_gridItemGraphics = nullptr;
    // The pointer is only compared with null here, as the clip's ownership has moved on. A clip
    // reports through releaseAtEnd, so this branch covers just the case without one.
    if (clip == nullptr) signalOnExplodeAnimationFinished.dispatch(this);
}

void GridItem::setBoost(base::Owned<BoostInGrid> p_boost) { m_boost = std::move(p_boost); }

// The look is not redrawn here. A planned boost definition also stays, and connectID falls back to
// it before the item's own id.
void GridItem::clearBoost() { m_boost = nullptr; }

bool GridItem::isPill() const {
    if (!m_boost) return false;
    const auto& definition = m_boost->boostInstance().boostDefinition();
    return definition && definition->type() == PILL_TYPE;
}

void GridItem::_destroy() {
    m_gridItemGraphics = nullptr;
    m_boost = nullptr;
    m_rewards.clear();
    // An item's end clears its signal: an explosion still playing reports to nobody.
    signalOnExplodeAnimationFinished.removeAll();
    AbstractClass::_destroy();
}

}  // namespace game
