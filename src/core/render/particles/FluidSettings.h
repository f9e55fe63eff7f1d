// How strongly particles of a modular particle system push each other apart,
// like a fluid that wants to keep an even density: for every pair closer than
// the range, q = 1 - distance / range adds q^2 to each density and q^3 to each
// near density; the pair then pushes along its line with
// q * (pressure * (densities - rest) + nearPressure * q * near densities),
// and viscosity damps the pair's approach by viscosity * q * closing speed.
#pragma once

namespace core {

struct FluidSettings {
    double range = 16;        // units; pairs farther apart do not meet
    double rest = 4;          // density at which like particles are at ease
    double restUnlike = 3;    // ... particles of another type tag or fixed flag
    double pressure = 1;      // push per unit of density above rest
    double nearPressure = 1;  // push per unit of near density: keeps close pairs apart
    double viscosity = 0.1;   // damping of the closing speed of a pair
};

}  // namespace core
