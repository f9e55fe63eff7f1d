/*
 * Scales the loaded sprite to 1.25 times the screen's asset scale, or to plain 1.25 when there is
 * no screen.
 */
#include "gui/components/sprites/dynamic/TabletScreenshot.h"

#include "core/render/CoreScreen.h"

namespace gui {

void TabletScreenshot::handleOnLoaded() {
    DynamicSprite::handleOnLoaded();
    const double art = m_modules != nullptr && m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    if (core::iSprite* sprite = getSprite()) sprite->setScale(art * SCALE, art * SCALE);
}

}  // namespace gui
