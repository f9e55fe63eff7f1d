/*
 * Exercises the wrapper around the native extension and the device id that is built on it. A test
 * scripts the fake extension's answers or reports, calls the wrapper, and reads the results from
 * return values, from the log or from the Events listener. The instance has to be obtained and
 * then initialised before queries work, and the extension belongs to the device, so a new start()
 * begins with fresh counts. Absence is tested in several forms: the wrong system, no extension, a
 * channel that will not open and a missing answer.
 */
#include "core/platform/NCommon.h"

#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "core/platform/AuthDeviceId.h"

namespace {

using platformtest::OperatingSystem;

struct Events : base::Object {
    void onToken(const std::string& p_token) { tokens.push_back(p_token); }
    void onGcmError(const core::NCommonErrorObject& p_error) { errors.push_back(p_error.toString()); }
    void onAaid(const core::NCommonAAID& p_aaid) {
        // A trailing + marks limited ad tracking: the id "aaid-9" with the limit on is kept as
        // "aaid-9+".
        aaids.push_back(p_aaid.getId() + (p_aaid.isLimitAdTrackingEnabled() ? "+" : ""));
    }
    // Keeps just the error code, where onGcmError() keeps the whole text, so the two kinds can be
    // told apart in the shared list.
    void onAaidFailed(const core::NCommonErrorObject& p_error) { errors.push_back(p_error.error); }
    void onMemory() { ++memory; }
    void listen(core::NCommon& p_common) {
        p_common.signalOnGCMToken.add(this, &Events::onToken);
        p_common.signalOnGCMError.add(this, &Events::onGcmError);
        p_common.signalOnAAIDCompleted.add(this, &Events::onAaid);
        p_common.signalOnAAIDFailed.add(this, &Events::onAaidFailed);
        p_common.signalOnMemoryWarning.add(this, &Events::onMemory);
    }
    std::vector<std::string> tokens, errors, aaids;
    int memory = 0;
};

class NativeExtensionTest : public platformtest::PlatformFixture {
protected:
    // A phone whose extension is there and answers the id functions.
    void phone(OperatingSystem p_os) {
        start(p_os);
        // Comes after start(), which replaces the device and its fake extension.
        extension().on = true;
        extension().answers = {
            {"getAndroidId", "a1b2c3"}, {"getIDFA", "IDFA-0001"}, {"getIDFATrackingEnabled", "true"}};
    }
    support::FakeNativeExtension& extension() { return native().nativeExtension(); }
};

TEST_F(NativeExtensionTest, TheDeviceIdComesFromTheRightSource) {
    phone(OperatingSystem::Android);
    EXPECT_EQ(core::AuthDeviceId::getDeviceId(), "a1b2c3");
    EXPECT_EQ(extension().opened, (std::vector<std::string>{"sk.norveth.NCommon"}));
    phone(OperatingSystem::Ios);
    EXPECT_EQ(core::AuthDeviceId::getDeviceId(), "IDFA-0001");
    // The count belongs to the new device, so the call made on the Android one is not in it.
    EXPECT_EQ(extension().callsOf("getAndroidId"), 0);
    // No advertising id on the phone: none.
    phone(OperatingSystem::Ios);
    extension().answers.erase("getIDFA");
    EXPECT_EQ(core::AuthDeviceId::getDeviceId(), std::nullopt);
    // The desktop has no extension, even a scripted one.
    start(OperatingSystem::Desktop);
    extension().on = true;
    EXPECT_EQ(core::AuthDeviceId::getDeviceId(), std::nullopt);
    // The scripted extension was switched on, yet no channel was opened: the reported system rules
    // it out first.
    EXPECT_TRUE(extension().opened.empty());
    // A phone build without the extension.
    start(OperatingSystem::Android);
    EXPECT_EQ(core::AuthDeviceId::getDeviceId(), std::nullopt);
}

TEST_F(NativeExtensionTest, AChannelThatWillNotOpenIsTriedAgain) {
    phone(OperatingSystem::Android);
    extension().opens = false;
    EXPECT_EQ(core::NCommon::getInstance(), nullptr);
    EXPECT_EQ(core::AuthDeviceId::getDeviceId(), std::nullopt);
    extension().opens = true;
    EXPECT_NE(core::NCommon::getInstance(), nullptr);
    // Failed attempts count too: one from getInstance(), one from getDeviceId() and then the one
    // that succeeds. A failure must therefore not be remembered.
    EXPECT_EQ(extension().opened.size(), 3u);
    EXPECT_EQ(core::AuthDeviceId::getDeviceId(), "a1b2c3");
}

TEST_F(NativeExtensionTest, InitTakesEffectOnceAndQueriesCheckTheirPlatform) {
    phone(OperatingSystem::Android);
    // Set after phone(), whose reset switches logging off.
    core::NCommon::logEnabled = true;
    core::NCommon& common = *core::NCommon::getInstance();
    EXPECT_EQ(common.getAndroidId(), std::nullopt) << "before init";
    EXPECT_TRUE(printedContains("You must call init() before any other method!"));
    common.init();
    common.init();
    EXPECT_TRUE(printedContains("Already initialized!"));
    // The second init() adds no listener; with two, a status report would be handled twice.
    EXPECT_EQ(extension().signalOnStatus.numListeners(), 1u);
    EXPECT_EQ(extension().callsOf("setNativeLogEnabled"), 1);
    // Being initialised is not enough: an iOS query on Android still yields no value and a line in
    // the log.
    EXPECT_EQ(common.getIDFV(), std::nullopt);
    EXPECT_TRUE(printedContains("[getIDFV] This method is supported only on iOS!"));
    EXPECT_FALSE(common.canOpenSettings());
    EXPECT_EQ(common.getAndroidId(), "a1b2c3");
    // With logging off (as the game runs) the wrapper writes nothing.
    core::NCommon::logEnabled = false;
    // printed goes on collecting through the whole test, so the earlier lines have to go before
    // silence can be checked.
    printed.clear();
    common.getIDFV();
    EXPECT_TRUE(printed.empty());
}

TEST_F(NativeExtensionTest, StatusReportsBecomeEvents) {
    phone(OperatingSystem::Android);
    core::NCommon& common = *core::NCommon::getInstance();
    common.init();
    Events events;
    events.listen(common);
    // The token is plain text and has to come through unchanged, odd characters included, while
    // the other events carry JSON.
    extension().report("GCM_TOKEN", "tok:en/with=odd+chars");
    extension().report("GCM_ERROR", R"({"error":"SERVICE_NOT_AVAILABLE","message":"try later"})");
    extension().report("AAID_COMPLETED", R"({"id":"aaid-9","limitAdTrackingEnabled":true})");
    extension().report("AAID_FAILED", R"({"error":"no_play_services","message":""})");
    // Of the three notifications only the memory warning may raise an event. Another type, text
    // that is not JSON and the unknown code below must pass without one and without an exception.
    extension().report("NOTIFICATION", R"({"type":"LOW_BATTERY"})");
    extension().report("NOTIFICATION", "not json");
    extension().report("NOTIFICATION", R"({"type":"MEMORY_WARNING"})");
    extension().report("SOMETHING", "else");
    device->runFrames(1);
    EXPECT_EQ(events.tokens, (std::vector<std::string>{"tok:en/with=odd+chars"}));
    EXPECT_EQ(events.aaids, (std::vector<std::string>{"aaid-9+"}));
    EXPECT_EQ(events.errors,
              (std::vector<std::string>{"NCommonErrorObject{error=SERVICE_NOT_AVAILABLE,message=try later}",
                                        "no_play_services"}));
    EXPECT_EQ(events.memory, 1);
}

TEST_F(NativeExtensionTest, WithoutTheExtensionRequestsFailAtOnce) {
    start(OperatingSystem::Android);
    EXPECT_FALSE(core::NCommon::isSupported());
    // An instance is handed out even though the extension is absent, unlike the case where the
    // extension is there but its channel will not open.
    core::NCommon& common = *core::NCommon::getInstance();
    common.init();
    Events events;
    // Listening has to come first, because the errors are raised within the calls themselves: no
    // frame runs before the check.
    events.listen(common);
    common.registerGCM("310000000002");
    common.getAAID();
    EXPECT_EQ(events.errors,
              (std::vector<std::string>{"NCommonErrorObject{error=method_not_implemented,message=registerGCM}",
                                        "method_not_implemented"}));
    EXPECT_EQ(common.getLanguageCode(), std::nullopt);
    EXPECT_FALSE(common.immersiveMode());
}

}  // namespace
