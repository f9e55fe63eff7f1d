// Runs the part of a frame that every device shares, in the one order the game
// relies on: the frame handlers, present, the end-of-frame hooks, the deferred
// frees. The desktop loop and the tests' virtual device both call it, so a test
// steps frames exactly as the game runs them.
#pragma once

#include <functional>

#include "runtime/Device.h"

namespace runtime {

class FrameRunner {
public:
    // One frame of p_milliseconds. An exception escaping a handler is printed and
    // reported through signalOnUncaughtError; it never ends the loop.
    static void step(iDevice& p_device, double p_milliseconds);
    // Runs one part of a frame (input, sound reports) under the same guard.
    static void guarded(iDevice& p_device, const char* p_where, const std::function<void()>& p_part);
};

}  // namespace runtime
