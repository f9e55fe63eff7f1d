/*
 * Lays the boosts out as a vertical strip in one content container and moves that container so
 * that the chosen face sits in the middle. The choice is kept in m_index as zero or a negative
 * number, so that m_scrollStep * m_index is directly the container's resting offset. A press stops
 * the running tween, moves shift the container, and the release picks a neighbour at most and
 * tweens to its resting offset. The number of unlocked boosts limits both the choice and the next
 * arrow.
 */
#include "gui/popups/BoostSpin.h"

#include <algorithm>
#include <cmath>

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/tweens/QMActuator.h"
#include "game/progress/Progress.h"

namespace gui {

BoostSpin::BoostSpin(core::iGuiModules* p_modules, int p_width, int p_height)
    : QMGuiElement(p_modules, p_width, p_height), m_centerY(p_height / 2), m_scrollStep(p_height / 2) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return;
    m_background = render->createSprite();
    m_background->initialize(BACKGROUND);
    m_background->setScale(1, 1);
    // Sizes are read at scale 1 and then turned into a ratio: a picture 80 wide in a selector 40
    // wide gets 0.5. A picture without a size is left at scale 1, which avoids a division by zero.
    if (m_background->width() > 0 && m_background->height() > 0) {
        m_background->setScale(static_cast<double>(p_width) / m_background->width(),
                               static_cast<double>(p_height) / m_background->height());
    }
    m_background->setPosition(p_width / 2.0, p_height / 2.0);
    m_background->setMouseEnabled(true);
    if (core::MouseSignal* down = m_background->signalOnMouseDown()) down->add(this, &BoostSpin::onBackgroundDown);
    m_background->addToContainer(m_container.get());

    // Added after the background and before the shadows and arrows, so the strip lies between
    // them.
    m_contentContainer = render->createContainer();
    m_container->add(m_contentContainer.get());

    const double art = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    auto shadow = [&](bool p_flip) {
        base::Owned<core::iSprite> sprite = render->createSprite();
        sprite->initialize(SHADOW);
        sprite->setScale(1, 1);
        const double scaleX = sprite->width() > 0 ? static_cast<double>(p_width) / sprite->width() : 1;
        sprite->setScale(scaleX, p_flip ? -art : art);
        // The flipped shadow has a negative vertical scale, so the height is taken without its
        // sign.
        const double half = std::abs(sprite->height()) / 2.0;
        sprite->setPosition(p_width / 2.0, p_flip ? p_height - half : half);
        sprite->addToContainer(m_container.get());
        return sprite;
    };
    m_shadowTop = shadow(false);
    m_shadowBottom = shadow(true);

    // The arrows only show which way more boosts lie; a tap on one is a press
    // effect and a click, nothing more.
    m_btnPrev = addButton("prev", ARROW, m_container.get());
    m_btnPrev->setFaceScale(art, art);
    m_btnPrev->setSoundEnabled(true);
    m_btnPrev->setPosition(p_width / 2.0, ARROW_INSET + m_btnPrev->faceHeight() / 2.0);
    // The strip starts at place 1, where nothing lies before it.
    m_btnPrev->setVisible(false);
    m_btnNext = addButton("next", ARROW, m_container.get());
    m_btnNext->setFaceScale(art, -art);
    m_btnNext->setSoundEnabled(true);
    m_btnNext->setPosition(p_width / 2.0, p_height - ARROW_INSET - std::abs(m_btnNext->faceHeight()) / 2.0);
}

double BoostSpin::offset() const { return m_contentContainer ? m_contentContainer->y() : 0; }

// m_elements owns the faces and m_boosts only points at them, so both must be emptied together or
// m_boosts would keep dangling pointers.
void BoostSpin::clearFaces() {
    for (BoostSpinItem* face : m_boosts) {
        auto it = std::find_if(m_elements.begin(), m_elements.end(),
                               [&](const base::Owned<core::GuiElement>& p_e) { return p_e.get() == face; });
        if (it != m_elements.end()) m_elements.erase(it);
    }
    m_boosts.clear();
}

