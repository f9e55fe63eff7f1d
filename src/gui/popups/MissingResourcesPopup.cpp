/*
 * Builds a counter panel with two amounts in a blue box and a pay button that carries the gem
 * price, then leaves the outcome to its owner through signals. The owner fills it through
 * setResources, which stores the price that onPay later checks. Each show decides anew whether the
 * popup is locked. Once the pop-in has ended, showCompleted starts the tutorial step at the
 * button, and a successful click stops that step.
 */
#include "gui/popups/MissingResourcesPopup.h"

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressDoctor.h"
#include "game/progress/ProgressDoctors.h"
#include "game/progress/ProgressResources.h"
#include "gui/FontColor.h"
#include "gui/popups/PanelSize.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

namespace {
constexpr int GEMS = 2;
}

void MissingResourcesPopup::_init() {
    core::iRenderSystem* render = initCounterPanel(HEIGHT_FACTOR);
    // On this early return the labels, icons and button stay null, which is why the other methods
    // test them before use.
    if (render == nullptr) return;
    const double scale = artScale();
    const double top = -m_popupHeight / 2.0;

    const double boxWidth = m_popupWidth - 2.0 * PanelSize::FRAME_INSET;
    auto box = base::makeOwned<BlueBox>(m_modules, true, BOX_HEIGHT);
    box->init();
    // Only the width is stretched, to the panel's inside: a panel 302 wide gives 302 - 2 * 20 =
    // 262. The test avoids dividing by a zero width.
    if (box->width() > 0) box->setScale(boxWidth / box->width(), 1);
    box->setPosition(0, top + BOX_TOP);
    box->addToContainer(m_panelContainer.get());
    m_box = addElement(std::move(box));

    // For a panel 362 high, top is -181 and iconY is -181 + 104 + 45 - 8 = -40, so the amounts
    // start at -22.
    const double iconY = top + BOX_TOP + BOX_HEIGHT / 2 - 8;
    auto amount = [&](const char* p_name, double p_x) {
        core::ShadowLabel* label = addLabel(p_name);
        label->setFontSize(AMOUNT_FONT_SIZE);
        label->setTextAlign(core::ShadowLabel::TEXT_ALIGN_CENTER);
        label->setVerticalAlign(core::ShadowLabel::VERTICAL_ALIGN_TOP);
        label->setPosition(p_x, iconY + 18);
        label->addToContainer(m_panelContainer.get());
        return label;
    };
    m_theoryIcon = addPanelSprite(THEORY_ICON, -ICON_GAP / 2 - 10, iconY);
    m_theory = amount("theory", -ICON_GAP / 2 - 10);
    m_experienceIcon = addPanelSprite(EXPERIENCE_ICON, ICON_GAP / 2 + 10, iconY);
    m_experience = amount("experience", ICON_GAP / 2 + 10);

    m_pay = addButton("pay", PAY_FACE, m_panelContainer.get());
    m_pay->setFaceScale(scale, scale);
    m_pay->scaleEffect = true;
    m_pay->setPosition(0, m_popupHeight / 2.0 - BUTTON_BOTTOM);
    m_pay->setLabel();
    m_pay->setFontSize(CAPTION_FONT_SIZE);
    // The caption moves left to leave room for the gem and price at the right end of the face.
    m_pay->setLabelOffsetX(-16);
    m_pay->signalOnMouseClick.add(this, &MissingResourcesPopup::onPay);
    m_gemIcon = render->createSprite();
    m_gemIcon->initialize(GEM_ICON);
    m_gemIcon->setScale(scale * 0.45, scale * 0.45);
    m_gemIcon->setPosition(m_pay->faceWidth() / 2.0 - 34, 0);
    m_gemIcon->addToContainer(m_pay->faceContainer());
    m_price = addLabel("price");
    m_price->setFontSize(0.8);
    m_price->setTextAlign(core::ShadowLabel::TEXT_ALIGN_LEFT);
    m_price->setVerticalAlign(core::ShadowLabel::VERTICAL_ALIGN_MIDDLE);
    m_price->setPosition(m_pay->faceWidth() / 2.0 - 26, 0);
    m_price->addToContainer(m_pay->faceContainer());
    // Comes after the contents so that the close button is added above them.
    placeCloseButton();
    // Needs the icons and labels built above; it hides both amounts until the owner sets real
    // ones.
    setResources(0, 0, 0);
}

