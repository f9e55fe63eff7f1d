// What the screens that open treasure boxes share: the clip of a box of one
// grade (1 to 6, and 7 for the consolation chest of a lost level), its id, the
// page bitmap it is drawn from and how it is loaded with the compiled-in atlas
// and skeleton, the sparkles that burst when a box opens, and the rewards an
// opened box hands out.
#pragma once

#include <string>
#include <vector>

#include "base/Object.h"
#include "core/render/iParticle.h"
#include "core/render/iPuppet.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/BoxInstance.h"
#include "game/progress/Progress.h"
#include "gui/effects/RewardBurst.h"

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
    // Reports the opened box's rewards once and lists them as flying icons
    // that credit themselves: its power-ups first, in id order, then its piles.
    static std::vector<RewardEntry> openedRewards(game::Progress& p_progress, const game::BoxInstance& p_box);
};

}  // namespace gui
