/*
 * Keeps the registered overlays in the order they were added: drawing walks the list forwards and
 * pointer events walk it backwards, so the overlay drawn last is asked first.
 */
#include "core/PlainOverlays.h"

#include <algorithm>

namespace core {

void PlainOverlays::add(iPlainOverlay* p_overlay) {
    if (p_overlay == nullptr || contains(p_overlay)) return;
    s_overlays.push_back(p_overlay);
}

void PlainOverlays::remove(iPlainOverlay* p_overlay) { std::erase(s_overlays, p_overlay); }

bool PlainOverlays::contains(const iPlainOverlay* p_overlay) {
    return std::find(s_overlays.begin(), s_overlays.end(), p_overlay) != s_overlays.end();
}

void PlainOverlays::draw(runtime::iDisplayList& p_list) {
    for (const iPlainOverlay* overlay : s_overlays) overlay->draw(p_list, s_scale);
}

bool PlainOverlays::pointer(const runtime::PointerEvent& p_event) {
    // Walks a copy because a handler may change the list; the contains check skips an overlay that
    // an earlier handler removed, whose pointer may dangle.
    const std::vector<iPlainOverlay*> snapshot = s_overlays;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        if (contains(*it) && (*it)->onPointer(p_event, s_scale)) return true;
    }
    return false;
}

}  // namespace core
