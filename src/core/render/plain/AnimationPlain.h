// A frame animation of the plain display list: it shows its first frame and
// stays there.
#pragma once

#include "core/render/iAnimation.h"
#include "core/render/plain/SpritePlain.h"

namespace core {

class AnimationPlain : public SpritePlain, public virtual iAnimation {
public:
    void setFrames(const std::vector<std::string>& p_textureIds) override {
        if (!p_textureIds.empty()) initialize(p_textureIds.front());
    }
    void gotoAndPlay(int) override {}
    void gotoFrame(int) override {}
    void setRepeatable(bool) override {}
    void setFrameRate(int) override {}
    void replay() override {}
};

}  // namespace core
