// A sprite whose picture steps through a list of frames: 25 frames a second and
// once through unless told otherwise. It advances on the engine's frames.
#pragma once

#include <string>
#include <vector>

#include "core/render/iSprite.h"

namespace core {

class iAnimation : public virtual iSprite {
public:
    // Shows that frame (counting from 0) and plays on.
    virtual void gotoAndPlay(int p_frame) = 0;
    // Shows that frame; numbers past the last show the last.
    virtual void gotoFrame(int p_frame) = 0;
    // Texture ids exactly as registered; unknown ids are frames that show nothing.
    virtual void setFrames(const std::vector<std::string>& p_textureIds) = 0;
    virtual void setRepeatable(bool p_repeat) = 0;
    virtual void setFrameRate(int p_framesPerSecond) = 0;
    // Back to the first frame.
    virtual void replay() = 0;
};

}  // namespace core
