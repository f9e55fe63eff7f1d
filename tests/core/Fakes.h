// Small in-memory stand-ins for the device services the core talks to.
#pragma once

#include <gtest/gtest.h>

#include <map>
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
#include "runtime/Device.h"

namespace coretest {

// Wall time and running milliseconds are two separate values that stand still until a test changes
// them; moving one does not move the other.
struct FakeClock : runtime::iClock {
    double epoch = 1'700'000'000;
    double ms = 0;
    double epochSeconds() const override { return epoch; }
    double milliseconds() const override { return ms; }
};

// The two flags act apart. isSupported only changes what supported() answers, while items can
// still be read and written; refuse makes writes fail and leaves the old value in place.
struct FakeStore : runtime::iSecureStore {
    std::map<std::string, std::string> items;
    bool isSupported = true;
    bool refuse = false;
    bool supported() const override { return isSupported; }
    // A missing key gives no value, which differs from a stored empty string.
    std::optional<std::string> getItem(const std::string& p_key) const override {
        const auto it = items.find(p_key);
        if (it == items.end()) return std::nullopt;
        return it->second;
    }
    bool setItem(const std::string& p_key, const std::string& p_bytes) override {
        if (refuse) return false;
        items[p_key] = p_bytes;
        return true;
    }
    void removeItem(const std::string& p_key) override { items.erase(p_key); }
    std::optional<std::string> damageReport() const override { return std::nullopt; }
};

// Keeps files in a map from the exact path to the bytes, with no normalising of separators. A
// write replaces what was there and always succeeds.
struct FakeFiles : runtime::iFiles {
    std::map<std::string, std::string> files;
    std::optional<std::string> read(const std::string& p_path) const override {
        const auto it = files.find(p_path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    bool write(const std::string& p_path, const std::string& p_bytes) override {
        files[p_path] = p_bytes;
        return true;
    }
    // True only if there was something to remove, so a second call for the same path returns
    // false.
    bool remove(const std::string& p_path) override { return files.erase(p_path) > 0; }
    bool exists(const std::string& p_path) const override { return files.count(p_path) > 0; }
    // Empty even when files are held; a test has to look in the map itself.
    std::vector<std::string> list(const std::string&) const override { return {}; }
    // A fixed 1,073,741,824 bytes, which writes do not reduce.
    std::uint64_t freeSpace() const override { return 1 << 30; }
    std::optional<std::string> readInstalled(const std::string&) const override { return std::nullopt; }
};

// Records requests and never calls the handler, so code under test sees neither a reply nor a
// failure.
struct FakeHttp : runtime::iHttp {
    std::vector<runtime::HttpRequest> sent;
    // A cancelled request stays in the record.
    void cancel(std::uint64_t) override {}
    void allowFileRoot(const std::string&) override {}

protected:
    std::uint64_t send(runtime::HttpRequest p_request, std::shared_ptr<base::Life>, Handler) override {
        sent.push_back(std::move(p_request));
        // The id is the count after adding: 1 for the first request, 2 for the second, and never
        // 0.
        return sent.size();
    }
};

struct FakeDisplayList : runtime::iDisplayList {
    std::vector<Item> list;
    void clear() override { list.clear(); }
    void add(const Item& p_item) override { list.push_back(p_item); }
    std::vector<Item> items() const override { return list; }
    // Half the font size for each byte: "abcd" at size 10 measures 20. A letter of two UTF-8 bytes
    // counts twice.
    double measure(const std::string& p_text, double p_size) const override {
        return static_cast<double>(p_text.size()) * p_size * 0.5;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Item& item : list) {
            if (item.kind == Item::Kind::Text) out.push_back(item.text);
        }
        return out;
    }
};

// Starts every test on a fresh process state: the services wired to fakes,
// printed lines collected instead of shown.
class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier test left in the static services before they are wired to this
        // test's fakes.
        resetAll();
        // The callback captures this fixture, so it must not be called once the fixture is gone.
        core::Debug::setOutput([this](const std::string& p_line) { printed.push_back(p_line); });
        core::Debug::init(http, clock);
        core::Now::init(clock);
        core::Duration::init(clock);
        core::Session::init(system, store);
        core::SessionData::init(files);
        core::FileUtil::init(files);
    }
    // The services were handed members of this fixture, so they are reset here, while those
    // members still exist.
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
    // A fresh start of the program over the same device.
    void restartProcess() {
        // Only the session services start again. The store and the files keep their contents, so a
        // value read afterwards must have come from one of them; the log, the clocks and the
        // switches stay as they are.
        core::Session::reset();
        core::SessionData::reset();
        core::Session::init(system, store);
        core::SessionData::init(files);
    }

    FakeClock clock;
    FakeStore store;
    FakeFiles files;
    FakeHttp http;
    runtime::SystemInfo system;
    std::vector<std::string> printed;
};

}  // namespace coretest
