// What the board's boost effects share: the clip of an effect made, tinted and
// placed in one call, the colour tint of a clip's glow, and cell geometry.
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "base/Maths.h"
#include "base/Object.h"
#include "core/render/iPuppet.h"
#include "game/grid/GridServices.h"
#include "game/grid/GridTile.h"

namespace core {
class iDisplayObject;
class iParticle;
}  // namespace core

namespace game {

class EffectClip {
public:
    static constexpr const char* FOLDER = "BOOSTS/";
    static constexpr const char* GLOW = "glow_1";

    // A clip set to one animation and started, scaled, added and placed; null
    // without a render system. With p_dieAtEnd the clip frees itself when its
    // animation ends.
    static base::Owned<core::iPuppet> make(const GridServices& p_services, const std::string& p_clip,
                                           const std::string& p_animation, bool p_loop, double p_scale,
                                           core::iDisplayObject* p_layer, double p_x, double p_y);
    // Plays a clip once where it stands and lets it go at its end.
    static void playOnce(const GridServices& p_services, const std::string& p_clip, const std::string& p_animation,
                         double p_scale, core::iDisplayObject* p_layer, double p_x, double p_y, double p_rotation,
                         const GridColor& p_colour);
    // An emitter of a compiled-in preset, placed in the layer (at its bottom
    // with p_atBottom); null in headless play or without the preset.
    static base::Owned<core::iParticle> particles(const GridServices& p_services, const std::string& p_preset,
                                                  core::iDisplayObject* p_layer, double p_x, double p_y,
                                                  bool p_atBottom);
    // The glow part multiplies red, green and blue by the colour.
    static void tint(core::iPuppet& p_clip, const GridColor& p_colour);
    // 0 points straight up and grows clockwise.
    static double direction(double p_sx, double p_sy, double p_tx, double p_ty) {
        return base::maths::atan2(p_tx - p_sx, p_sy - p_ty);
    }
};

}  // namespace game
