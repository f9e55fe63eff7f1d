/*
 * Builds a map button on top of the base button by adding an invisible touch sprite, an endless
 * colour pulse on the selected face and a framed picture above the face. initButton has to run
 * first, because it stores the render system and creates the touch sprite that the later calls
 * rely on. The pulse and the picture are held through weak references that are checked before use,
 * while the sprites and containers made here are owned and released in _destroy.
 */
#include "gui/screens/LevelButton.h"

#include "core/friends/AvatarSprite.h"
#include "core/gui/components/ShadowLabel.h"
#include "core/render/CoreScreen.h"
#include "core/render/HitArea.h"
#include "core/render/iRenderSystem.h"

namespace gui {

namespace {
// Yields null both for a null picture and for one that is not an AvatarSprite, so callers need a
// single check.
core::iSprite* spriteOf(core::iAvatarSprite* p_picture) {
    auto* avatar = dynamic_cast<core::AvatarSprite*>(p_picture);
    return avatar != nullptr ? avatar->sprite() : nullptr;
}
}  // namespace

LevelButton::LevelButton(core::iGuiModules* p_modules) : Button(p_modules) {}

void LevelButton::initButton(core::iDisplayObject* p_container, const std::string& p_texture,
                             core::iRenderSystem* p_renderSystem, core::SoundsSystem* p_soundSystem) {
    Button::initButton(p_container, p_texture, p_renderSystem, p_soundSystem);
    m_graphicsSystem = p_renderSystem;
    // Without a render system only the base part is set up: there is no touch sprite,
    // setHitAreaScale returns at once and setAvatar attaches nothing.
    if (p_renderSystem == nullptr) return;
    m_hitArea = p_renderSystem->createSprite();
    m_hitArea->initialize(std::string(HIT_TEXTURE));
    setHitAreaScale(1);
    m_hitArea->setAlpha(0);
    // Invisible, yet it takes the taps.
    core::setHitWhenTransparent(*m_hitArea, true);
    m_hitArea->addToContainer(m_container.get());
    subscribeFace(*m_hitArea);
}

void LevelButton::setHitAreaScale(double p_scale) {
    if (!m_hitArea) return;
    // Back to scale 1 before measuring, so that the factors come from the texture's own size and
    // repeated calls do not build on each other. For a texture 50 wide and p_scale 0.5, the factor
    // is 100 * 0.5 / 50 = 1. A texture with no size stays at scale 1, which avoids a division by
    // zero.
    m_hitArea->setScale(1, 1);
    const int width = m_hitArea->width();
    const int height = m_hitArea->height();
    if (width > 0 && height > 0) m_hitArea->setScale(HIT_SIZE * p_scale / width, HIT_SIZE * p_scale / height);
}

void LevelButton::setLabel(const std::string& p_text, const std::string& p_font, double p_size) {
    Button::setLabel(p_text, p_font, p_size);
    if (caption() != nullptr) caption()->hideShadow();
}

void LevelButton::showSelectedFace(const std::string& p_texture) {
    // An empty name leaves the current face as it is.
    if (p_texture.empty()) return;
    if (faceSelected() != nullptr) {
        setFaceSelectedTexture(p_texture);
    } else {
        addFaceSelected(p_texture);
    }
}

void LevelButton::shineSelected() {
    core::iSprite* face = faceSelected();
    if (face == nullptr || !face->visible()) return;
    // Ends a running pulse first, so that two never drive the same colours.
    stopShineSelected();
    m_shineActuator = addActuator(PULSE_SECONDS, face,
                                  {base::prop(&core::iSprite::red, &core::iSprite::setRed, PULSE_COLOUR),
                                   base::prop(&core::iSprite::green, &core::iSprite::setGreen, PULSE_COLOUR),
                                   base::prop(&core::iSprite::blue, &core::iSprite::setBlue, PULSE_COLOUR)});
    if (core::Actuator* pulse = m_shineActuator.live()) pulse->reflect().repeat(-1).resetAfterStop();
}

void LevelButton::stopShineSelected() {
    if (core::Actuator* pulse = m_shineActuator.live()) pulse->stop();
    m_shineActuator = nullptr;
}

void LevelButton::setSelected(bool p_selected) {
    if (!p_selected) stopShineSelected();
    Button::setSelected(p_selected);
}

core::iSprite* LevelButton::avatarPicture() const { return spriteOf(m_avatar.live()); }

void LevelButton::setAvatar(core::iAvatarSprite* p_picture, const core::CoreScreen* p_screen) {
    // The old picture goes first, even when the new one turns out to be unusable.
    unSetAvatar();
    core::iSprite* picture = spriteOf(p_picture);
    if (picture == nullptr || m_graphicsSystem == nullptr) return;
    // The containers and frame are built once, with the first usable picture, and kept for later
    // ones.
    if (!m_avatar_container) {
        m_avatar_container = m_graphicsSystem->createContainer();
        m_content_container = m_graphicsSystem->createContainer();
        m_avatar_container->add(m_content_container.get());
        m_avatar_holder = m_graphicsSystem->createSprite();
        m_avatar_holder->initialize(std::string(FRIEND_FRAME));
        const double frameScale = (p_screen != nullptr ? p_screen->assetsScale() : 1) * FRIEND_FRAME_SCALE;
        m_avatar_holder->setScale(frameScale, frameScale);
        m_avatar_holder->addToContainer(m_avatar_container.get());
        m_container->add(m_avatar_container.get());
        // Negative y is up: with a face 80 high and scale 1, the container sits at -(40 + 45) =
        // -85.
        m_avatar_container->setPosition(0, -(faceHeight() / 2.0 + scale * FRIEND_LIFT));
        const int width = picture->width();
        // A picture 110 wide gets 55 / 110 = 0.5 on both axes, which keeps its proportions.
        const double pictureScale = width > 0 ? FRIEND_PICTURE_WIDTH / width : 1;
        m_content_container->setScaleX(pictureScale);
        m_content_container->setScaleY(pictureScale);
        m_avatar_container->setScaleX(scale);
        m_avatar_container->setScaleY(scale);
    }
    m_avatar_container->setVisible(true);
    picture->setPosition(0, 0);
    m_content_container->add(picture);
    m_avatar = p_picture;
}

void LevelButton::unSetAvatar() {
    // avatarPicture reads m_avatar, so the reference is cleared only after the removal.
    if (core::iSprite* picture = avatarPicture(); picture != nullptr && m_content_container) {
        m_content_container->remove(picture);
    }
    m_avatar = nullptr;
}

// Hides frame and picture together but keeps the picture attached; the next successful setAvatar
// shows them again.
void LevelButton::hideAvatar() {
    if (m_avatar_container) m_avatar_container->setVisible(false);
}

void LevelButton::_destroy() {
    m_hitArea = nullptr;
    stopShineSelected();
    // Detaches the picture while its container still exists, since the picture belongs to someone
    // else.
    unSetAvatar();
    m_avatar_holder = nullptr;
    m_content_container = nullptr;
    m_avatar_container = nullptr;
    Button::_destroy();
}

}  // namespace gui
