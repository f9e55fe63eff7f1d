/*
 * Joins a fetched page with the atlas and JSON built into the program and sets up a puppet from
 * them.
 */
#include "gui/components/ClipSource.h"

#include "EmbeddedFiles.h"

namespace gui {

std::optional<std::string> ClipSource::compiledIn(std::string_view p_path) {
    const std::optional<std::string_view> bytes = embeddedFile(p_path);
    if (!bytes) return std::nullopt;
    // Copied into a string of its own, so the caller does not depend on the embedded bytes' view.
    return std::string(*bytes);
}

core::GfxLoader::BitmapPtr ClipSource::loadedPage(bool p_withMessage) const {
    return core::GfxLoader::getAnimationGfx(pageName(), p_withMessage);
}

void ClipSource::build(core::iPuppet& p_puppet, const core::GfxLoader::BitmapPtr& p_page, const std::string& p_state,
                       bool p_loop, bool p_play, double p_scale) const {
    // Loading comes first, as the state and the playback below refer to the clip's data. With
    // p_play false the clip is left for its owner to start.
    p_puppet.load(std::string(id), compiledIn(atlas), p_page, compiledIn(json));
    p_puppet.setState(p_state, p_loop);
    if (p_play) p_puppet.playAnimation();
    p_puppet.setScale(p_scale, p_scale);
    p_puppet.setBasicScaleX(p_scale);
    p_puppet.setBasicScaleY(p_scale);
    p_puppet.setPosition(0, 0);
}

}  // namespace gui
