// The build's own addresses, ids and keys reach the values the game reads;
// what does not fit is logged and changes nothing.
#include <gtest/gtest.h>

#include "app/Build.h"
#include "core/Debug.h"
#include "core/Session.h"
#include "core/platform/PlatformSettings.h"

namespace {

// Applies build settings as JSON text and checks the two global values they reach, along with what
// is logged. The settings are static and outlive a test, so the fixture copies them when it is
// built, before SetUp, and TearDown puts them back. Log lines are caught in printed through a
// callback that holds this, which is why TearDown also removes the callback before the fixture
// goes.
class BuildSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::Debug::setOutput([this](const std::string& p_line) { printed.push_back(p_line); });
    }
    void TearDown() override {
        core::Session::PATH_API_LIVE = m_api;
        core::PlatformSettings::ATTRIBUTION_DEV_KEY = m_key;
        core::Debug::setOutput(nullptr);
    }
    bool logged(const std::string& p_text) const {
        return std::any_of(printed.begin(), printed.end(),
                           [&](const std::string& p_line) { return p_line.find(p_text) != std::string::npos; });
    }
    std::vector<std::string> printed;

private:
    std::string m_api = core::Session::PATH_API_LIVE;
    std::string m_key = core::PlatformSettings::ATTRIBUTION_DEV_KEY;
};

TEST_F(BuildSettingsTest, NamedValuesReplaceTheBuiltInOnes) {
    EXPECT_TRUE(app::Build::applySettings(
        R"({"PATH_API_LIVE": "https://api.quillomar.invalid/api/", "ATTRIBUTION_DEV_KEY": "k-123"})"));
    EXPECT_EQ(core::Session::PATH_API_LIVE, "https://api.quillomar.invalid/api/");
    EXPECT_EQ(core::PlatformSettings::ATTRIBUTION_DEV_KEY, "k-123");
    EXPECT_TRUE(printed.empty());
}

TEST_F(BuildSettingsTest, WhatDoesNotFitIsLoggedAndChangesNothing) {
    const std::string api = core::Session::PATH_API_LIVE;
    // Two different misfits in one object: a known name with a number for its value, and an
    // unknown name. Each must leave its own line in the log.
    EXPECT_FALSE(app::Build::applySettings(R"({"PATH_API_LIVE": 5, "NO_SUCH_SETTING": "x"})"));
    EXPECT_EQ(core::Session::PATH_API_LIVE, api);
    EXPECT_TRUE(logged("PATH_API_LIVE is no text"));
    EXPECT_TRUE(logged("unknown build setting NO_SUCH_SETTING"));
    // Texts that hold no JSON object, such as a list or an object cut short, are refused as a
    // whole.
    for (const char* broken : {"", "[1]", "{oops"}) {
        EXPECT_FALSE(app::Build::applySettings(broken)) << broken;
    }
    EXPECT_EQ(core::Session::PATH_API_LIVE, api);
}

// Fails when the settings compiled into this build hold an unknown name or a value of the wrong
// type.
TEST(BuildSettings, ThisBuildCompilesInAnObjectOfSettings) {
    EXPECT_TRUE(app::Build::applySettings(app::Build::settings()));
}

}  // namespace
