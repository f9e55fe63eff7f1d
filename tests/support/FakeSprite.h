// A stand-in for a picture that tweens move and fade: a position across and an
// alpha, with the getter and setter pairs a tween's properties are made of.
#pragma once

#include "base/Object.h"

namespace support {

struct FakeSprite : base::Object {
    double m_x = 0;
    double m_alpha = 1;
    double x() const { return m_x; }
    void setX(double p_x) { m_x = p_x; }
    double alpha() const { return m_alpha; }
    void setAlpha(double p_a) { m_alpha = p_a; }
};

}  // namespace support
