/*
 * Builds one row of energy offers: a background, an icon, a text and a button with a gold price
 * or, for WHEEL, a face of its own. The id given to the constructor decides the wording, the price
 * and the button's look. _init leaves the text empty; localize words and places it, so it has to
 * run after _init.
 */
#include "gui/popups/EnergyRow.h"

#include "base/Numbers.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "gui/FontColor.h"

namespace gui {

EnergyRow::EnergyRow(int p_id, core::iGuiModules* p_modules, double p_width, double p_height)
    : QMGuiElement(p_modules, p_width, p_height), m_id(p_id), m_rowWidth(p_width), m_rowHeight(p_height) {}

// An unknown id gives an empty text; of the known ones only UNLIMITED puts a number, its hours,
// into the text.
std::string EnergyRow::idToText(int p_id) {
    switch (p_id) {
        case REFILL:
            return core::LocalizationSystem::trans("main118");
        case UNLIMITED:
            return core::LocalizationSystem::trans("main119", {std::to_string(UNLIMITED_HOURS)});
        case WHEEL:
            return core::LocalizationSystem::trans("main121");
        default:
            return "";
    }
}

// WHEEL has no price and falls to the 0 of the default, which _init does not print on its button.
int EnergyRow::priceOf(int p_id) {
    switch (p_id) {
        case REFILL:
            return REFILL_PRICE;
        case UNLIMITED:
            return UNLIMITED_PRICE;
        default:
            return 0;
    }
}

void EnergyRow::_init() {
    QMGuiElement::_init();
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return;
    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;

    m_background = render->createSprite();
    m_background->initialize(BACKGROUND);
    // Each axis is stretched on its own to fill the row: a picture 150 wide in a row of 300 gets
    // 2. A picture without a size is left alone, as the division would fail.
    if (m_background->width() > 0 && m_background->height() > 0) {
        m_background->setScale(m_rowWidth / m_background->width(), m_rowHeight / m_background->height());
    }
    m_background->setAlpha(0.8);
    m_background->addToContainer(m_container.get());

    m_icon = render->createSprite();
    m_icon->initialize(ENERGY_ICON);
    m_icon->setScale(scale * 0.8, scale * 0.8);
    m_icon->setPosition(-m_rowWidth / 2 + ICON_LEFT, 0);
    m_icon->addToContainer(m_container.get());

    m_text = base::makeOwned<core::Label>();
    m_text->init(0, 0, m_container.get(), "", render);
    m_text->setFontSize(TEXT_FONT_SIZE);
    m_text->setColor(FontColor::TEXT);
    m_text->hAlignLeft();

    const bool wheel = m_id == WHEEL;
    m_button = addButton("buy", wheel ? WHEEL_FACE : PRICE_FACE, m_container.get());
    m_button->setFaceScale(scale * (wheel ? 0.8 : 1), scale * (wheel ? 0.8 : 1));
    m_button->scaleEffect = true;
    m_button->faceEffect = true;
    m_button->setUserData(m_id);
    // Half the button's width is taken off so that its right edge ends BUTTON_RIGHT inside the
    // row; the face scale has to be set before this.
    m_button->setPosition(m_rowWidth / 2 - m_button->width() / 2 - BUTTON_RIGHT, 0);
    m_button->signalOnMouseClick.add(this, &EnergyRow::onButton);
    if (!wheel) {
        m_button->setLabel();
        m_button->setFontSize(CAPTION_FONT_SIZE);
        m_button->setText(std::to_string(priceOf(m_id)));
        m_goldIcon = render->createSprite();
        m_goldIcon->initialize(GOLD_ICON);
        m_goldIcon->setScale(scale * 0.45, scale * 0.45);
        m_goldIcon->setPosition(-m_button->faceWidth() / 2.0 + m_goldIcon->width() / 2.0 + 6, 0);
        m_goldIcon->addToContainer(m_button->faceContainer());
        // Shifts the caption right to make room for the gold icon: an icon 30 wide gives 15 + 2 =
        // 17.
        m_button->setLabelOffsetX(base::truncate(m_goldIcon->width() / 2.0 + 2));
    }
}

void EnergyRow::localize() {
    if (!m_text) return;
    const int height = core::Label::setText(idToText(m_id), base::truncate(m_rowWidth * TEXT_SHARE), *m_text);
    m_text->setPosition(-m_rowWidth / 2 + TEXT_LEFT, -height / 2.0);
}

void EnergyRow::setEnabled(bool p_enabled) {
    // The button is null until _init has built it, and a call before that changes nothing.
    if (m_button != nullptr) m_button->setEnabled(p_enabled);
}

void EnergyRow::_destroy() {
    m_background = nullptr;
    m_icon = nullptr;
    m_goldIcon = nullptr;
    m_text = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
