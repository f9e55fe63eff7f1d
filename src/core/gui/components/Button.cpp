/*
 * Builds a button from sprites in two face containers and turns their pointer signals into clicks.
 * initButton must come first, since it makes the containers that the faces, the clip and the
 * caption hang in. A press records its position and grows the button; a release shrinks it, and if
 * it is near enough to the press it flips the toggle, dispatches the click and plays the sound.
 * The rest scales kept by setFaceScale and setScale are what growing and shrinking start from.
 */
#include "core/gui/components/Button.h"

#include <cmath>

#include "base/Numbers.h"
#include "core/SoundsSystem.h"
#include "core/gui/components/ShadowLabel.h"
#include "core/render/CoreScreen.h"
#include "core/render/Filters.h"
#include "core/render/iRenderSystem.h"

namespace core {

Button::Button(iGuiModules* p_modules) : GuiElement(p_modules) {}

void Button::initButton(iDisplayObject* p_parentContainer, const std::string& p_textureId,
                        iRenderSystem* p_renderSystem, SoundsSystem* p_soundSystem) {
    init();
    m_soundEnabled = true;
    scaleEffect = true;
    faceEffect = true;
    m_labelOffsetX = 0;
    m_labelOffsetY = DEFAULT_LABEL_OFFSET_Y;
    m_renderSystem = p_renderSystem;
    m_soundSystem = p_soundSystem;
    // With no render system nothing is built and m_enabled is not set, so a fresh button stays
    // without a face and answers no press.
    if (m_renderSystem == nullptr) return;

    replaceContainer(m_renderSystem->createContainer());
    if (p_parentContainer != nullptr) p_parentContainer->add(m_container.get());
    m_faceContainer = m_renderSystem->createContainer();
    m_container->add(m_faceContainer.get());
    m_faceSelectedContainer = m_renderSystem->createContainer();
    m_faceSelectedContainer->setVisible(false);
    m_container->add(m_faceSelectedContainer.get());

    m_face = m_renderSystem->createSprite();
    m_face->initialize(p_textureId);
    subscribe(*m_face, true);
    m_face->addToContainer(m_faceContainer.get());
    setFaceScale(1, 1);
    m_enabled = true;
}

// Works from the inside out: listeners go first, then children and caption, then the sprites, and
// only then the containers that hold them. The base class is torn down last.
void Button::_destroy() {
    signalOnMouseClick.removeAll();
    // Child elements (a label or a sign on the face) hang in the containers
    // below, so they go before them.
    destroyChildren();
    m_caption = nullptr;
    m_face = nullptr;
    // live() gives null when there is no clip left to destroy, as when its maker has already done
    // so.
    if (iPuppet* clip = m_animation.live()) clip->destroy();
    m_animation.reset();
    m_faceSelected = nullptr;
    m_faceContainer = nullptr;
    m_faceSelectedContainer = nullptr;
    m_container = nullptr;
    m_soundSystem = nullptr;
    m_renderSystem = nullptr;
    GuiElement::_destroy();
}

// A sprite may lack any of these signals, so each is checked before use. The selected face is
// subscribed without the out signal, so onFaceOut does not run for it.
void Button::subscribe(iSprite& p_face, bool p_withOut) {
    p_face.setMouseEnabled(true);
    if (MouseSignal* down = p_face.signalOnMouseDown()) down->add(this, &Button::onFaceDown);
    if (MouseSignal* up = p_face.signalOnMouseUp()) up->add(this, &Button::onFaceUp);
    if (p_withOut) {
        if (MouseSignal* out = p_face.signalOnMouseOut()) out->add(this, &Button::onFaceOut);
    }
}

// --- faces ---

void Button::addCustomFace(base::Owned<iSprite> p_sprite) {
    // The button takes ownership and lets go of its former face. A null sprite leaves it without a
    // face, keeping the size it had.
    m_face = std::move(p_sprite);
    if (!m_face) return;
    subscribe(*m_face, true);
    m_face->addToContainer(m_faceContainer.get());
    // Resets the rest scale of both faces to 1 and takes the button's size from the new sprite.
    setFaceScale(1, 1);
}

void Button::addFaceSelected(const std::string& p_textureId) {
    if (m_renderSystem == nullptr) return;
    m_faceSelected = m_renderSystem->createSprite();
    m_faceSelected->initialize(p_textureId);
    subscribe(*m_faceSelected, false);
    m_faceSelected->addToContainer(m_faceSelectedContainer.get());
    // Starts at the rest scale of the normal face, so that swapping the two does not change the
    // scale.
    m_faceSelected->setScale(m_basicScaleX, m_basicScaleY);
}

void Button::setFaceScale(double p_x, double p_y) {
    m_basicScaleX = p_x;
    m_basicScaleY = p_y;
    if (m_face) m_face->setScale(p_x, p_y);
    if (m_faceSelected) m_faceSelected->setScale(p_x, p_y);
    // Overwrites any size given by setSize, so a custom size has to be set after the scale.
    // Without a face both sides become 0.
    m_width = faceWidth();
    m_height = faceHeight();
}

void Button::setFaceSelectedScale(double p_x, double p_y) {
    if (m_faceSelected) m_faceSelected->setScale(p_x, p_y);
}

void Button::setFaceTexture(const std::string& p_textureId) {
    if (m_face) m_face->setTexture(p_textureId);
}

void Button::setFaceSelectedTexture(const std::string& p_textureId) {
    if (m_faceSelected) m_faceSelected->setTexture(p_textureId);
}

// --- size and scale ---

void Button::setSize(double p_width, double p_height) {
    m_width = p_width;
    m_height = p_height;
}

void Button::setScale(double p_x, double p_y) {
    GuiElement::setScale(p_x, p_y);
    m_basicContainerScaleX = p_x;
    m_basicContainerScaleY = p_y;
}

// --- caption ---

void Button::setLabel(const std::string& p_text, const std::string&, double p_size) {
    if (m_caption) return;
    m_caption = base::makeOwned<ShadowLabel>(m_modules, p_text);
    m_caption->init();
    m_caption->setFontSize(p_size);
    m_caption->setShadowColor(0, 0, 0, CAPTION_SHADOW_ALPHA);
    // The width is taken once, here: a button 120 wide gives a caption 100 wide, and a later
    // change of size does not reach it. Set the face scale or size before the label.
    m_caption->setWidth(m_width - CAPTION_MARGIN);
    add(m_caption->container());
    if (p_size != 0) m_caption->setSize(p_size);
    placeCaption();
}

void Button::setText(const std::string& p_text) {
    // Text given before setLabel is dropped, not kept for later.
    if (!m_caption) return;
    m_caption->setText(p_text);
    placeCaption();
}

void Button::setLabelSize(double p_value) {
    if (!m_caption) return;
    m_caption->setSize(p_value);
    placeCaption();
}

double Button::fontSize() const { return m_caption ? m_caption->fontSize() : 0; }

void Button::setFontColor(double p_red, double p_green, double p_blue) {
    if (m_caption) m_caption->setFontColor(p_red, p_green, p_blue);
}

void Button::setLabelOffsetX(int p_x) {
    m_labelOffsetX = p_x;
    placeCaption();
}

void Button::setLabelOffsetY(int p_y) {
    m_labelOffsetY = p_y;
    placeCaption();
}

int Button::labelX() const { return m_caption ? base::truncate(m_caption->x()) : 0; }
int Button::labelY() const { return m_caption ? base::truncate(m_caption->y()) : 0; }

void Button::placeCaption() {
    // Offsets set before the caption exists are kept in the members and take effect when setLabel
    // calls this.
    if (m_caption) m_caption->setPosition(m_labelOffsetX, m_labelOffsetY);
}

// --- state ---

void Button::setEnabled(bool p_enabled) {
    m_enabled = p_enabled;
    // The flag above changes in any case; without the face effect the button is disabled but looks
    // the same.
    if (!faceEffect || !m_face) return;
    if (p_enabled) {
        m_face->resetFilter();
    } else {
        m_face->setFilter(core::desaturateFilter());
    }
}

void Button::setSelected(bool p_selected) {
    m_selected = p_selected;
    // The flag flips even without a selected face, so a toggle button can work with one picture.
    // With one, exactly one of the two containers is shown.
    if (!m_faceSelected) return;
    if (m_faceSelectedContainer) m_faceSelectedContainer->setVisible(p_selected);
    if (m_faceContainer) m_faceContainer->setVisible(!p_selected);
}

void Button::setAnimation(iPuppet* p_clip) {
    m_animation = p_clip;
    // Index 0 puts the clip below the face containers that are already there; without a container
    // the clip is only remembered.
    if (p_clip != nullptr && m_container) m_container->add(p_clip, 0);
}

void Button::mouseEnabled(bool p_enabled) {
    if (m_face) m_face->setMouseEnabled(p_enabled);
    if (m_faceSelected) m_faceSelected->setMouseEnabled(p_enabled);
    GuiElement::mouseEnabled(p_enabled);
}

// --- pointer ---

double Button::slop() const {
    const CoreScreen* screen = m_modules != nullptr ? m_modules->screen() : nullptr;
    // Without a screen the slop is 5 pixels; at 144 dpi it is 5 * (144 / 72) = 10.
    const double dpi = screen != nullptr ? screen->dpi() : POINTS_PER_INCH;
    return SLOP_POINTS * (dpi / POINTS_PER_INCH);
}

// Scales from the rest values, not the current ones, so repeated presses do not add up: a rest
// scale of 2 gives 2.2 each time.
void Button::grow() {
    const double s = PRESS_SCALE;
    if (m_face) m_face->setScale(m_basicScaleX * s, m_basicScaleY * s);
    if (m_faceSelected) m_faceSelected->setScale(m_basicScaleX * s, m_basicScaleY * s);
    if (iPuppet* clip = m_animation.live()) clip->setScale(clip->basicScaleX() * s, clip->basicScaleY() * s);
    // Calls the base method because Button::setScale would store the grown scale as the new rest
    // scale.
    if (m_scaleContainer) GuiElement::setScale(m_basicContainerScaleX * s, m_basicContainerScaleY * s);
}

void Button::shrink(bool p_faces, bool p_clip, bool p_container) {
    if (p_faces) {
        if (m_face) m_face->setScale(m_basicScaleX, m_basicScaleY);
        if (m_faceSelected) m_faceSelected->setScale(m_basicScaleX, m_basicScaleY);
    }
    iPuppet* clip = m_animation.live();
    if (p_clip && clip != nullptr) clip->setScale(clip->basicScaleX(), clip->basicScaleY());
    if (p_container) GuiElement::setScale(m_basicContainerScaleX, m_basicContainerScaleY);
}

void Button::onFaceDown(const MouseEvent& p_event) {
    // Recorded even while disabled, so a button enabled between press and release can still be
    // clicked.
    m_mouseDownX = p_event.x;
    m_mouseDownY = p_event.y;
    if (m_enabled && scaleEffect) grow();
}

void Button::onFaceOut() {
    if (m_enabled && scaleEffect) shrink(true, true, m_scaleContainer);
}

void Button::onFaceUp(const MouseEvent& p_event) {
    if (!m_enabled) return;
    // Done before the distance test, so a release that is no click also ends the press effect.
    shrink(scaleEffect, true, m_scaleContainer);
    if (!m_mouseDownX || !m_mouseDownY) return;
    const double limit = slop();
    // Each axis is tested alone and the limit itself is outside: with a limit of 10, a press at x
    // 100 clicks when released at 109 but not at 110.
    if (std::abs(p_event.x - *m_mouseDownX) >= limit || std::abs(p_event.y - *m_mouseDownY) >= limit) return;
    // Flipped before the dispatch, so listeners read the new state from selected().
    if (m_toggle) setSelected(!m_selected);
    // A listener may close the screen and destroy this button; the sound still
    // belongs to the tap.
    SoundsSystem* sounds = m_soundEnabled ? m_soundSystem : nullptr;
    signalOnMouseClick.dispatch(this);
    if (sounds != nullptr) sounds->playFx(CLICK_SOUND, 1);
}

}  // namespace core
