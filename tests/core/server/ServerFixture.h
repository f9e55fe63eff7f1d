// Core tests that talk to the fake game, statistics and API server over real
// HTTP on loopback, with the virtual device's clock for every timer.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "base/Json.h"
#include "core/CoreFixture.h"
#include "core/server/NetworkStatus.h"
#include "core/server/NetworkSystem.h"
#include "runtime/desktop/Http.h"
#include "support/FakeServer.h"
#include "support/Polling.h"

namespace coretest {

class ServerFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        device.useHttp(std::make_unique<runtime::desktop::Http>());
        core::Debug::init(device.http(), device.clock());
        core::NetworkStatus::init(device.native());
        core::NetworkSystem::resetClock();
    }
    void TearDown() override {
        // The client closes its kept-alive connections first, so the server stops at once.
        device.useHttp(nullptr);
        core::Debug::init(device.http(), device.clock());
        server.stop();
        core::NetworkStatus::reset();
        core::NetworkSystem::resetClock();
        CoreFixture::TearDown();
    }

    // Moves HTTP on until the condition holds (a few seconds at most).
    bool waitFor(const std::function<bool()>& p_done, std::chrono::milliseconds p_limit = std::chrono::seconds(10)) {
        return support::pollUntil([this] { device.http().poll(); }, p_done, p_limit);
    }
    // Moves HTTP on for a while whatever happens, for what must not happen.
    void settle(std::chrono::milliseconds p_time = std::chrono::milliseconds(150)) {
        support::pollUntil([this] { device.http().poll(); }, [] { return false; }, p_time);
    }
    std::size_t posts(const std::string& p_path) const { return server.requests(p_path).size(); }
    bool waitForPosts(const std::string& p_path, std::size_t p_count) {
        return waitFor([&] { return posts(p_path) >= p_count; });
    }
    base::json::Json body(const std::string& p_path, std::size_t p_index) const {
        return base::json::parse(server.requests(p_path).at(p_index).body).value_or(base::json::Json());
    }

    support::FakeServer server;
};

}  // namespace coretest