void BoostSpin::show(const std::vector<std::shared_ptr<game::DoctorBoostDefinition>>& p_boosts, int p_saved) {
    m_count = static_cast<int>(p_boosts.size());
    m_maxEndDistance = static_cast<int>(m_height) * (m_count - 1) + m_centerY;
    m_maxStartDistance = m_centerY;
    clearFaces();
    m_maxIndex = 0;
    if (!m_contentContainer) return;
    const int completed =
        modules() != nullptr && modules()->progress() != nullptr ? modules()->progress()->completed_level() : 0;
    int i = 0;
    for (const std::shared_ptr<game::DoctorBoostDefinition>& boost : p_boosts) {
        auto face = base::makeOwned<BoostSpinItem>(m_modules, FACE_WIDTH, m_scrollStep);
        face->init();
        face->doctorBoost = boost;
        const std::string texture = boost && boost->boostDefinition ? boost->boostDefinition->asset_file() : "";
        // With a height of 120 the step and the centre are both 60, so face 0 is placed at 30 and
        // its icon, half a step lower, at 60: the middle, at offset 0. Face 2 is placed at 150 and
        // reaches the middle at offset -120.
        face->show(texture, FACE_X, m_centerY - m_scrollStep / 2.0 + i * m_scrollStep, m_scrollStep - ICON_MARGIN);
        // With 4 levels completed, a boost unlocked at level 5 can be chosen and one unlocked at
        // level 6 is darkened.
        if (boost && boost->unlock_level > completed + 1) {
            face->disable();
        } else {
            // This count serves as the highest place that can be chosen, which relies on the
            // unlocked boosts coming first in the list.
            ++m_maxIndex;
        }
        face->addToContainer(m_contentContainer.get());
        m_boosts.push_back(addElement(std::move(face)));
        ++i;
    }
    // A saved place that is zero or beyond the unlocked boosts is ignored. A valid one is set at
    // once, without a tween.
    if (p_saved >= 1 && p_saved <= m_maxIndex) {
        stopTween();
        choose(p_saved);
        m_contentContainer->setY(m_scrollStep * m_index);
    }
}

std::shared_ptr<game::DoctorBoostDefinition> BoostSpin::current_boost() const {
    const int at = position() - 1;
    if (at < 0 || at >= static_cast<int>(m_boosts.size())) return nullptr;
    return m_boosts[at]->doctorBoost;
}

void BoostSpin::onBackgroundDown(const core::MouseEvent& p_event) {
    const double transform =
        m_modules != nullptr && m_modules->screen() != nullptr ? m_modules->screen()->transformScale() : 1;
    onMouseDown(p_event.x / transform, p_event.y / transform);
}

void BoostSpin::onMouseDown(double, double p_y) {
    m_dragging = true;
    m_drag_startY = p_y;
    m_drag_prevY = p_y;
    // A tween still running would go on moving the container against the pointer. m_index stays,
    // so the release still measures from the chosen face.
    stopTween();
}

void BoostSpin::onMouseMove(double, double p_y) {
    if (!m_dragging || !m_contentContainer) return;
    const double d = p_y - m_drag_prevY;
    const double next = offset() + d;
    // Outside the strip's ends the pointer is not followed until it comes back.
    if (std::abs(next) >= m_maxEndDistance || next >= m_maxStartDistance) return;
    m_contentContainer->setY(next);
    // The mark advances only with moves that were followed, so after an overshoot the strip picks
    // up again without a jump.
    m_drag_prevY = p_y;
}

void BoostSpin::onMouseUp(double, double p_y) {
    if (!m_dragging) return;
    m_dragging = false;
    m_drag_target = m_scrollStep * m_index;
    // With a step of 60, a drag has to travel more than 3 units to change the face.
    if (std::abs(p_y - m_drag_startY) > m_scrollStep * MIN_TRAVEL) {
        // One face at most, towards where the content rests against its target.
        if (offset() < m_drag_target && position() < m_maxIndex) {
            choose(position() + 1);
        } else if (offset() > m_drag_target && position() > 1) {
            choose(position() - 1);
        }
    }
    // Runs even when the choice did not change, to bring a short or blocked drag back to its
    // resting offset.
    snapTo(m_scrollStep * m_index);
}

void BoostSpin::choose(int p_position) {
    // Place 1 gives index 0 and place 3 gives -2, the inverse of position().
    m_index = 1 - p_position;
    updateArrows();
}

// Reached only from a release, whose press has already stopped the earlier tween, so two tweens
// never pull at the container together.
void BoostSpin::snapTo(double p_offset) {
    if (!m_contentContainer) return;
    base::Ref<core::QMActuator> tween =
        core::QMActuator::create(m_contentContainer.get(), SNAP_SECONDS,
                                 {base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, p_offset)}, false);
    if (core::QMActuator* live = tween.live()) {
        live->ease(base::ease::expoOut);
        m_tween = base::Ref<base::Tween>(live);
    }
}

void BoostSpin::stopTween() {
    // The cast holds because snapTo, which stores a QMActuator, is the only place that sets
    // m_tween to a tween.
    if (base::Tween* tween = m_tween.live()) static_cast<core::QMActuator*>(tween)->remove();
    m_tween = nullptr;
}

void BoostSpin::updateArrows() {
    if (m_btnNext != nullptr) m_btnNext->setVisible(position() != m_maxIndex);
    if (m_btnPrev != nullptr) m_btnPrev->setVisible(position() != 1);
}

void BoostSpin::_destroy() {
    // The tween moves the content container, so it is stopped before that container is released.
    stopTween();
    m_background = nullptr;
    m_shadowTop = nullptr;
    m_shadowBottom = nullptr;
    // The faces hang in the content container.
    destroyChildren();
    m_contentContainer = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
