/*
 * Builds a boost selector from a toggle button with an icon, level cube, padlock and notification
 * dot laid over it, and switches between its looks. Selection and locking are separate:
 * setSelected changes the face, cube and text colour, while disable and enable change the icon's
 * filter and what is visible. Clicks are passed on in the locked state too, with the unlocked flag
 * beside them, so the listener decides what a locked slot does.
 */
#include "gui/screens/doctors_screen/DoctorBoostButton.h"

#include "core/render/CoreScreen.h"
#include "core/render/Filters.h"
#include "core/render/iRenderSystem.h"
#include "gui/FontColor.h"

namespace gui {

DoctorBoostButton::DoctorBoostButton(int p_id, GuiRequirements* p_modules) : QMGuiElement(p_modules), m_id(p_id) {
    core::iRenderSystem* render = p_modules->renderSystem();
    const double art = p_modules->screen()->assetsScale();
    m_button = addButton("boost" + std::to_string(p_id), FACE, m_container.get());
    m_button->setFaceScale(art, art);
    m_button->addFaceSelected(FACE_SELECTED);
    m_button->setFaceSelectedScale(art * SELECTED_FACE_SHARE, art * SELECTED_FACE_SHARE);
    m_button->setToggle(true);
    m_button->scaleEffect = false;
    // The id goes along on the button itself, besides being kept in m_id.
    m_button->setUserData(p_id);
    m_button->signalOnMouseClick.add(this, &DoctorBoostButton::onClick);

    m_boostIcon = render->createSprite();
    m_boostIcon->initialize(std::nullopt);
    m_boostIcon->setPreMultiplied(false);
    m_boostIcon->addToContainer(m_container.get());
    // The pictures laid over the face take no mouse input, so that a click on them is left to the
    // button.
    m_boostIcon->setMouseEnabled(false);

    const double half = m_button->faceWidth() / 2.0;
    m_levelBG = render->createSprite();
    m_levelBG->initialize(LEVEL_BG);
    m_levelBG->setScale(art, art);
    // Offsets are shares of half the face, measured from its centre: a face 100 wide puts the cube
    // at (30, 30), lower right, and the dot at (37.5, -37.5), upper right.
    m_levelBG->setPosition(half * 0.6, half * 0.6);
    m_levelBG->addToContainer(m_container.get());
    m_levelBG->setMouseEnabled(false);
    m_levelLbl = base::makeOwned<core::Label>();
    m_levelLbl->init(0, 0, m_container.get(), "", render);
    m_levelLbl->setFontSize(LEVEL_FONT_SIZE);
    m_levelLbl->hAlignCenter();

    m_lock = render->createSprite();
    m_lock->initialize(LOCK);
    m_lock->setScale(art * LOCK_SCALE, art * LOCK_SCALE);
    m_lock->setPosition(half * 0.55, half * 0.5);
    m_lock->addToContainer(m_container.get());
    m_lock->setMouseEnabled(false);
    m_lock->setVisible(false);

    m_iconNotification = render->createSprite();
    m_iconNotification->initialize(NOTIFICATION);
    m_iconNotification->setScale(art, art);
    m_iconNotification->setPosition(half * 0.75, -half * 0.75);
    m_iconNotification->addToContainer(m_container.get());
    m_iconNotification->setMouseEnabled(false);
    // Needs the cube and label to exist, as it gives them their unselected texture and colour.
    setSelected(false);
}

double DoctorBoostButton::width() const { return m_button != nullptr ? m_button->faceWidth() : 0; }
double DoctorBoostButton::height() const { return m_button != nullptr ? m_button->faceHeight() : 0; }

void DoctorBoostButton::setSelected(bool p_selected) {
    if (m_button == nullptr) return;
    m_button->setSelected(p_selected);
    if (m_levelBG) m_levelBG->setTexture(p_selected ? LEVEL_BG_SELECTED : LEVEL_BG);
    if (m_levelLbl) m_levelLbl->setColor(p_selected ? FontColor::BUTTON_TEXT : FontColor::TEXT_DISABLED2);
}

void DoctorBoostButton::setIcon(const std::string& p_texture) {
    // An empty name keeps the present icon.
    if (!m_boostIcon || p_texture.empty()) return;
    m_boostIcon->setTexture(p_texture);
    const double face = m_button->faceWidth() * ICON_SHARE;
    // Dividing the shown width by the present scale recovers the texture's own width, so repeated
    // calls do not build on each other. For a face of 100 the target is 80; an icon shown 100 wide
    // at scale 0.5 is 200 by nature and gets 80 / 200 = 0.4.
    const double scale = m_boostIcon->width() > 0 ? face / (m_boostIcon->width() / m_boostIcon->scaleX()) : 1;
    m_boostIcon->setScale(scale, scale);
}

void DoctorBoostButton::setLevel(int p_level) {
    if (!m_levelLbl) return;
    m_levelLbl->setText(std::to_string(p_level));
    // Centred anew at each change, because a two-digit level is wider than a one-digit one. This
    // works while the cube is hidden too, so the level may be set on a locked slot.
    m_levelLbl->setPosition(m_levelBG->x() - m_levelLbl->width() / 2.0, m_levelBG->y() - m_levelLbl->height() / 2.0);
}

void DoctorBoostButton::showNotification() {
    if (m_iconNotification) m_iconNotification->setVisible(true);
}
void DoctorBoostButton::hideNotification() {
    if (m_iconNotification) m_iconNotification->setVisible(false);
}

core::FilterPtr DoctorBoostButton::silhouette() {
    return core::colorizeFilter(SILHOUETTE_RED, SILHOUETTE_GREEN, SILHOUETTE_BLUE);
}

// The dot is hidden as well, but showNotification does not look at m_unlocked, so a later call
// would show it on a locked slot.
void DoctorBoostButton::disable() {
    m_unlocked = false;
    m_levelLbl->setVisible(false);
    m_levelBG->setVisible(false);
    m_boostIcon->setFilter(silhouette());
    m_lock->setVisible(true);
    hideNotification();
}

// Undoes disable except for the dot, which stays hidden until showNotification is called.
void DoctorBoostButton::enable() {
    m_unlocked = true;
    m_levelLbl->setVisible(true);
    m_levelBG->setVisible(true);
    m_boostIcon->resetFilter();
    // Full white leaves the icon's own colours as they are.
    m_boostIcon->setColor(1, 1, 1);
    m_lock->setVisible(false);
}

void DoctorBoostButton::_destroy() {
    // The setters test these pointers and do nothing once they are null; disable and enable do not
    // test them, so they must not be called after this.
    m_boostIcon = nullptr;
    m_levelBG = nullptr;
    m_levelLbl = nullptr;
    m_iconNotification = nullptr;
    m_lock = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
