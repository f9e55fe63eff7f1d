// Tells the player, once each, when the save is in trouble: a damaged save
// found at start was kept aside (and where), or what is played now is not
// being kept (another running copy holds the save, its folder takes no
// writes, the disk is full). It speaks in the game's own popup while the map
// is up, so it never stands over a running level or the intro, and a trouble
// that comes later in the run is told on the next look at the map. Its OK
// button and the back key close it.
#pragma once

#include <string>

#include "base/Object.h"
#include "runtime/Device.h"

namespace gui {

class iFlowHost;
class SaveNoticePopup;

class SaveNotice : public base::Object {
public:
    static constexpr const char* NOT_KEPT_TITLE = "main560";
    static constexpr const char* HELD_ELSEWHERE_TEXT = "main561";
    static constexpr const char* CANNOT_WRITE_TEXT = "main562";
    static constexpr const char* DISK_FULL_TEXT = "main563";
    static constexpr const char* DAMAGED_TITLE = "main564";
    static constexpr const char* DAMAGED_TEXT = "main565";

    explicit SaveNotice(iFlowHost& p_host) : m_host(p_host) {}

    // Each tick: tells what is due, one notice at a time.
    void onTick();
    // The back key closes a notice that is up, and does nothing else then:
    // true when it did.
    bool onBackKey();

    SaveNoticePopup* popup() const { return m_popup; }

    // The text key of what a trouble means for the player; none for None.
    static const char* textOf(runtime::SaveTrouble p_trouble);

private:
    bool mapUp() const;
    void show(const char* p_title, const char* p_text, const std::string& p_place);
    void onClose();

    iFlowHost& m_host;
    SaveNoticePopup* m_popup = nullptr;
    bool m_toldDamage = false;
    bool m_toldNotKept = false;
};

}  // namespace gui
