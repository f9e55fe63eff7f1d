/*
 * Keeps the display tree linked and measures it. A parent owns its children through shared
 * pointers while each child points back with a raw pointer, so adding, moving and removing change
 * both sides together. Sizes come from below: an object's bounds start from its own picture or
 * text and take in each child's bounds after that child's scale, turn and position.
 */
#include "core/render/plain/PlainContainer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/BuiltinFont.h"

namespace core {

// Climbs the parent pointers and starts above p_other, so an object is not its own ancestor;
// addChild tests that case itself.
bool PlainContainer::isAncestorOf(const PlainContainer& p_other) const {
    for (const PlainContainer* p = p_other.m_parent; p != nullptr; p = p->m_parent) {
        if (p == this) return true;
    }
    return false;
}

bool PlainContainer::addChild(const std::shared_ptr<PlainContainer>& p_child, int p_index) {
    // Refusing the object itself and its ancestors keeps the tree free of loops, on which the
    // recursion in bounds() would never end.
    if (!p_child || p_child.get() == this || p_child->isAncestorOf(*this)) return false;
    // The copy survives leaving its old parent, which may hold the only other one.
    const std::shared_ptr<PlainContainer> keep = p_child;  // NOLINT(performance-unnecessary-copy-initialization)
    keep->removeFromParent();
    keep->m_parent = this;
    // The index is judged after the child has left its old place. Moving A to 2 in A, B, C leaves
    // two children, so A is appended.
    if (p_index < 0 || static_cast<std::size_t>(p_index) >= m_children.size()) {
        m_children.push_back(keep);
    } else {
        m_children.insert(m_children.begin() + p_index, keep);
    }
    return true;
}

bool PlainContainer::removeChild(const PlainContainer& p_child) {
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if (it->get() == &p_child) {
            (*it)->m_parent = nullptr;
            // The erase may drop the last owner, so the back pointer is cleared before it and
            // p_child must not be used after it.
            m_children.erase(it);
            return true;
        }
    }
    return false;
}

void PlainContainer::removeFromParent() {
    if (m_parent != nullptr) m_parent->removeChild(*this);
}

PlainContainer::Bounds PlainContainer::ownBounds() const {
    double w = 0, h = 0;
    if (bitmap) w = bitmap->width, h = bitmap->height;
    if (textField) {
        // A set box replaces the measured text, even when it is smaller.
        w = std::max(w, textField->boxWidth.value_or(runtime::BuiltinFont::measure(textField->text, textField->size)));
        h = std::max(h, textField->boxHeight.value_or(textField->text.empty() ? 0 : textField->size));
    }
    return {0, 0, w, h};
}

PlainContainer::Bounds PlainContainer::bounds() const {
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    auto cover = [&](double p_l, double p_t, double p_r, double p_b) {
        // The first box sets the edges instead of merging with 0, so content from 50 to 80 gives x
        // 50 and width 30.
        if (!any) {
            left = p_l, top = p_t, right = p_r, bottom = p_b;
            any = true;
            return;
        }
        left = std::min(left, p_l), top = std::min(top, p_t);
        right = std::max(right, p_r), bottom = std::max(bottom, p_b);
    };
    if (bitmap || textField) {
        const Bounds own = ownBounds();
        cover(own.x, own.y, own.x + own.width, own.y + own.height);
    }
    for (const auto& child : m_children) {
        const Bounds b = child->bounds();
        if (b.width <= 0 && b.height <= 0) continue;
        // The child's corners in these units: scaled, turned, then placed.
        const double radians = child->rotation * std::numbers::pi / 180;
        const double c = std::cos(radians), s = std::sin(radians);
        // All four corners are needed, as a turn can make any of them the outermost. At 90
        // degrees, corner 10,0 of an unscaled child at 5,5 lands on 5,15.
        const double xs[] = {b.x, b.x + b.width}, ys[] = {b.y, b.y + b.height};
        for (double px : xs) {
            for (double py : ys) {
                const double sx = px * child->scaleX, sy = py * child->scaleY;
                const double wx = child->x + sx * c - sy * s, wy = child->y + sx * s + sy * c;
                cover(wx, wy, wx, wy);
            }
        }
    }
    return any ? Bounds{left, top, right - left, bottom - top} : Bounds{};
}

// The object's own scale counts here but its own turn does not; abs keeps a mirrored object's size
// positive.
double PlainContainer::width() const { return bounds().width * std::abs(scaleX); }

double PlainContainer::height() const { return bounds().height * std::abs(scaleY); }

}  // namespace core
