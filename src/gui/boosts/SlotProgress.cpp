/*
 * Builds a ring from sprites that are each turned by a holder of their own, and shows a charge by
 * making the first few visible. Values go through setValue, which clamps them and asks shownSlices
 * for the count. Without a render system there is no container, and the ring only keeps its
 * numbers.
 */
#include "gui/boosts/SlotProgress.h"

#include <algorithm>

#include "base/Numbers.h"
#include "core/render/iRenderSystem.h"
#include "core/utils/MathUtil.h"

namespace gui {

SlotProgress::SlotProgress(core::iRenderSystem* p_renderSystem, const std::string& p_texture, double p_scale) {
    if (p_renderSystem == nullptr) return;
    m_container = p_renderSystem->createContainer();
    for (int n = 0; n < SLICES_COUNT; ++n) {
        auto& holder = m_spriteContainers[static_cast<std::size_t>(n)];
        holder = p_renderSystem->createContainer();
        // The angle is the slice's middle: slice 0 sits at 7.5 degrees and covers 0 to 15, slice
        // 23 sits at 352.5 and closes the ring.
        holder->setRotation(core::MathUtil::degToRad(FIRST_SLICE_DEGREES + m_sliceDeg * n));
        m_container->add(holder.get());
        auto& slice = m_sprites[static_cast<std::size_t>(n)];
        slice = p_renderSystem->createSprite();
        slice->initialize(p_texture);
        slice->setScale(p_scale, p_scale);
        // From the ring's centre outwards.
        slice->setPosition(0, -slice->height() / 2.0);
        slice->setVisible(false);
        slice->addToContainer(holder.get());
    }
}

void SlotProgress::setValue(double p_value) {
    // The inner maximum keeps the upper bound from falling below 0, since std::clamp is undefined
    // for reversed bounds.
    m_value = std::clamp(p_value, 0.0, std::max(m_maxValue, 0.0));
    const int shown = shownSlices();
    for (int n = 0; n < SLICES_COUNT; ++n) {
        if (auto& slice = m_sprites[static_cast<std::size_t>(n)]) slice->setVisible(n < shown);
    }
}

int SlotProgress::shownSlices() const {
    if (m_maxValue <= 0) return 0;
    // A charge of 3 out of 10 gives 24 * 3 / 10 = 7.2, so 7 slices; 1 out of 100 gives 0.24 and
    // shows none. The clamp also covers a maximum lowered after the value was set.
    return std::clamp(base::roundHalfUp(SLICES_COUNT * m_value / m_maxValue), 0, SLICES_COUNT);
}

void SlotProgress::setPosition(double p_x, double p_y) {
    if (m_container) m_container->setPosition(p_x, p_y);
}

void SlotProgress::addToContainer(core::iDisplayObject* p_container) {
    if (m_container && p_container != nullptr) p_container->add(m_container.get());
}

// Only the container is switched, so slices set while the ring is hidden appear once it is
// enabled.
void SlotProgress::enable() {
    if (m_container) m_container->setVisible(true);
}

void SlotProgress::disable() {
    if (m_container) m_container->setVisible(false);
}

bool SlotProgress::enabled() const { return m_container && m_container->visible(); }

void SlotProgress::_destroy() {
    // Released from the inside out: slices, then their holders, then the container that holds
    // them.
    for (auto& slice : m_sprites) slice = nullptr;
    for (auto& holder : m_spriteContainers) holder = nullptr;
    m_container = nullptr;
    base::Object::_destroy();
}

}  // namespace gui
