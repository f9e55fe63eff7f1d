#include "gui/DynamicContainer.h"

#include "core/GfxLoader.h"

namespace gui {

DynamicContainer::DynamicContainer(core::iGuiModules* p_modules) : QMGuiElement(p_modules) {
    m_waiting = true;
    core::GfxLoader::signalOnAllLoaded().addOnce(this, &DynamicContainer::doHandleOnLoaded);
}

void DynamicContainer::withdraw() {
    if (!m_waiting) return;
    m_waiting = false;
    core::GfxLoader::signalOnAllLoaded().remove(this, &DynamicContainer::doHandleOnLoaded);
}

void DynamicContainer::doHandleOnLoaded() {
    // Once: a notification after a call of its own, or the reverse, builds nothing more.
    if (!m_waiting || m_destroyed) return;
    withdraw();
    handleOnLoaded();
}

}  // namespace gui
