// Starts every core test on a fresh process state over the virtual device: the
// static services wired to it, printed log lines collected instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AppTimer.h"
#include "core/Debug.h"
#include "core/Duration.h"
#include "core/Now.h"
#include "core/Session.h"
#include "core/SessionData.h"
#include "core/Switches.h"
#include "core/utils/FileUtil.h"
#include "core/utils/SystemUtil.h"
#include "support/VirtualDevice.h"

namespace coretest {

// The texts a display list was given, in order.
inline std::vector<std::string> texts(const runtime::iDisplayList& p_list) {
    std::vector<std::string> out;
    for (const auto& item : p_list.items()) {
        if (item.kind == runtime::iDisplayList::Item::Kind::Text) out.push_back(item.text);
    }
    return out;
}

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetAll();
        core::Debug::setOutput([this](const std::string& p_line) { printed.push_back(p_line); });
        core::Debug::init(device.http(), device.clock());
        core::Now::init(device.clock());
        core::Duration::init(device.clock());
        core::Session::init(device.system(), device.secureStore());
        core::SessionData::init(device.files());
        core::FileUtil::init(device.files());
    }
    void TearDown() override {
        resetAll();
        base::Reaper::collect();
    }
    static void resetAll() {
        core::Debug::reset();
        core::Now::reset();
        core::Duration::reset();
        core::Session::reset();
        core::SessionData::reset();
        core::FileUtil::reset();
        core::SystemUtil::reset();
        core::Switches::reset();
        core::AppTimer::tick = 0;
    }
    // A fresh start of the program on the same device.
    void restartProcess() {
        core::Session::reset();
        core::SessionData::reset();
        core::Session::init(device.system(), device.secureStore());
        core::SessionData::init(device.files());
    }
    const std::vector<runtime::HttpRequest>& sent() { return device.scriptedHttp().requests(); }
    const std::map<std::string, std::string>& files() { return device.memoryFiles().contents(); }

    support::VirtualDevice device;
    std::vector<std::string> printed;
};

}  // namespace coretest
