/*
 * Serves a level's clips, sounds and particle presets. A clip joins a page from the bitmap loader
 * with compiled-in atlas and JSON; presets are parsed from compiled-in XML and cached by name. The
 * sound system is borrowed through setSounds, and without one the sound calls do nothing.
 */
#include "app/LevelAssets.h"

#include <string_view>
#include <vector>

#include "EmbeddedFiles.h"
#include "core/Debug.h"
#include "core/GfxLoader.h"
#include "core/SoundsSystem.h"
#include "core/render/iPuppet.h"

namespace app {

namespace {

constexpr std::string_view PRESET_SUFFIX = "_gasset";

std::optional<std::string> compiledIn(const std::string& p_path) {
    const std::optional<std::string_view> bytes = embeddedFile(p_path);
    if (!bytes) return std::nullopt;
    return std::string(*bytes);
}

}  // namespace

bool LevelAssets::loadClip(core::iPuppet& p_puppet, const std::string& p_clip, const std::string& p_folder,
                           const std::string& p_page) {
    // With folder "UNITS/", clip "A" and no page, everything is read from UNITS/A/. With page "B",
    // the picture and atlas are UNITS/B/B and the JSON is UNITS/B/A.json, so clips can share a
    // page.
    const std::string page = p_page.empty() ? p_clip : p_page;
    // A page lives in a folder of its own name below its kind's folder
    // ("UNITS/An_Unit_Blue_1/An_Unit_Blue_1"), as the loader names pages.
    const std::string folder = p_folder + page + "/";
    const core::GfxLoader::BitmapPtr bitmap = core::GfxLoader::getAnimationGfx(folder + page);
    const std::optional<std::string> atlas = compiledIn(core::GfxLoader::ANIMATION_FOLDER + folder + page + ".atlas");
    const std::optional<std::string> json = compiledIn(core::GfxLoader::ANIMATION_FOLDER + folder + p_clip + ".json");
    // Checked before the puppet is touched, so a false return leaves it as it was.
    if (!bitmap || !atlas || !json) {
        core::Debug::warning("LevelAssets.loadClip: no clip " + folder + p_clip);
        return false;
    }
    p_puppet.load(p_clip, atlas, bitmap, json);
    return true;
}

void LevelAssets::playFx(const std::string& p_id, double p_volume, bool p_allowMultiple) {
    if (m_sounds != nullptr) m_sounds->playFx(p_id, p_volume, 0, 0, p_allowMultiple);
}

void LevelAssets::requestLandingClick() {
    if (m_sounds == nullptr) return;
    std::vector<std::string>& queue = m_sounds->soundsBuffer();
    // Any waiting entry, whatever its name, holds the click back.
    if (queue.empty()) queue.emplace_back(core::SoundsSystem::LANDING_SOUND);
}

const core::ParticlePreset* LevelAssets::particlePreset(const std::string& p_name) {
    std::string name = p_name;
    // Cut before the lookup, so both spellings share one cache entry.
    if (name.ends_with(PRESET_SUFFIX)) name.resize(name.size() - PRESET_SUFFIX.size());
    const auto known = m_presets.find(name);
    if (known != m_presets.end()) return known->second.get();
    core::ParticlePresetPtr preset;
    if (const std::optional<std::string_view> text = embeddedFile("particles/" + name + ".xml")) {
        std::string error;
        preset = core::parseParticlePreset(*text, &error);
        if (!preset) core::Debug::warning("LevelAssets.particlePreset " + name + ": " + error);
    }
    // Taken before the move empties the local pointer. A null result is stored too, so a missing
    // or unreadable preset is looked up, and warned about, once.
    const core::ParticlePreset* result = preset.get();
    m_presets.emplace(name, std::move(preset));
    return result;
}

}  // namespace app
