// A frame animation of solver runs: no frame ever advances.
#pragma once

#include "core/render/dummy/DummySprite.h"
#include "core/render/iAnimation.h"

namespace core {

class DummyAnimation : public DummySprite, public virtual iAnimation {
public:
    void gotoAndPlay(int) override {}
    void gotoFrame(int) override {}
    void setFrames(const std::vector<std::string>&) override {}
    void setRepeatable(bool) override {}
    void setFrameRate(int) override {}
    void replay() override {}
};

}  // namespace core
