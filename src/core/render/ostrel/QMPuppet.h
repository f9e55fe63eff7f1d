// The clip component of the game's skeletal clips: a clip that stands still
// until it is told to play, and whose every step and drawing keeps its own
// failures to itself, logged, so one broken clip never stops a frame.
#pragma once

#include "clip/GClip.h"

namespace core {

class QMPuppet : public clip::GClip {
public:
    static constexpr double SPEED = 1;

    explicit QMPuppet(clip::iTextureRegistry& p_registry) : GClip(p_registry) {}

    // Joins the engine's frames; stopped while not told otherwise.
    void playPuppet();
    void stopPuppet();
    bool stopped() const { return m_stopped; }

    void update(double p_milliseconds) override;
    void render(ostrel::RenderContext& p_context) override;
    void disposePuppet();

    // The engine's textures as the clip runtime sees them.
    static clip::iTextureRegistry* registry();

protected:
    void onAttach() override;

private:
    bool m_stopped = false;
};

}  // namespace core
