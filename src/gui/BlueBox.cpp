/*
 * Builds a panel from three stacked slices and stretches only the middle one to reach the wanted
 * height. _init picks the texture set and makes the slices, then layOut sizes and places them;
 * setBoxHeight runs layOut again later. Clicks on the slices are joined into one signal.
 */
#include "gui/BlueBox.h"

#include <cmath>

#include "base/Numbers.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"

namespace gui {

namespace {

struct SliceNames {
    const char* top;
    const char* center;
    const char* bottom;
};

// By yellow, then inside.
constexpr SliceNames SLICES[2][2] = {
    {{BlueBox::TOP, BlueBox::CENTER, BlueBox::BOTTOM},
     {BlueBox::INSIDE_TOP, BlueBox::INSIDE_CENTER, BlueBox::INSIDE_BOTTOM}},
    {{BlueBox::YELLOW_TOP, BlueBox::YELLOW_CENTER, BlueBox::YELLOW_BOTTOM},
     {BlueBox::YELLOW_INSIDE_TOP, BlueBox::YELLOW_INSIDE_CENTER, BlueBox::YELLOW_INSIDE_BOTTOM}},
};

}  // namespace

BlueBox::BlueBox(core::iGuiModules* p_modules, bool p_inside, double p_height, bool p_yellow, bool p_topDark)
    : QMGuiElement(p_modules, 0, p_height),
      m_inside(p_inside),
      m_yellow(p_yellow),
      m_topDark(p_topDark),
      m_boxHeight(p_height) {}

base::Owned<core::iSprite> BlueBox::makeSlice(const char* p_texture, double p_scale) {
    base::Owned<core::iSprite> slice = m_modules->renderSystem()->createSprite();
    slice->initialize(std::string(p_texture));
    slice->setScale(p_scale, p_scale);
    slice->setMouseEnabled(false);
    // Connected from the start, though the slice takes no input until mouseEnabled turns it on.
    if (core::MouseSignal* click = slice->signalOnMouseClick()) click->add(this, &BlueBox::onSliceClick);
    return slice;
}

void BlueBox::_init() {
    QMGuiElement::_init();
    // Without a render system the box has no slices: width() and topHeight() give 0, while
    // height() still reports the requested height.
    if (m_modules == nullptr || m_modules->renderSystem() == nullptr) return;
    // Twice the art scale: the slices are drawn 1:1, a pixel to a unit.
    const double scale = 2 * (m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 0.5);
    const SliceNames& names = SLICES[m_yellow ? 1 : 0][m_inside ? 1 : 0];

    m_top = makeSlice(names.top, scale);
    if (m_topDark) m_top->setColor(TOP_DARK, TOP_DARK, TOP_DARK);
    m_bottom = makeSlice(names.bottom, scale);
    m_center = makeSlice(names.center, scale);
    // layOut reads this, so it has to be set first. An art scale of 0.5 gives 1.
    m_sliceScale = scale;
    layOut();

    // The end slices cover the centre's ends.
    m_center->addToContainer(m_container.get());
    m_top->addToContainer(m_container.get());
    m_bottom->addToContainer(m_container.get());
}

void BlueBox::setBoxHeight(double p_height) {
    m_boxHeight = p_height;
    // Before init the height is only stored, and the layOut call in _init picks it up.
    if (m_top && m_center && m_bottom) layOut();
}

void BlueBox::layOut() {
    const double topHeight = m_top->height();
    const double bottomHeight = m_bottom->height();
    // The end slices are never squeezed: with ends of 30 each, a request for 40 becomes 60.
    m_boxHeight = std::max(m_boxHeight, topHeight + bottomHeight);
    m_height = m_boxHeight;

    const int centreLength = base::truncate(m_boxHeight - topHeight - bottomHeight);
    // Back to a vertical scale of 1 before measuring; otherwise the last stretch would count as
    // natural height. A natural 20 and a length of 40 then give a scale of 2.
    m_center->setScale(m_sliceScale, 1);
    const double unscaledHeight = m_center->height();
    if (unscaledHeight > 0) m_center->setScale(m_sliceScale, centreLength / unscaledHeight);
    // When the ends fill the whole box there is no centre to show.
    m_center->setVisible(centreLength > 0);

    // Top flush with the origin; each next slice starts a unit above the end
    // of the one before, so the box covers 0 to its height - 2.
    m_top->setPosition(0, topHeight / 2);
    // Positions are slice centres. For a box of 100 with ends of 30, the centre is 40 long and
    // runs from 29 to 69, and the bottom from 68 to 98.
    const double centreTop = topHeight - SLICE_OVERLAP;
    m_center->setPosition(0, centreTop + centreLength / 2.0);
    const double bottomTop = centreTop + centreLength - SLICE_OVERLAP;
    m_bottom->setPosition(0, bottomTop + bottomHeight / 2);
}

void BlueBox::_destroy() {
    // With the slices gone, a later setBoxHeight only stores its value.
    m_top = nullptr;
    m_center = nullptr;
    m_bottom = nullptr;
    QMGuiElement::_destroy();
}

void BlueBox::onSliceClick() { signalOnMouseClick.dispatch(); }

void BlueBox::mouseEnabled(bool p_enabled) {
    if (m_container) m_container->setMouseEnabled(p_enabled);
    for (core::iSprite* slice : {m_top.get(), m_center.get(), m_bottom.get()}) {
        if (slice != nullptr) slice->setMouseEnabled(p_enabled);
    }
    QMGuiElement::mouseEnabled(p_enabled);
}

// Uses the box height, 100 in the example in layOut, not the 98 the slices cover.
double BlueBox::height() const { return m_boxHeight * (m_container ? m_container->scaleY() : 1); }

double BlueBox::width() const {
    if (!m_center) return 0;
    return m_center->width() * (m_container ? m_container->scaleX() : 1);
}

double BlueBox::topHeight() const {
    if (!m_top) return 0;
    return m_top->height() * (m_container ? m_container->scaleY() : 1);
}

}  // namespace gui
