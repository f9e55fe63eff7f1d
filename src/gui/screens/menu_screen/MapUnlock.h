// The level buttons' lit state along the trail, and the burst that opens the
// next level when the player reaches it, after which that level starts.
// It is a part of its `MenuScreen`.
#pragma once

#include "base/Object.h"

namespace gui {

class LockLevelButtonPuppet;
class iMapHost;

class MapUnlock : public base::Object {
public:
    explicit MapUnlock(iMapHost& p_host);
    ~MapUnlock() override;

    // Lights the buttons up to the level given, the info buttons of cured patients.
    void onUnlockLevel(int p_level);
    // The player reached the level: its button opens with a burst.
    void onTrueUnlockLevel(int p_level);

protected:
    void _destroy() override;

private:
    void onUnlockClipEnd(LockLevelButtonPuppet* p_clip);

    iMapHost& m_host;
    base::Owned<LockLevelButtonPuppet> m_unlockClip;
};

}  // namespace gui
