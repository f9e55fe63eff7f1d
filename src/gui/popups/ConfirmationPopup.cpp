#include "gui/popups/ConfirmationPopup.h"

#include "base/Json.h"
#include "core/LocalizationSystem.h"
#include "gui/popups/PanelSize.h"

namespace gui {

ConfirmationPopup::ConfirmationPopup(core::iGuiModules* p_modules, const std::string& p_name)
    : Popup(p_modules, p_name), m_data(std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::object())) {}

ConfirmationPopup::~ConfirmationPopup() = default;

void ConfirmationPopup::_init() {
    setPanelProportion(HEIGHT_FACTOR);
    Popup::_init();
    if (!m_panelContainer) return;
    m_confirm = addButton("ok", CONFIRM_FACE, m_panelContainer.get());
    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->buttonsScale() : 1;
    m_confirm->setFaceScale(scale, scale);
    m_confirm->setLabel();
    m_confirm->setFontSize(CAPTION_FONT_SIZE);
    // Set once: the caption keeps the language it was built in.
    m_confirm->setText(core::LocalizationSystem::trans(CONFIRM_TEXT));
    // Lower left, level with the close button at the lower right.
    m_confirm->setPosition(-m_popupWidth / 2.0 + m_confirm->width() / 2 + CONFIRM_LEFT, closeButton()->y());
    m_confirm->signalOnMouseClick.add(this, &ConfirmationPopup::onConfirm);
}

void ConfirmationPopup::setTitleText(const std::string& p_text) {
    setTitle(p_text, PanelSize::titleWrap(m_popupWidth));
}

void ConfirmationPopup::setData(const nlohmann::ordered_json& p_data) { *m_data = p_data; }

void ConfirmationPopup::onConfirm() {
    // A copy: a listener may set other data or destroy the popup.
    const nlohmann::ordered_json data = *m_data;
    signalOnBtnConfirm.dispatch(data);
}

}  // namespace gui
