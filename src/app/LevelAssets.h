// What the shipped program gives a played level from its own files: clips built
// from the pages the bitmap loader fetched for the level and their compiled-in
// atlas and JSON, the board's sound effects, and the compiled-in particle
// presets by name.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/render/ParticlePreset.h"
#include "game/grid/GridServices.h"
#include "game/units/iParticlePresets.h"

namespace core {
class SoundsSystem;
}

namespace app {

class LevelAssets : public game::iGridClips, public game::iGridSounds, public game::iParticlePresets {
public:
    void setSounds(core::SoundsSystem* p_sounds) { m_sounds = p_sounds; }

    bool loadClip(core::iPuppet& p_puppet, const std::string& p_clip, const std::string& p_folder,
                  const std::string& p_page = "") override;
    void playFx(const std::string& p_id, double p_volume = 1, bool p_allowMultiple = true) override;
    // Queues one landing click unless one is already waiting.
    void requestLandingClick() override;
    // "hit_clouds_gasset" and "hit_clouds" both name particles/hit_clouds.xml.
    const core::ParticlePreset* particlePreset(const std::string& p_name) override;

private:
    core::SoundsSystem* m_sounds = nullptr;
    // Parsed once; a name without a preset is remembered as none.
    std::map<std::string, core::ParticlePresetPtr> m_presets;
};

}  // namespace app
