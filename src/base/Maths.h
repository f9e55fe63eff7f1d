// The game's own sine, cosine, arc tangent, exponentials and hypotenuse. C
// libraries round these differently from one another, and a last bit that
// differs moves a unit, a germ or a tile's colour, so a seed would play
// another game on another build. These are computed here from plain IEEE
// arithmetic in double-double precision and rounded once, so they give the
// same bits everywhere and are almost always the correctly rounded result.
// Game logic uses them; drawing may use the platform's.
// Square roots, floor, fmod and the like are exact everywhere and stay std::.
#pragma once

namespace base::maths {

double sin(double p_radians);
double cos(double p_radians);
// The angle of (x, y) from the x axis, in -pi to pi, with the signs of zeros
// and infinities as C gives them.
double atan2(double p_y, double p_x);
double exp(double p_x);
// 2 to the power x.
double exp2(double p_x);
// The length of (x, y), without overflow on the way.
double hypot(double p_x, double p_y);

}  // namespace base::maths
