// An extra drawing of a whole clip at its own place, scale, turn and alpha: the
// board's flash and laser effects draw one hidden clip many times this way and
// tween the copies' positions.
#pragma once

#include <string>
#include <vector>

#include "base/Object.h"

namespace clip {

class GClipRenderState : public base::Object {
public:
    explicit GClipRenderState(std::string p_id, double p_x = 0, double p_y = 0, double p_scaleX = 1,
                              double p_scaleY = 1, double p_rotation = 0, double p_alpha = 1)
        : scaleX(p_scaleX),
          scaleY(p_scaleY),
          x(p_x),
          y(p_y),
          rotation(p_rotation),
          alpha(p_alpha),
          m_id(std::move(p_id)) {}

    // Read anew at every drawing; world coordinates that replace the node's.
    double scaleX = 1;
    double scaleY = 1;
    double x = 0;
    double y = 0;
    double rotation = 0;  // radians
    double alpha = 1;

    const std::string& id() const { return m_id; }
    void dispose() { m_id.clear(); }

    // Property pairs for tweens.
    double getX() const { return x; }
    void setX(double p_value) { x = p_value; }
    double getY() const { return y; }
    void setY(double p_value) { y = p_value; }
    double getAlpha() const { return alpha; }
    void setAlpha(double p_value) { alpha = p_value; }

private:
    std::string m_id;
};

using RenderStateList = std::vector<base::Owned<GClipRenderState>>;

}  // namespace clip
