// The panels drawn on the plain display list by systems the entry point does
// not own (the developer overlay): each registers itself, and the entry point
// draws them over the scene every frame and hands them the stage's pointer.
#pragma once

#include <vector>

#include "base/ProcessState.h"
#include "runtime/Device.h"

namespace core {

class iPlainOverlay {
public:
    virtual ~iPlainOverlay() = default;
    // Appends its boxes and texts; positions in stage pixels.
    virtual void draw(runtime::iDisplayList& p_list, double p_scale) const = 0;
    // A pointer event in stage pixels; true when the overlay took it.
    virtual bool onPointer(const runtime::PointerEvent& p_event, double p_scale) = 0;
};

class PlainOverlays {
public:
    static void add(iPlainOverlay* p_overlay);
    static void remove(iPlainOverlay* p_overlay);
    static bool contains(const iPlainOverlay* p_overlay);
    static const std::vector<iPlainOverlay*>& all() { return s_overlays; }

    // The entry point's scale from units to stage pixels.
    static void setScale(double p_scale) { s_scale = p_scale > 0 ? p_scale : 1; }
    static double scale() { return s_scale; }

    static void draw(runtime::iDisplayList& p_list);
    // Offers the event to the overlays added last first; true when one took it.
    // An overlay may remove itself or another from inside its handler.
    static bool pointer(const runtime::PointerEvent& p_event);

private:
    static inline std::vector<iPlainOverlay*> s_overlays;
    static inline double s_scale = 1;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::PlainOverlays", [] {
                                                                    s_overlays.clear();
                                                                    s_scale = 1;
                                                                }};
};

}  // namespace core
