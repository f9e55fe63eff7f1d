/*
 * Turns a box grade into asset paths and builds the sparkle emitter; no state is kept between
 * calls.
 */
#include "gui/components/TreasureBox.h"

#include "EmbeddedFiles.h"
#include "core/Debug.h"
#include "core/GfxLoader.h"
#include "core/render/ParticlePreset.h"
#include "gui/components/ClipSource.h"

namespace gui {

void TreasureBox::load(core::iPuppet& p_clip, int p_grade) {
    // Grade 3 gives exports/ANIMATION/OBJECT/BOXES/An_Object_Boxopen_3/An_Object_Boxopen_3, to
    // which the two extensions are added.
    const std::string files = "exports/ANIMATION/" + page(p_grade);
    p_clip.load(id(p_grade), ClipSource::compiledIn(files + ".atlas"), core::GfxLoader::getAnimationGfx(page(p_grade)),
                ClipSource::compiledIn(files + ".json"));
}

base::Owned<core::iParticle> TreasureBox::openingParticles(core::iRenderSystem& p_render) {
    const auto preset = embeddedFile(OPENING_PRESET);
    std::string error;
    const core::ParticlePresetPtr parsed = preset ? core::parseParticlePreset(*preset, &error) : nullptr;
    // With no preset embedded the error text stays empty; the parser gets to fill it only when
    // there is one. Callers must accept null.
    if (!parsed) {
        core::Debug::warning("[Box] no box opening particles: " + error);
        return nullptr;
    }
    base::Owned<core::iParticle> particles = p_render.createParticle(*parsed);
    particles->setEmit(false);
    return particles;
}

}  // namespace gui
