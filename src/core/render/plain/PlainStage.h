// The root of the plain display list: takes the stage's pointer events to the
// top-most object under them, passing them up through its ancestors, and shows
// its texts on the device's display list.
#pragma once

#include <memory>

#include "core/render/plain/PlainContainer.h"
#include "runtime/Device.h"

namespace core {

class PlainStage {
public:
    PlainStage();
    const std::shared_ptr<PlainContainer>& root() const { return m_root; }

    // A down, up or move of the pointer; an up on the object that took the down
    // is also its click.
    void handlePointer(const runtime::PointerEvent& p_event);
    // Adds the visible texts to the list, in drawing order.
    void paint(runtime::iDisplayList& p_list) const;

private:
    std::weak_ptr<PlainContainer> m_down;
    std::shared_ptr<PlainContainer> m_root;
};

}  // namespace core
