/*
 * Shows a list of textures in turn on the sprite's node through an engine component. setFrames
 * builds that component and the other calls only forward to it, so a repeat flag or frame rate set
 * before setFrames is dropped. Each new list starts again at FRAME_RATE.
 */
#include "core/render/ostrel/AnimationOstrel.h"

#include "core/render/ostrel/TextureManager.h"

namespace core {

void AnimationOstrel::setFrames(const std::vector<std::string>& p_textureIds) {
    ostrel::Node* n = use();
    if (n == nullptr) return;
    if (ostrel::FrameAnimation* old = frameAnimation()) n->removeComponent(*old);
    // Exactly as given: a frame list names its textures in full.
    m_animation =
        n->addComponent<ostrel::FrameAnimation>(TextureManager::getTextures(p_textureIds), double(FRAME_RATE), false);
}

// A negative frame is ignored, since the cast would turn -1 into a huge index; gotoFrame takes it
// as 0.
void AnimationOstrel::gotoAndPlay(int p_frame) {
    if (ostrel::FrameAnimation* a = frameAnimation(); a != nullptr && p_frame >= 0) {
        a->gotoAndPlay(static_cast<std::size_t>(p_frame));
    }
}

void AnimationOstrel::gotoFrame(int p_frame) {
    if (ostrel::FrameAnimation* a = frameAnimation()) a->gotoFrame(static_cast<std::size_t>(p_frame < 0 ? 0 : p_frame));
}

void AnimationOstrel::setRepeatable(bool p_repeat) {
    if (ostrel::FrameAnimation* a = frameAnimation()) a->setRepeat(p_repeat);
}

void AnimationOstrel::setFrameRate(int p_framesPerSecond) {
    if (ostrel::FrameAnimation* a = frameAnimation()) a->setFrameRate(p_framesPerSecond);
}

void AnimationOstrel::replay() { gotoFrame(0); }

}  // namespace core
