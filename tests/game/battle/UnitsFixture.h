// Units drawn into recording display objects: army units' pictures, germs'
// clips and the hit emitters, with the clips loaded by name as the board's
// clip source does and the two hit presets at hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../grid/RecordingRender.h"
#include "core/Switches.h"
#include "core/render/dummy/DummyAnimation.h"
#include "game/grid/GridServices.h"
#include "game/units/UnitServices.h"

namespace unittest {

class RecordingAnimation : public gridtest::Recorded<core::DummyAnimation> {
public:
    void initialize(const std::optional<std::string>& p_texture) override { texture = p_texture.value_or(""); }
    void setScale(double p_x, double p_y) override {
        m_scaleX = p_x;
        m_scaleY = p_y;
    }
    std::string texture;
};

using gridtest::FakePresets;
using gridtest::RecordingParticle;

class UnitRenderSystem : public gridtest::RecordingRenderSystem {
public:
    base::Owned<core::iAnimation> createAnimation() override {
        auto animation = base::makeOwned<RecordingAnimation>();
        animations.push_back(animation.get());
        return animation;
    }
    std::vector<RecordingAnimation*> animations;
};

class UnitsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        core::Switches::isGRAPHIC_ON = true;
        services.renderSystem = &render;
        services.container = layer.get();
        services.clips = &clips;
        services.presets = &presets;
    }
    void TearDown() override {
        core::Switches::reset();
        base::Reaper::collect();
    }

    UnitRenderSystem render;
    base::Owned<core::iDisplayObject> layer = render.createContainer();
    gridtest::FakeClips clips;
    FakePresets presets;
    game::UnitServices services;
};

}  // namespace unittest
