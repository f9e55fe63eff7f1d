/*
 * Shows a titled message whose text, height and button are chosen anew at each showing. Init
 * creates an empty message and the OK button once; showing then sizes the panel, fills in the
 * texts, places them and displays the popup. The store flag kept from the last showing decides
 * what a close tap does.
 */
#include "gui/popups/InfoPopup.h"

#include "core/render/iRenderSystem.h"
#include "core/utils/SystemUtil.h"
#include "gui/FontColor.h"
#include "gui/popups/PanelSize.h"

namespace gui {

InfoPopup::InfoPopup(core::iGuiModules* p_modules) : Popup(p_modules, "InfoPopup") { m_showGems = true; }

void InfoPopup::_init() {
    setPanelProportion(DEFAULT_FACTOR);
    Popup::_init();
    if (!m_panelContainer) return;
    closeButton()->setVisible(false);
    m_message = base::makeOwned<core::Label>();
    m_message->init(0, 0, m_panelContainer.get(), "", m_modules->renderSystem());
    m_message->setFontSize(TEXT_FONT_SIZE);
    m_message->setColor(FontColor::TEXT);
    m_ok = addButton("ok", OK_FACE, m_panelContainer.get());
    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->buttonsScale() : 1;
    m_ok->setFaceScale(scale, scale);
    m_ok->setLabel();
    m_ok->setFontSize(CAPTION_FONT_SIZE);
    m_ok->setText(OK_TEXT);
    m_ok->signalOnMouseClick.add(this, &InfoPopup::onBtnClose);
}

void InfoPopup::_destroy() {
    m_message = nullptr;
    Popup::_destroy();
}

void InfoPopup::showWithData(core::iDisplayObject* p_parent, const std::string& p_title, const std::string& p_text,
                             double p_heightFactor, bool p_okButton, bool p_storeButton) {
    m_storeMode = p_storeButton;
    const double factor = p_heightFactor == 0 ? DEFAULT_FACTOR : p_heightFactor;
    // The height comes first, because the background and both positions below depend on it.
    m_popupHeight = PanelSize::height(m_popupWidth, factor);
    initBackgroundHeight();
    setTitle(p_title, PanelSize::titleWrap(m_popupWidth));
    if (m_message && title() != nullptr) {
        core::Label::setText(p_text, TEXT_WRAP, *m_message);
        // The title must already be set, as its height pushes the message down: a panel 400 high
        // with a title of 30 puts the text at -200 + 30 + 10 = -160.
        m_message->setPosition(-TEXT_WRAP / 2.0, -m_popupHeight / 2.0 + title()->height() + TEXT_GAP);
    }
    if (m_ok != nullptr) {
        m_ok->setVisible(p_okButton || m_storeMode);
        m_ok->setPosition(0, m_popupHeight / 2.0 - OK_BOTTOM);
    }
    show(p_parent);
}

void InfoPopup::onBtnClose(core::Button*) {
    if (m_storeMode) {
        // Returning here skips the base handler, so the popup makes no close request and stays up.
        core::SystemUtil::openStore();
        return;
    }
    Popup::onBtnClose();
}

}  // namespace gui
