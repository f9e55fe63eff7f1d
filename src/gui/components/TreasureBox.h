// What the screens that open treasure boxes share: the clip of a box of one
// grade (1 to 6, and 7 for the consolation chest of a lost level), its id, the
// page bitmap it is drawn from and how it is loaded with the compiled-in atlas
// and skeleton, and the sparkles that burst when a box opens. The rewards an
// opened box hands out fly in a reward burst (RewardBurst::openedRewards).
#pragma once

#include <string>

#include "base/Object.h"
#include "core/render/iParticle.h"
#include "core/render/iPuppet.h"
#include "core/render/iRenderSystem.h"

namespace gui {

struct TreasureBox {
    static constexpr const char* CLIP = "An_Object_Boxopen_";
    static constexpr const char* OPENING_PRESET = "particles/open_box.xml";

    static std::string id(int p_grade) { return CLIP + std::to_string(p_grade); }
    // Below "exports/ANIMATION/", as the bitmap loader names it.
    static std::string page(int p_grade) { return "OBJECT/BOXES/" + id(p_grade) + "/" + id(p_grade); }
    // From the page the loader holds; without it the clip stays empty.
    static void load(core::iPuppet& p_clip, int p_grade);
    // The opening's sparkles, not emitting until burst; none (logged) when the
    // compiled-in preset cannot be read.
    static base::Owned<core::iParticle> openingParticles(core::iRenderSystem& p_render);
};

}  // namespace gui
