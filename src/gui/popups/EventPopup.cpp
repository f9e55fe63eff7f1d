/*
 * Builds an announcement card over a screen-wide dark layer, flies it in and passes close requests
 * on. The constructor only keeps its arguments; init builds the nodes in one container, then
 * shrinks the whole card if the screen is narrow. The fly-in must follow init, since it animates
 * the container and the layer made there. A tap on the layer counts only once the lock has run
 * out, while the done button asks to close at once. Both end in the same signal to the owner.
 */
#include "gui/popups/EventPopup.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Tween.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/tweens/QMActuator.h"
#include "gui/FontColor.h"
#include "gui/components/LightPuppet.h"

namespace gui {

EventPopup::EventPopup(int p_id, core::iGuiModules* p_modules, double p_width, double p_height,
                       std::optional<std::string> p_caption, std::optional<std::string> p_message,
                       std::optional<std::string> p_picture, double p_pictureScale,
                       base::Owned<core::iPuppet> p_extraClip, std::optional<std::string> p_secondPicture)
    : QMGuiElement(p_modules, p_width, p_height),
      m_extraClip(std::move(p_extraClip)),
      m_id(p_id),
      m_captionText(std::move(p_caption)),
      m_messageText(std::move(p_message)),
      m_pictureName(std::move(p_picture)),
      m_pictureScale(p_pictureScale),
      m_secondPictureName(std::move(p_secondPicture)) {}

// Stretches a picture taken as 60 units wide to a tenth more than the screen: an app width of 600
// at GUI scale 1 gives 600 / 60 * 1.1 = 11, so 660 units. The screen must exist; init returns
// early without one, and the fly-in stops when no layer was made.
double EventPopup::darkScaleX() const {
    const core::CoreScreen* screen = m_modules->screen();
    return screen->appWidth() * screen->guiScale() / DARK_LAYER_SIZE * DARK_LAYER_OVERSIZE;
}

double EventPopup::darkScaleY() const {
    const core::CoreScreen* screen = m_modules->screen();
    return screen->appHeight() * screen->guiScale() / DARK_LAYER_SIZE * DARK_LAYER_OVERSIZE;
}

void EventPopup::_init() {
    QMGuiElement::_init();
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr || m_modules->screen() == nullptr) return;
    const double artScale = m_modules->screen()->assetsScale();

    m_black = render->createSprite();
    m_black->initialize(m_darkLayerPicture);
    m_black->setScale(darkScaleX(), darkScaleY());
    m_black->setAlpha(DARK_LAYER_ALPHA);
    // The layer has to take mouse input: a card without a message has no done button, so this tap
    // is its only way to ask to close.
    m_black->setMouseEnabled(true);
    if (core::MouseSignal* click = m_black->signalOnMouseClick()) click->add(this, &EventPopup::onDarkLayerClick);
    m_black->addToContainer(m_container.get(), 0);

    m_light = render->createPuppet();
    LightPuppet::SOURCE.build(*m_light, LightPuppet::SOURCE.loadedPage(), LIGHT, true, true, LIGHT_SCALE);
    m_light->addToContainer(m_container.get());

    // Added before the main picture, so that one lies over it where they overlap.
    if (m_secondPictureName) {
        m_secondPicture = render->createSprite();
        m_secondPicture->initialize(*m_secondPictureName);
        m_secondPicture->setScale(artScale, artScale);
        m_secondPicture->setPosition(SECOND_PICTURE_X, 0);
        m_secondPicture->addToContainer(m_container.get());
    }
    if (m_pictureName) {
        m_picture = render->createSprite();
        m_picture->initialize(*m_pictureName);
        m_picture->setScale(artScale * m_pictureScale, artScale * m_pictureScale);
        m_picture->addToContainer(m_container.get());
    }
    if (m_extraClip) m_extraClip->addToContainer(m_container.get());

    m_title = base::makeOwned<core::Label>();
    m_title->init(0, 0, m_container.get(), "", render);

