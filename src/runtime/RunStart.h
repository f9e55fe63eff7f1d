// How a run draws its numbers and paces its game, the same on every device:
// the random sources seeded from SEED (else from the wall clock), and for the
// solver a clock that moves one fixed tick a frame. So the same parameters
// play the same game on a desktop and in a browser, at any speed.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/FixedStepClock.h"

namespace runtime {

// Seeds the game's random sources from p_parameters; gives the fixed-tick
// clock over p_wall when the run is the solver's, none otherwise.
std::unique_ptr<FixedStepClock> startRun(const std::map<std::string, std::string>& p_parameters, const iClock& p_wall);

}  // namespace runtime
