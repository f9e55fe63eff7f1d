// The platform and device class the application reports with the connect, the
// statistics and the error log.
#include <gtest/gtest.h>

#include "core/Application.h"
#include "core/Session.h"
#include "support/VirtualDevice.h"

namespace {

// One row of the table: the first fields set up the device and the session, the last two are the
// expected answers.
struct DeviceCase {
    const char* name;
    runtime::OperatingSystem os;
    int width, height;
    double dpi;
    const char* platform;  // Session::platform
    const char* exactPlatform;
    const char* device;
};

// GoogleTest finds this overload by argument-dependent lookup and names the case in its output
// instead of dumping its bytes.
void PrintTo(const DeviceCase& p_case, std::ostream* p_out) { *p_out << p_case.name; }

class ReportedDevice : public ::testing::TestWithParam<DeviceCase> {
protected:
    // Session is static and was wired to a device local to the test body, so it is reset before
    // the next case starts.
    void TearDown() override {
        core::Session::reset();
        base::Reaper::collect();
    }
};

TEST_P(ReportedDevice, FollowsTheSystemThePlatformAndTheShortSideInInches) {
    const DeviceCase& c = GetParam();
    support::VirtualDevice::Options options;
    options.os = c.os;
    options.dpi = c.dpi;
    support::VirtualDevice device(options);
    device.systemInfo().screenWidth = c.width;
    device.systemInfo().screenHeight = c.height;
    core::Session::init(device.system(), device.secureStore());
    core::Session::setPlatform(c.platform);
    auto application = base::makeOwned<core::Application>(device);
    EXPECT_EQ(core::Application::extractExactPlatform(), c.exactPlatform);
    EXPECT_EQ(core::Application::extractDevice(), c.device);
}

using OS = runtime::OperatingSystem;
// Short side over density decides between the mobile kinds: 1080 / 420 is about 2.6 inches, a
// mobile; 1536 / 264 is about 5.8, a tablet. A density of 0 gives no size and falls back to
// mobile. Desktop stays desktop whatever its inches, and a page platform is reported as it stands.
INSTANTIATE_TEST_SUITE_P(
    Application, ReportedDevice,
    ::testing::Values(DeviceCase{"Phone", OS::Android, 1080, 2400, 420, "device", "android", "mobile"},
                      DeviceCase{"Tablet", OS::Ios, 1536, 2048, 264, "device", "ios", "tablet"},
                      DeviceCase{"NoDensity", OS::Android, 1600, 2560, 0, "device", "android", "mobile"},
                      DeviceCase{"Desktop", OS::Desktop, 1920, 1080, 96, "device", "desktop", "desktop"},
                      DeviceCase{"CanvasPage", OS::Desktop, 1920, 1080, 96, "facebook", "facebook", "desktop"},
                      DeviceCase{"LocalPage", OS::Desktop, 1920, 1080, 96, "localhost", "localhost", "desktop"}),
    [](const auto& p_info) { return std::string(p_info.param.name); });

}  // namespace
