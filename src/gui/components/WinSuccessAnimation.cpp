/*
 * Builds the banner and a hidden caption up front, then starts both when the container has loaded.
 * The banner's clip and the caption's two chained timers run side by side without waiting for each
 * other; only the banner's end is passed on, through signalOnAnimationEnd.
 */
#include "gui/components/WinSuccessAnimation.h"

#include "base/Tween.h"
#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "gui/FontColor.h"

namespace gui {

WinSuccessAnimation::WinSuccessAnimation(core::iGuiModules* p_modules) : DynamicContainer(p_modules) {
    // Made after this container started waiting, the banner hears the loader
    // first and is built when this one starts it.
    auto banner = base::makeOwned<WinSuccessPuppet>(p_modules);
    banner->setPosition(BANNER_X, BANNER_Y);
    banner->addToContainer(m_container.get());
    m_banner = addElement(std::move(banner));
    m_caption = addLabel("caption");
    m_caption->setFontSize(CAPTION_FONT_SIZE);
    m_caption->setFontColor(FontColor::H1.r, FontColor::H1.g, FontColor::H1.b);
    m_caption->setTextAlign(core::ShadowLabel::TEXT_ALIGN_CENTER);
    m_caption->setVerticalAlign(core::ShadowLabel::VERTICAL_ALIGN_MIDDLE);
    m_caption->setText(core::LocalizationSystem::trans(CAPTION));
    // Needs the text and font size set first, since it measures the label's width.
    placeCaption();
    m_caption->setVisible(false);
}

void WinSuccessAnimation::placeCaption() {
    const double artScale =
        m_modules != nullptr && m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    const double bannerScale = artScale * WinSuccessPuppet::SCALE;
    // With an assets scale of 1 the banner scale is 2, so the room is 192 * 2 * 0.86 = 330.24, and
    // the caption stands 6 above the banner's origin, at y = -31.
    const double room = BAND_WIDTH_PX * bannerScale * CAPTION_ROOM;
    // Shrinks by the overrun: a width of 400 in a room of 330 gives 1.6 * 330 / 400 = 1.32.
    if (m_caption->width() > room) m_caption->setFontSize(CAPTION_FONT_SIZE * room / m_caption->width());
    m_caption->render();
    m_caption->setPosition(BANNER_X, BANNER_Y - BAND_RISE_PX * bannerScale);
}

void WinSuccessAnimation::handleOnLoaded() {
    if (m_banner == nullptr) return;
    m_banner->signalAnimationEnd.add(this, &WinSuccessAnimation::onBannerEnd);
    m_banner->start();
    if (base::Tween* delay = base::TweenClock::shared().timer(CAPTION_IN).live()) {
        delay->onComplete(this, &WinSuccessAnimation::showCaption);
    }
}

void WinSuccessAnimation::showCaption() {
    if (m_caption == nullptr) return;
    m_caption->setVisible(true);
    // Counted from the caption's appearance, so it hides about 0.18 + 0.9 = 1.08 seconds after the
    // banner was started.
    if (base::Tween* delay = base::TweenClock::shared().timer(CAPTION_FOR).live()) {
        delay->onComplete(this, &WinSuccessAnimation::hideCaption);
    }
}

void WinSuccessAnimation::hideCaption() {
    if (m_caption != nullptr) m_caption->setVisible(false);
}

void WinSuccessAnimation::onBannerEnd() { signalOnAnimationEnd.dispatch(); }

}  // namespace gui
