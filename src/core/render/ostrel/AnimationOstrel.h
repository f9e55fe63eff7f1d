// A frame animation of the GPU backend: a sprite whose picture the engine's
// frame animation steps through a list of textures on every engine frame.
#pragma once

#include "core/render/iAnimation.h"
#include "core/render/ostrel/SpriteOstrel.h"
#include "ostrel/FrameAnimation.h"

namespace core {

class AnimationOstrel : public SpriteOstrel, public virtual iAnimation {
public:
    static constexpr int FRAME_RATE = 25;

    void gotoAndPlay(int p_frame) override;
    void gotoFrame(int p_frame) override;
    void setFrames(const std::vector<std::string>& p_textureIds) override;
    void setRepeatable(bool p_repeat) override;
    void setFrameRate(int p_framesPerSecond) override;
    void replay() override;

    // The engine's animation; nullptr before setFrames.
    ostrel::FrameAnimation* frameAnimation() const { return m_animation.live(); }

private:
    base::Ref<ostrel::FrameAnimation> m_animation;
};

}  // namespace core