void MissingResourcesPopup::setResources(int p_theory, int p_experience, int p_gems) {
    // Both pairs are hidden first, so a popup used again shows no amount left from an earlier
    // call; zero or negative amounts then stay hidden.
    for (core::iSprite* icon : {m_theoryIcon.get(), m_experienceIcon.get()}) {
        if (icon != nullptr) icon->setVisible(false);
    }
    for (core::ShadowLabel* label : {m_theory, m_experience}) {
        if (label != nullptr) label->setVisible(false);
    }
    m_price_gems = p_gems;
    GuiRequirements* bag = modules();
    // Affects the price colour alone. Without progress the price is shown as lacking.
    const bool enough =
        bag != nullptr && bag->progress() != nullptr && bag->progress()->resources().isEnoughResource(GEMS, p_gems);
    if (m_price != nullptr) {
        m_price->setText(std::to_string(p_gems));
        if (enough) {
            m_price->setColor(255, 255, 255);
        } else {
            m_price->setFontColor(FontColor::LACKING.r, FontColor::LACKING.g, FontColor::LACKING.b);
        }
    }
    if (p_experience > 0 && m_experience != nullptr && m_experienceIcon) {
        m_experience->setText(std::to_string(p_experience));
        m_experience->setVisible(true);
        m_experienceIcon->setVisible(true);
    }
    if (p_theory > 0 && m_theory != nullptr && m_theoryIcon) {
        m_theory->setText(std::to_string(p_theory));
        m_theory->setVisible(true);
        m_theoryIcon->setVisible(true);
    }
}

bool MissingResourcesPopup::firstTraining() const {
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->progress() == nullptr) return false;
    const game::ProgressDoctor* doctor = bag->progress()->doctors().getDoctor(LOCK_DOCTOR);
    // An absent doctor counts as level 0 and so still meets the limit. With level 7 completed,
    // doctor level 1 locks the popup and level 2 does not.
    const int level = doctor != nullptr ? doctor->level() : 0;
    return bag->progress()->completed_level() >= LOCK_LEVEL && level <= LOCK_DOCTOR_LEVEL;
}

void MissingResourcesPopup::show(core::iDisplayObject* p_parent) {
    Popup::show(p_parent);
    const bool locked = firstTraining();
    // Set on every show, so a popup locked once can be closed again after the training condition
    // has passed.
    setLocked(locked);
    if (core::Button* close = closeButton()) close->setVisible(!locked);
    if (locked) {
        if (GuiRequirements* bag = modules(); bag != nullptr && bag->tutorial() != nullptr) {
            bag->tutorial()->stopTutorialStep();
        }
    }
}

void MissingResourcesPopup::showCompleted() {
    GuiRequirements* bag = modules();
    // The condition is tested again because this runs a pop-in later than show.
    if (!firstTraining() || m_pay == nullptr || bag == nullptr || bag->tutorial() == nullptr || !m_panelContainer)
        return;
    m_pay->setVisible(true);
    // The stage is the one after the last completed: 7 completed gives 8.
    const int stage = bag->progress() != nullptr ? bag->progress()->completed_level() + 1 : 1;
    // In the popup's parent's units: the panel sits at the popup's centre.
    const double x = screenX(m_pay->x() - m_pay->width() / 2);
    const double y = screenY(m_pay->y() - m_pay->height() / 2);
    bag->tutorial()->showTutorialStep("scene", stage, TUTORIAL_ORDER, TUTORIAL_STEP, x, y);
}

void MissingResourcesPopup::onPay(core::Button*) {
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->progress() == nullptr) return;
    // Checked at the click against the stored price, since the balance may have changed after the
    // price was coloured. The gems are not deducted here; that is left to the listeners.
    if (bag->progress()->resources().isEnoughResource(GEMS, m_price_gems)) {
        if (bag->tutorial() != nullptr) bag->tutorial()->stopTutorialStep(TUTORIAL_STEP);
        signalOnPay.dispatch();
    } else {
        signalOnBuyGems.dispatch();
    }
}

void MissingResourcesPopup::localize() {
    setTitle(core::LocalizationSystem::trans(TITLE), m_popupWidth - TITLE_MARGIN);
    if (m_pay != nullptr) m_pay->setText(core::LocalizationSystem::trans(PAY_TEXT));
}

void MissingResourcesPopup::_destroy() {
    // The icons go before the base tears down what they hang in: the panel for two of them, the
    // pay button's face for the gem.
    m_theoryIcon = nullptr;
    m_experienceIcon = nullptr;
    m_gemIcon = nullptr;
    Popup::_destroy();
}

}  // namespace gui