    if (m_messageText) {
        auto box = base::makeOwned<BlueBox>(m_modules, false, BOX_HEIGHT);
        box->init();
        // The box's y is its top edge. A card height of 500 gives 250 - 125 - 10 = 115, which
        // leaves 10 units below the box.
        box->setPosition(0, base::truncate(m_height / 2 - BOX_HEIGHT - BOX_BOTTOM));
        box->addToContainer(m_container.get());
        m_boxWidth = box->width();
        m_box = addElement(std::move(box));

        m_btnDone = addButton("done", DONE_FACE);
        m_btnDone->setFaceScale(artScale, artScale);
        m_btnDone->setSoundEnabled(false);
        m_btnDone->setPosition(m_boxWidth / 2 - DONE_INSET, m_height / 2 - DONE_INSET);
        m_doneIcon = render->createSprite();
        m_doneIcon->initialize(std::string(DONE_ICON));
        m_doneIcon->setScale(artScale, artScale);
        m_doneIcon->addToContainer(m_btnDone->faceContainer());
        m_btnDone->signalOnMouseClick.add(this, &EventPopup::onDoneClick);
    }
    if (m_captionText) {
        m_caption = base::makeOwned<core::Label>();
        m_caption->init(0, 0, m_container.get(), "", render);
        m_caption->setFontSize(CAPTION_FONT_SIZE);
        m_caption->setColor(FontColor::TEXT);
        const int height = core::Label::setText(*m_captionText, CAPTION_WRAP, *m_caption);
        // On a 16:9 screen the message box reaches above the caption's place:
        // the caption then sits just above the box.
        double middle = CAPTION_Y;
        // For a box at y 115 and a caption 40 high the middle is min(160, 115 - 6 - 20) = 89, so
        // the text spans 69 to 109 and ends 6 above the box. A box at y 215 gives 189, and the
        // caption stays at 160.
        if (m_box != nullptr) middle = std::min(middle, m_box->y() - CAPTION_BOX_GAP - height / 2.0);
        m_caption->setPosition(-CAPTION_WRAP / 2.0, middle - height / 2.0);
    }
    if (m_messageText && m_box != nullptr) {
        m_message = base::makeOwned<core::Label>();
        m_message->init(0, 0, m_container.get(), "", render);
        m_message->setFontSize(MESSAGE_FONT_SIZE);
        m_message->setColor(FontColor::TEXT);
        const int height = core::Label::setText(*m_messageText, MESSAGE_WRAP, *m_message);
        const double boxMiddle = m_box->y() + m_box->height() / 2;
        m_message->setPosition(MESSAGE_SHIFT_X - MESSAGE_WRAP / 2.0, boxMiddle - MESSAGE_RAISE - height / 2.0);
    }
    // A screen narrower than the card takes it smaller, a margin each side;
    // the dark layer still covers the whole screen.
    const double cardWidth = std::max(m_boxWidth, static_cast<double>(CAPTION_WRAP));
    const double screenWidth = m_modules->screen()->appWidth() * m_modules->screen()->guiScale();
    // Without a box the card width is the caption's 220. A box 300 wide on a screen 252 wide gives
    // (252 - 12) / 300 = 0.8; the cap at 1 keeps the card from growing on wide screens.
    m_fit = std::min(1.0, (screenWidth - 2 * NARROW_MARGIN) / cardWidth);
    setScale(m_fit, m_fit);
    // The layer hangs in the container just scaled, so its own scale is divided by the fit to
    // cancel that out.
    m_black->setScale(darkScaleX() / m_fit, darkScaleY() / m_fit);
}

void EventPopup::fly() {
    if (!m_container || !m_black) return;
    setScale(FLY_SCALE * m_fit, FLY_SCALE * m_fit);
    // The layer still covers the screen while the card is small.
    m_black->setScale(darkScaleX() / (FLY_SCALE * m_fit), darkScaleY() / (FLY_SCALE * m_fit));
    m_lock = true;
    core::iDisplayObject* card = m_container.get();
    core::QMActuator::create(card, FLY_SECONDS,
                             {base::prop(&core::iDisplayObject::scaleX, &core::iDisplayObject::setScaleX, m_fit),
                              base::prop(&core::iDisplayObject::scaleY, &core::iDisplayObject::setScaleY, m_fit)});
    core::iDisplayObject* layer = m_black.get();
    // The layer shrinks while the card grows, over the same time. With both halfway, the card is
    // at 0.675 of its fit and the layer at about 1.93 times its final scale; the product, 1.3, is
    // above 1, so the screen stays covered.
    core::QMActuator::create(
        layer, FLY_SECONDS,
        {base::prop(&core::iDisplayObject::scaleX, &core::iDisplayObject::setScaleX, darkScaleX() / m_fit),
         base::prop(&core::iDisplayObject::scaleY, &core::iDisplayObject::setScaleY, darkScaleY() / m_fit)});
    // The lock outlasts the 0.2 second flight, so the layer refuses taps for another 0.3 seconds
    // after the card has landed.
    if (base::Tween* wait = base::TweenClock::shared().timer(LOCK_SECONDS).live()) {
        wait->onComplete(this, &EventPopup::onFlyEnd);
    }
}

void EventPopup::onFlyEnd() { m_lock = false; }

void EventPopup::onBtnClose() { signalOnClose.dispatch(this); }

void EventPopup::onDarkLayerClick() {
    if (!m_lock) onBtnClose();
}

void EventPopup::_destroy() {
    m_light = nullptr;
    m_extraClip = nullptr;
    m_title = nullptr;
    m_caption = nullptr;
    m_message = nullptr;
    m_picture = nullptr;
    m_secondPicture = nullptr;
    m_black = nullptr;
    // The icon hangs in the done button's face container, so it is released before the button goes
    // with the children.
    m_doneIcon = nullptr;
    // The box and the done button are children, with nodes under the container.
    destroyChildren();
    QMGuiElement::_destroy();
}

}  // namespace gui
