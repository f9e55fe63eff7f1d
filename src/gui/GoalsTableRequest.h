// The level's own ask for the goals table after its first turn. The board may
// refill while the level is paused, so the ask can come under the pause or
// packs popup; the table's closing would then unpause the level beneath it.
// Such an ask is held here and answered once the level resumes.
#pragma once

#include <optional>

namespace gui {

class GoalsTableRequest {
public:
    // True when the table may open now; while the level is paused the ask is
    // held instead (a later ask replaces it).
    bool ask(bool p_paused, bool p_withDialog) {
        if (!p_paused) return true;
        m_heldWithDialog = p_withDialog;
        return false;
    }
    // After the level resumed: the held ask, once, with whether its closing may
    // open the level's dialog.
    std::optional<bool> takeHeld() {
        std::optional<bool> held = m_heldWithDialog;
        m_heldWithDialog.reset();
        return held;
    }
    bool held() const { return m_heldWithDialog.has_value(); }
    // The level ended: nothing is owed any more.
    void clear() { m_heldWithDialog.reset(); }

private:
    std::optional<bool> m_heldWithDialog;
};

}  // namespace gui
