/*
 * Lays out a notice that must be acknowledged, and hides the tutorial for as long as it is up.
 * Title, notice and button are placed once in _init(), the notice according to the title's real
 * height. Closing the popup does not run the stored callback by itself: the owner calls callback()
 * afterwards.
 */
#include "gui/popups/WelcomePopup.h"

#include <algorithm>

#include "base/Numbers.h"
#include "core/LocalizationSystem.h"
#include "core/render/iRenderSystem.h"
#include "core/utils/SystemUtil.h"
#include "gui/FontColor.h"
#include "gui/popups/PanelSize.h"
#include "gui/popups/StoreNotice.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

WelcomePopup::WelcomePopup(core::iGuiModules* p_modules) : Popup(p_modules, "WelcomePopup") {
    // A tap beside the panel must not dismiss the notice; with the close button hidden as well,
    // the continue button is the way out.
    m_backgroundClickEnabled = false;
}

void WelcomePopup::_init() {
    setPanelProportion(HEIGHT_FACTOR);
    Popup::_init();
    if (!m_panelContainer) return;
    closeButton()->setVisible(false);
    m_panelContainer->setPosition(base::truncate(m_width / 2), m_height * PANEL_Y);

    // Texts set once: they keep the language they were built in.
    setTitle(core::LocalizationSystem::trans(TITLE), PanelSize::titleWrap(m_popupWidth));
    m_notice = base::makeOwned<core::Label>();
    m_notice->init(0, 0, m_panelContainer.get(), "", m_modules->renderSystem());
    m_notice->setFontSize(NOTICE_FONT_SIZE);
    m_notice->setLineSpace(NOTICE_LINE_SPACE);
    m_notice->setColor(FontColor::TEXT);
    const int wrap = m_popupWidth - NOTICE_MARGIN;
    core::Label::setText(noticeText(), wrap, *m_notice);
    // A title that wraps in a narrow language pushes the notice down.
    const double top =
        std::max(title()->y() + title()->height() / 2.0 + NOTICE_GAP, title()->y() + title()->height() + 0.0);
    // The notice starts half its wrapping width left of the centre, so on a panel 300 wide it
    // wraps at 250 and starts at -125.
    m_notice->setPosition(-wrap / 2.0, top);

    m_continue = addButton("continue", CONTINUE_FACE, m_panelContainer.get());
    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->buttonsScale() : 1;
    m_continue->setFaceScale(scale, scale);
    m_continue->setLabel();
    m_continue->setFontSize(CAPTION_FONT_SIZE);
    m_continue->setText(core::LocalizationSystem::trans(CONTINUE));
    m_continue->setColor(FontColor::BUTTON_TEXT);
    m_continue->setPosition(0, m_popupHeight / 2.0 - CONTINUE_BOTTOM);
    m_continue->signalOnMouseClick.add(this, &WelcomePopup::onBtnClose);
}

// Phones get the text about device settings; a desktop build picks its text by whether the store
// is closed.
std::string WelcomePopup::noticeText() const {
    if (!core::SystemUtil::isDesktop()) return core::LocalizationSystem::trans(NOTICE);
    return core::LocalizationSystem::trans(StoreNotice::closed(modules()) ? NOTICE_DESKTOP : NOTICE_DESKTOP_TEST);
}

void WelcomePopup::_destroy() {
    m_notice = nullptr;
    Popup::_destroy();
}

void WelcomePopup::show(core::iDisplayObject* p_parent) {
    Popup::show(p_parent);
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->tutorial() != nullptr) bag->tutorial()->hide();
}

void WelcomePopup::hide(bool p_withFade) {
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->tutorial() != nullptr) bag->tutorial()->show();
    Popup::hide(p_withFade);
}

void WelcomePopup::callback() {
    // Works on a copy, so a call that sets a new callback on this popup does not destroy the
    // function while it runs.
    const Callback callback = m_callback;
    // A receiver without a life record is called unchecked; one whose record says destroyed or
    // freed is skipped.
    if (!callback.call || (callback.life && (callback.life->destroyed || callback.life->freed))) return;
    callback.call();
}

}  // namespace gui
