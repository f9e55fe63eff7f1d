// The render system of solver runs: makes display objects that draw nothing,
// no texts and no emitters, and never updates anyone. Nothing here calls back,
// so no call re-enters its caller.
#pragma once

#include "core/render/iAssets.h"
#include "core/render/iRenderSystem.h"

namespace core {

class DummyRenderSystem : public iRenderSystem {
public:
    void init() override {}

    base::Owned<iDisplayObject> createContainer() override;
    base::Owned<iSprite> createSprite() override;
    base::Owned<iText> createText(const std::string&) override { return nullptr; }
    base::Owned<iAnimation> createAnimation() override;
    base::Owned<iPuppet> createPuppet() override;
    base::Owned<iParticle> createParticle(const ParticlePreset&) override { return nullptr; }
    // This backend has no loader of its own.
    std::unique_ptr<iAssets> createAssetsLoader() { return nullptr; }

    void update(int) override {}
    // Takes listeners and never dispatches.
    UpdateSignal* signalUpdate() override { return &m_silent; }

protected:
    UpdateSignal* listenedSignal() override { return nullptr; }

private:
    UpdateSignal m_silent;
};

}  // namespace core
