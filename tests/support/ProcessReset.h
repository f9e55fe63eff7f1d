// Puts back the program's process-wide state as a new process would find it,
// so that one test process can start the game many times.
#pragma once

#include "core/Debug.h"
#include "core/Duration.h"
#include "core/Now.h"
#include "core/Session.h"
#include "core/SessionData.h"
#include "core/Switches.h"
#include "core/gui/GuiHelper.h"
#include "core/login/FacebookSession.h"
#include "core/server/NetworkSystem.h"
#include "core/utils/FileUtil.h"
#include "core/utils/SystemUtil.h"

namespace support {

inline void resetProcess() {
    core::Switches::reset();
    core::Session::reset();
    core::SessionData::reset();
    core::FacebookSession::reset();
    core::Debug::reset();
    core::Duration::reset();
    core::Now::reset();
    core::FileUtil::reset();
    core::SystemUtil::reset();
    core::GuiHelper::reset();
    core::NetworkSystem::resetClock();
}

}  // namespace support
