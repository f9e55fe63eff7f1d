// One charge ring of a boost slot: 24 slices of 15 degrees that fill clockwise
// from the top as the charge grows towards a full ring.
#pragma once

#include <array>
#include <string>

#include "base/Object.h"
#include "core/render/iDisplayObject.h"
#include "core/render/iSprite.h"

namespace core {
class iRenderSystem;
}

namespace gui {

class SlotProgress : public base::Object {
public:
    static constexpr int SLICES_COUNT = 24;
    static constexpr double FIRST_SLICE_DEGREES = 7.5;

    SlotProgress(core::iRenderSystem* p_renderSystem, const std::string& p_texture, double p_scale);

    // The value of a full ring; stored only, nothing is redrawn.
    void setMax(double p_max) { m_maxValue = p_max; }
    double max() const { return m_maxValue; }
    // Clamped to the full ring; shows the nearest whole number of slices.
    void setValue(double p_value);
    double value() const { return m_value; }
    int shownSlices() const;

    void setPosition(double p_x, double p_y);
    void addToContainer(core::iDisplayObject* p_container);
    void enable();
    void disable();
    bool enabled() const;
    core::iDisplayObject* container() const { return m_container.get(); }

protected:
    void _destroy() override;

private:
    base::Owned<core::iDisplayObject> m_container;
    std::array<base::Owned<core::iDisplayObject>, SLICES_COUNT> m_spriteContainers;
    std::array<base::Owned<core::iSprite>, SLICES_COUNT> m_sprites;
    double m_sliceDeg = 360.0 / SLICES_COUNT;
    double m_maxValue = 1;
    double m_value = 0;
};

}  // namespace gui
