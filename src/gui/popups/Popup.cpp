/*
 * Builds the backdrop, panel, title and close button in _init, using whatever size and texture
 * names a subclass has set by then. Each show restarts the pop-in tween, whose end calls
 * showCompleted. The panel's layout is in its own units around its centre, and one fit scale
 * carries it to the screen, so positions passed outside go through screenX and screenY. Close
 * requests from the button and the backdrop meet in onBtnClose, which only dispatches the signal.
 */
#include "gui/popups/Popup.h"

#include <algorithm>

#include "base/Numbers.h"
#include "core/SoundsSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/tweens/QMActuator.h"
#include "gui/FontColor.h"
#include "gui/popups/ButtonCaption.h"
#include "gui/popups/PanelSize.h"

namespace gui {

Popup::Popup(core::iGuiModules* p_modules, const std::string& p_name) : GuiScreen(p_modules, p_name) {}

void Popup::_init() {
    GuiScreen::_init();
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    const core::CoreScreen* metrics = m_modules != nullptr ? m_modules->screen() : nullptr;
    // Without a renderer nothing below is built, so later methods test the panel, title or
    // backdrop before using them.
    if (render == nullptr) return;

    m_panelContainer = render->createContainer();
    m_behindPanelContainer = render->createContainer();

    // The backdrop takes every tap that misses the panel, so nothing under the
    // popup can be reached.
    m_black = render->createSprite();
    m_black->initialize(BACKDROP);
    // Scale 1 first, so that width and height give the picture's natural size for the division.
    m_black->setScale(1, 1);
    if (m_black->width() > 0 && m_black->height() > 0) {
        m_black->setScale(m_width * BACKDROP_OVERSIZE / m_black->width(),
                          m_height * BACKDROP_OVERSIZE / m_black->height());
    }
    m_black->setPosition(m_width / 2, m_height / 2);
    m_black->setAlpha(BACKDROP_ALPHA);
    m_black->setMouseEnabled(true);
    if (core::MouseSignal* click = m_black->signalOnMouseClick()) click->add(this, &Popup::onBackdropClick);
    // Index 0 puts the backdrop at the bottom of the content; the two containers are then added
    // above it, the panel last.
    m_black->addToContainer(m_contentContainer.get(), 0);
    m_contentContainer->add(m_behindPanelContainer.get());
    m_contentContainer->add(m_panelContainer.get());

    const double guiScale = metrics != nullptr ? metrics->guiScale() : 1;
    const int appHeight = metrics != nullptr ? metrics->appHeight() : 0;
    // Zero stands for the default size. With an appHeight of 566 and a guiScale of 1 the height is
    // 536 and the width 536 / 1.77, cut to 302.
    if (m_popupHeight == 0) m_popupHeight = base::truncate((appHeight - PANEL_MARGIN) * guiScale);
    if (m_popupWidth == 0) m_popupWidth = base::truncate(m_popupHeight / PANEL_RATIO);
    // The panel keeps its layout in its own units; on a screen narrower than
    // 9:16 (the interface is always about 566 units high) it is drawn smaller.
    if (m_popupWidth > 0) m_fitScale = std::min(1.0, (m_width - 2 * m_fitMargin) / m_popupWidth);
    for (core::iDisplayObject* layer : {m_panelContainer.get(), m_behindPanelContainer.get()}) {
        layer->setPosition(base::truncate(m_width / 2), base::truncate(m_height / 2));
        layer->setScaleX(m_fitScale);
        layer->setScaleY(m_fitScale);
    }

    if (!m_fullBackground.empty()) {
        m_fullBackgroundSprite = render->createSprite();
        m_fullBackgroundSprite->initialize(m_fullBackground);
        if (m_fullBackgroundSprite->width() > 0 && m_fullBackgroundSprite->height() > 0) {
            m_fullBackgroundSprite->setScale(static_cast<double>(m_popupWidth) / m_fullBackgroundSprite->width(),
                                             static_cast<double>(m_popupHeight) / m_fullBackgroundSprite->height());
        }
        m_fullBackgroundSprite->setMouseEnabled(true);
        m_fullBackgroundSprite->addToContainer(m_panelContainer.get());
        if (m_background) m_background->setVisible(false);
    }

    auto piece = [&](const std::string& p_texture) {
        base::Owned<core::iSprite> sprite = render->createSprite();
        sprite->initialize(p_texture);
        // The pieces take the mouse themselves, so that a tap on the panel does not fall through
        // to the backdrop and ask to close.
        sprite->setMouseEnabled(true);
        return sprite;
    };
    m_bgTop = piece(m_bgTopName);
    m_bgCenter = piece(m_bgCenterName);
    m_bgBottom = piece(m_bgBottomName);
    // The ends are scaled by width on both axes, which keeps the shape of their corners.
    for (core::iSprite* end : {m_bgTop.get(), m_bgBottom.get()}) {
        if (end->width() > 0)
            end->setScale(m_popupWidth / static_cast<double>(end->width()),
                          m_popupWidth / static_cast<double>(end->width()));
    }
    // The centre goes in first so that the two ends cover its upper and lower edges.
    m_bgCenter->addToContainer(m_panelContainer.get());
    m_bgTop->addToContainer(m_panelContainer.get());
    m_bgBottom->addToContainer(m_panelContainer.get());

    m_offsetY = -m_popupHeight / 2;
    m_offsetX = -m_popupWidth / 2;

    // The shadow is created before the title and so lies under it.
    m_titleShadow = base::makeOwned<core::Label>();
    m_titleShadow->init(0, 0, m_panelContainer.get(), "", render);
    m_titleShadow->setColor(FontColor::H1_SHADOW);
    m_titleShadow->setFontSize(TITLE_FONT_SIZE);
    m_title = base::makeOwned<core::Label>();
    m_title->init(0, 0, m_panelContainer.get(), "", render);
    m_title->setColor(FontColor::H1);
    m_title->setFontSize(TITLE_FONT_SIZE);

    m_closeButton = addButton("close", CLOSE_FACE, m_panelContainer.get());
    const double scale = metrics != nullptr ? metrics->assetsScale() : 1;
    m_closeButton->setFaceScale(scale, scale);
    // The button's own sound is off because hide plays the closing sound.
    m_closeButton->setSoundEnabled(false);
    m_closeButton->signalOnMouseClick.add(this, &Popup::onBtnClose);

    // Comes last, as it reads the scaled heights of the ends and places the close button.
    initBackgroundHeight();
}

void Popup::initBackgroundHeight() {
    if (!m_bgCenter || !m_bgTop || !m_bgBottom) return;
    // Undoes the stretch of an earlier call, so that the natural size is measured each time.
    m_bgCenter->setScale(1, 1);
    const double centreWidth = m_bgCenter->width(), centreHeight = m_bgCenter->height();
    const double topHeight = m_bgTop->height(), bottomHeight = m_bgBottom->height();
    if (centreWidth > 0 && centreHeight > 0) {
        // With a height of 536 and both ends 60 high, the centre becomes 10 + 536 - 120 = 426 high
        // and reaches 5 units under each end, hiding the seams.
        m_bgCenter->setScale(m_popupWidth / centreWidth,
                             (CENTRE_OVERLAP + m_popupHeight - 2 * topHeight) / centreHeight);
    }
    m_bgCenter->setPosition(0, 0);
    m_bgTop->setPosition(0, -m_popupHeight / 2.0 + topHeight / 2);
    m_bgBottom->setPosition(0, m_popupHeight / 2.0 - bottomHeight / 2);
    if (m_closeButton != nullptr) {
        m_closeButton->setPosition(m_popupWidth / 2.0 - CLOSE_RIGHT,
                                   m_popupHeight / 2.0 - m_closeButton->height() / 2 - CLOSE_BOTTOM);
    }
    // setTitle reads this offset, so a title already placed moves to a new top edge only when it
    // is set again.
    m_offsetY = -m_popupHeight / 2;
}

void Popup::setPanelProportion(double p_heightOfWidth) {
    // Nonzero sizes set here keep _init from choosing the defaults. A width of 302 with factor 1.2
    // gives a height of 362.
    m_popupWidth = PanelSize::width(m_modules != nullptr ? m_modules->screen() : nullptr);
    m_popupHeight = PanelSize::height(m_popupWidth, p_heightOfWidth);
}

core::iRenderSystem* Popup::initCounterPanel(double p_heightOfWidth) {
    m_showGems = true;
    setPanelProportion(p_heightOfWidth);
    // Named explicitly to run the base version: a subclass calls this from its own _init, and a
    // virtual call would come back there without end.
    Popup::_init();
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    return m_panelContainer ? render : nullptr;
}

double Popup::artScale() const {
    const core::CoreScreen* metrics = m_modules != nullptr ? m_modules->screen() : nullptr;
    return metrics != nullptr ? metrics->assetsScale() : 1;
}

base::Owned<core::iSprite> Popup::addPanelSprite(const std::string& p_texture, double p_x, double p_y, double p_scale) {
    // Uses the modules and renderer unchecked, so call it only once the panel has been built. The
    // caller owns the sprite and must keep it for as long as it should show.
    base::Owned<core::iSprite> sprite = m_modules->renderSystem()->createSprite();
    sprite->initialize(p_texture);
    const double scale = artScale() * p_scale;
    sprite->setScale(scale, scale);
    sprite->setPosition(p_x, p_y);
    sprite->addToContainer(m_panelContainer.get());
    return sprite;
}

void Popup::placeCloseButton(double p_inset) {
    if (m_closeButton == nullptr || !m_panelContainer) return;
    // Replaces the lower right position from initBackgroundHeight, so a later call of that method
    // moves the button back. A panel of 302 by 362 gives (129, -159).
    m_closeButton->setPosition(m_popupWidth / 2.0 - p_inset, -m_popupHeight / 2.0 + p_inset);
    m_closeButton->addToContainer(m_panelContainer.get());
}

double Popup::screenX(double p_panelX) const {
    // Uses the fit scale and not the panel's current scale, so during the pop-in the result is
    // already the point's resting place.
    return (m_panelContainer ? m_panelContainer->x() : base::truncate(m_width / 2)) + p_panelX * m_fitScale;
}

double Popup::screenY(double p_panelY) const {
    return (m_panelContainer ? m_panelContainer->y() : base::truncate(m_height / 2)) + p_panelY * m_fitScale;
}

void Popup::clipToPanelBand(core::iDisplayObject& p_layer, double p_panelTop, double p_height) const {
    const core::CoreScreen* metrics = m_modules != nullptr ? m_modules->screen() : nullptr;
    if (metrics == nullptr) return;
    const double toDevice = metrics->transformScale();
    // The band is worked out once from the present layout; after a change of size or position it
    // must be set again. With a transformScale of 2 and a fit scale of 1, a band 200 high is
    // masked 400 high.
    p_layer.maskRect(0, base::truncate(screenY(p_panelTop) * toDevice), base::truncate(m_width * toDevice),
                     base::truncate(p_height * m_fitScale * toDevice));
}

void Popup::_destroy() {
    m_bgTop = nullptr;
    m_bgCenter = nullptr;
    m_bgBottom = nullptr;
    m_fullBackgroundSprite = nullptr;
    m_black = nullptr;
    // The tween writes to the panel container, so it is stopped before the container is released.
    if (base::Tween* popIn = m_popIn.live()) popIn->stop();
    m_titleShadow = nullptr;
    m_title = nullptr;
    // The close and counter buttons hang in the panel and the content.
    destroyChildren();
    m_panelContainer = nullptr;
    m_behindPanelContainer = nullptr;
    GuiScreen::_destroy();
}

void Popup::setTitle(const std::string& p_text, int p_wrapWidth) {
    if (!m_title || !m_titleShadow) return;
    core::Label::setText(p_text, p_wrapWidth, *m_titleShadow);
    core::Label::setText(p_text, p_wrapWidth, *m_title);
    // Read after the text is set, since the width depends on it. The shadow uses the same x, so it
    // is offset downwards only.
    const double x = -m_title->width() / 2.0;
    m_title->setPosition(x, m_offsetY + TITLE_TOP);
    m_titleShadow->setPosition(x, m_offsetY + TITLE_TOP + TITLE_SHADOW_DROP);
}

void Popup::setOneLineTitle(const std::string& p_text, int p_wrapWidth) {
    if (!m_title || !m_titleShadow) return;
    double size = TITLE_FONT_SIZE;
    // Starts from the usual size again, so a long title set earlier does not leave a later short
    // one small.
    m_title->setFontSize(size);
    m_titleShadow->setFontSize(size);
    // A short sample measures the height of one line. If that is 30, the limit is 45, and a title
    // of two lines at 60 is made smaller.
    setTitle("Ag", p_wrapWidth);
    const double oneLine = m_title->height();
    setTitle(p_text, p_wrapWidth);
    // More than one line stands taller than half a line more than one.
    while (m_title->height() > oneLine * 1.5 &&
           size - ButtonCaption::STEP >= TITLE_FONT_SIZE * ButtonCaption::SMALLEST_OF_USUAL) {
        size -= ButtonCaption::STEP;
        m_title->setFontSize(size);
        m_titleShadow->setFontSize(size);
        setTitle(p_text, p_wrapWidth);
    }
}

void Popup::show(core::iDisplayObject* p_parent) {
    GuiScreen::show(p_parent);
    if (m_modules != nullptr && m_modules->soundSystem() != nullptr) {
        m_modules->soundSystem()->playFx(POP_UP_SOUND, 1);
    }
    if (!m_panelContainer) return;
    // The panel starts at 0.7 of its fit scale and ends at the fit scale itself: with 0.92 it
    // grows from 0.644 to 0.92.
    m_panelContainer->setScaleX(POP_IN_SCALE * m_fitScale);
    m_panelContainer->setScaleY(POP_IN_SCALE * m_fitScale);
    base::Ref<core::QMActuator> popIn = core::QMActuator::create(
        m_panelContainer.get(), POP_IN_SECONDS,
        {base::prop(&core::iDisplayObject::scaleX, &core::iDisplayObject::setScaleX, m_fitScale),
         base::prop(&core::iDisplayObject::scaleY, &core::iDisplayObject::setScaleY, m_fitScale)});
    if (core::QMActuator* tween = popIn.live()) {
        tween->ease(base::ease::elasticOut).onComplete(this, &Popup::onPopInEnd);
        // Kept so that _destroy can stop a pop-in that is still running.
        m_popIn = base::Ref<base::Tween>(tween);
    }
}

void Popup::onPopInEnd() { showCompleted(); }

void Popup::hide(bool p_withFade) {
    if (m_closeSound && m_modules != nullptr && m_modules->soundSystem() != nullptr) {
        m_modules->soundSystem()->playFx(POP_OUT_SOUND, 1);
    }
    GuiScreen::hide(p_withFade);
}

void Popup::onBtnClose(core::Button*) { signalOnClose.dispatch(this); }

void Popup::coverBackdrop(const char* p_texture, double p_margin) {
    if (!m_black) return;
    m_black->setTexture(p_texture);
    m_black->setScale(1, 1);
    if (m_black->width() > 0 && m_black->height() > 0) {
        // Rounding must leave no seam of the screen below at the top or bottom edge.
        const double scale =
            std::max((m_width + p_margin) / m_black->width(), (m_height + p_margin + COVER_BLEED) / m_black->height());
        m_black->setScale(scale, scale);
    }
    m_black->setAlpha(1);
}

void Popup::onBackdropClick() {
    // Goes through the virtual onBtnClose, so a subclass that overrides it answers backdrop taps
    // as well; the button it receives is then null.
    if (m_backgroundClickEnabled && !m_locked) onBtnClose(nullptr);
}

}  // namespace gui
