#include "gui/components/WinSuccessAnimation.h"

#include "base/Tween.h"
#include "core/LocalizationSystem.h"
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
    m_caption->setText(core::LocalizationSystem::trans(CAPTION));
    m_caption->setVisible(false);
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
    if (m_destroyed || m_caption == nullptr) return;
    m_caption->setVisible(true);
    if (base::Tween* delay = base::TweenClock::shared().timer(CAPTION_FOR).live()) {
        delay->onComplete(this, &WinSuccessAnimation::hideCaption);
    }
}

void WinSuccessAnimation::hideCaption() {
    if (!m_destroyed && m_caption != nullptr) m_caption->setVisible(false);
}

void WinSuccessAnimation::onBannerEnd() {
    if (!m_destroyed) signalOnAnimationEnd.dispatch();
}

void WinSuccessAnimation::_destroy() {
    signalOnAnimationEnd.removeAll();
    m_banner = nullptr;
    m_caption = nullptr;
    DynamicContainer::_destroy();
}

}  // namespace gui
