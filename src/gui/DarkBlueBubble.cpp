/*
 * Builds the panel from three sprites in one container and fits them to a requested height. The
 * constructor creates the slices and then calls setHeight(), which may be called again later: the
 * end slices keep their size and move, while the middle one is stretched between them. Without a
 * render system there are no slices, so setHeight() returns early and both dimensions stay 0.
 */
#include "gui/DarkBlueBubble.h"

#include <algorithm>

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"

namespace gui {

DarkBlueBubble::DarkBlueBubble(core::iGuiModules* p_modules, double p_height) : QMGuiElement(p_modules, 0, 0) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return;
    m_scale = 2 * (m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 0.5);
    auto slice = [&](const char* p_texture) {
        base::Owned<core::iSprite> sprite = render->createSprite();
        sprite->initialize(std::string(p_texture));
        sprite->setScale(m_scale, m_scale);
        sprite->addToContainer(m_container.get());
        return sprite;
    };
    m_top = slice(TOP);
    m_bottom = slice(BOTTOM);
    m_middle = slice(CENTER);
    setHeight(p_height);
}

void DarkBlueBubble::setHeight(double p_height) {
    if (!m_top || !m_bottom || !m_middle) return;
    const double topHeight = m_top->height();
    const double bottomHeight = m_bottom->height();
    m_bubbleHeight = std::max(p_height, topHeight + bottomHeight);
    m_height = m_bubbleHeight;
    // With end slices of 20 each and a height of 100 the gap is 60: the middle is stretched to 66
    // and the ends sit at -40 and 40.
    const double middle = m_bubbleHeight - topHeight - bottomHeight;

    // Back to a vertical scale of 1 before measuring, or a second call would take the earlier
    // stretch for the slice's own height.
    m_middle->setScale(m_scale, 1);
    const double unscaled = m_middle->height();
    if (unscaled > 0) m_middle->setScale(m_scale, (middle + 2 * OVERLAY_PX) / unscaled);
    m_middle->setPosition(0, 0);
    m_top->setPosition(0, -middle / 2 - topHeight / 2);
    m_bottom->setPosition(0, middle / 2 + bottomHeight / 2);
}

double DarkBlueBubble::width() const { return m_top ? m_top->width() : 0; }

void DarkBlueBubble::_destroy() {
    m_top = nullptr;
    m_bottom = nullptr;
    m_middle = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
