/*
 * Runs a frame as four separately guarded parts, so an exception in one is reported and the parts
 * after it still run.
 */
#include "runtime/FrameRunner.h"

#include <cstdio>
#include <exception>

namespace runtime {

void FrameRunner::guarded(iDevice& p_device, const char* p_where, const std::function<void()>& p_part) {
    std::string message;
    try {
        p_part();
        return;
    } catch (const std::exception& e) {
        // The text is copied because the exception may be gone once this handler ends, and the
        // report is made after it.
        message = e.what();
    } catch (...) {
        message = "unknown error";
    }
    std::fprintf(stderr, "Uncaught error in %s: %s\n", p_where, message.c_str());
    // Listeners can throw too, so the report has its own guard and is not reported again through
    // the signal.
    try {
        p_device.signalOnUncaughtError.dispatch(message);
    } catch (const std::exception& e) {
        // The error screen itself failed: nothing more can be shown, keep running.
        std::fprintf(stderr, "Uncaught error while reporting an error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Uncaught error while reporting an error\n");
    }
}

void FrameRunner::step(iDevice& p_device, double p_milliseconds) {
    guarded(p_device, "frame", [&] { p_device.signalOnFrame.dispatch(p_milliseconds); });
    guarded(p_device, "present", [&] {
        // A stage without graphics skips only the present; the end-of-frame hooks and the frees
        // still follow.
        if (p_device.stage().hasGraphics()) p_device.stage().present();
    });
    guarded(p_device, "frame end", [&] { p_device.signalOnFrameEnd.dispatch(); });
    guarded(p_device, "freeing", [] { base::Reaper::collect(); });
}

}  // namespace runtime
