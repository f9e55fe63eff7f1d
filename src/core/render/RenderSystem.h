// The render system of the GPU backend: makes containers, sprites, frame
// animations and texts on engine nodes, and runs the per-tick update signal.
#pragma once

#include "core/render/iRenderSystem.h"

namespace core {

class RenderSystem : public iRenderSystem {
public:
    // Clips drawn by this backend advance by the real frame time.
    RenderSystem();
    void init() override;

    base::Owned<iDisplayObject> createContainer() override;
    base::Owned<iSprite> createSprite() override;
    base::Owned<iText> createText(const std::string& p_fontName) override;
    base::Owned<iAnimation> createAnimation() override;
    base::Owned<iPuppet> createPuppet() override;
    base::Owned<iParticle> createParticle(const ParticlePreset& p_preset) override;

    void update(int p_milliseconds) override;
    UpdateSignal* signalUpdate() override { return m_live ? &m_update : nullptr; }

protected:
    void _destroy() override;

private:
    // Emptied, not freed, on destroy: a listener may destroy the system while it dispatches.
    UpdateSignal m_update;
    bool m_live = false;
};

}  // namespace core
