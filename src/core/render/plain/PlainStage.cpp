/*
 * Carries pointer events and painting through the display tree. Both walk down from the root and
 * build each object's stage placement from its parent's. A pointer event looks for one target,
 * then goes to that target and its ancestors below the root. The target of a press is remembered
 * so that a later up on the same object can also become a click. Painting emits texts only, a
 * parent's before its children's.
 */
#include "core/render/plain/PlainStage.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "base/Numbers.h"

namespace core {

namespace {

// An object's placement on the stage, gathered from all its ancestors. Scales multiply and angles
// add as separate numbers, not as a matrix, so no skew can be expressed.
struct Placement {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, radians = 0, alpha = 1;

    Placement then(const PlainContainer& p_child) const {
        // The child's offset takes this placement's scale first and its turn second. With this at
        // 100,50, scale 2 and no turn, a child at 10,5 lands on 120,60.
        const double c = std::cos(radians), s = std::sin(radians);
        const double px = p_child.x * scaleX, py = p_child.y * scaleY;
        return {x + px * c - py * s,
                y + px * s + py * c,
                scaleX * p_child.scaleX,
                scaleY * p_child.scaleY,
                radians + p_child.rotation * std::numbers::pi / 180,
                alpha * p_child.alpha};
    }
    // A stage point in the object's own units.
    void toLocal(double p_x, double p_y, double& p_lx, double& p_ly) const {
        // Undoes the placement in reverse order: shift, turn back, divide by the scale. A scale of
        // 0 divides by 1 to avoid a division by zero.
        const double dx = p_x - x, dy = p_y - y, c = std::cos(radians), s = std::sin(radians);
        p_lx = (dx * c + dy * s) / (scaleX != 0 ? scaleX : 1);
        p_ly = (-dx * s + dy * c) / (scaleY != 0 ? scaleY : 1);
    }
};

// The top-most picture or text under the point that takes the mouse, or none.
std::shared_ptr<PlainContainer> hit(const std::shared_ptr<PlainContainer>& p_object, const Placement& p_at, double p_x,
                                    double p_y) {
    if (!p_object->visible) return nullptr;
    if (p_object->mouseChildren) {
        const auto& children = p_object->children();
        // Later children are painted over earlier ones, so the search runs backwards, and children
        // are asked before the object itself.
        for (std::size_t i = children.size(); i-- > 0;) {
            if (auto found = hit(children[i], p_at.then(*children[i]), p_x, p_y)) return found;
        }
    }
    // An object that takes no mouse lets the pointer through to what lies below.
    if (!p_object->mouseEnabled) return nullptr;
    // A bare container is not a target, yet it still gets the events of a target inside it.
    if (!p_object->bitmap && !p_object->textField) return nullptr;
    double lx = 0, ly = 0;
    p_at.toLocal(p_x, p_y, lx, ly);
    const PlainContainer::Bounds own = p_object->ownBounds();
    // The right and bottom edges lie outside, so neighbours that touch do not share a pixel and an
    // empty box is never hit.
    if (lx < own.x || ly < own.y || lx >= own.x + own.width || ly >= own.y + own.height) return nullptr;
    return p_object;
}

void paintTexts(const PlainContainer& p_object, const Placement& p_at, runtime::iDisplayList& p_list) {
    // Returning before the loop hides the whole subtree, not just this object's text.
    if (!p_object.visible || p_at.alpha <= 0) return;
    if (p_object.textField && !p_object.textField->text.empty()) {
        runtime::iDisplayList::Item item;
        item.kind = runtime::iDisplayList::Item::Kind::Text;
        item.x = p_at.x;
        item.y = p_at.y;
        item.text = p_object.textField->text;
        item.textSize = p_object.textField->size * std::abs(p_at.scaleY);
        // The colour's own alpha is scaled by the gathered one: 0xFF at 0.2 gives 51.
        const auto alpha =
            static_cast<std::uint32_t>(base::roundHalfUp(((p_object.textField->colour >> 24) & 0xFF) * p_at.alpha));
        item.colour = (alpha << 24) | (p_object.textField->colour & 0xFFFFFF);
        p_list.add(item);
    }
    for (const auto& child : p_object.children()) paintTexts(*child, p_at.then(*child), p_list);
}

}  // namespace

PlainStage::PlainStage() : m_root(std::make_shared<PlainContainer>()) {}

void PlainStage::handlePointer(const runtime::PointerEvent& p_event) {
    std::shared_ptr<PlainContainer> target = hit(m_root, Placement{}.then(*m_root), p_event.x, p_event.y);
    // A hit on the root counts as no hit.
    if (target == m_root) target = nullptr;
    if (!target) {
        // An up over nothing ends the press, so a later up cannot complete it as a click.
        if (p_event.phase == runtime::PointerPhase::Up) m_down.reset();
        return;
    }
    // The chain up to the root, held so that a handler may take objects away.
    std::vector<std::shared_ptr<PlainContainer>> chain;
    for (PlainContainer* p = target.get(); p != nullptr && p != m_root.get(); p = p->parent()) {
        chain.push_back(p->shared_from_this());
    }
    const PlainPointer where{p_event.x, p_event.y};
    // Settled before any handler runs, since handlers may change the tree. A destroyed press
    // target locks to null, which cannot equal the target here.
    const bool click = p_event.phase == runtime::PointerPhase::Up && m_down.lock() == target;
    for (const auto& object : chain) {
        // A disabled ancestor is passed over but does not stop the event on its way up.
        if (!object->mouseEnabled) continue;
        switch (p_event.phase) {
            case runtime::PointerPhase::Down:
                object->signalOnDown.dispatch(where);
                break;
            case runtime::PointerPhase::Up:
                object->signalOnUp.dispatch(where);
                break;
            case runtime::PointerPhase::Move:
                break;
        }
    }
    // Clicks start only after the whole chain has had its up.
    if (click) {
        for (const auto& object : chain) {
            if (object->mouseEnabled) object->signalOnClick.dispatch(where);
        }
    }
    // Held weakly, so a press does not keep its object alive.
    if (p_event.phase == runtime::PointerPhase::Down) m_down = target;
    if (p_event.phase == runtime::PointerPhase::Up) m_down.reset();
}

void PlainStage::paint(runtime::iDisplayList& p_list) const { paintTexts(*m_root, Placement{}.then(*m_root), p_list); }

}  // namespace core
