/*
 * Checks how a device description is put together from two sources: the build properties file of
 * an Android phone and, when that cannot be read, what the runtime says about itself. The fixture
 * sets the runtime's version and system text, and a small storage class plays the phone's file
 * system. The last test covers the split of the system text into system and model, on which the
 * second source rests.
 */
#include "core/server/tracking/DeviceInfo.h"

#include "core/CoreFixture.h"
#include "core/server/tracking/native_device/NativeDeviceInfo.h"
#include "runtime/MemoryFiles.h"

namespace {

using core::DeviceInfo;

// A phone's build properties: a comment, a value with a '#', a line with two
// '=', a key that a longer one begins with, and a Windows line end.
constexpr const char* BUILD_PROP =
    "# begin build properties\n"
    "ro.build.display.id=TQ3A.230901.001\n"
    "ro.build.version.sdk=33\n"
    "ro.build.version.release=13 # patched\n"
    "\n"
    "ro.product.model=Pixel 6\r\n"
    "ro.product.brand=google\n"
    "ro.product.cpu.abi=arm64-v8a\n"
    "ro.product.cpu.abilist=arm64-v8a,armeabi-v7a\n"
    "ro.product.manufacturer=Google\n"
    "ro.build.description=oriole-user 13 TQ3A=release-keys\n"
    "ro.sf.lcd_density=420\n"
    "dalvik.vm.heapsize=512m\n"
    "net.bt.name=Android\n"
    "ro.opengles.version\n";

// Storage that also gives the operating system's files, as a phone would.
class PhoneFiles : public runtime::MemoryFiles {
public:
    // A path that was not put into the map reads as a missing file. Tests that leave the map empty
    // therefore get the description by the runtime.
    std::optional<std::string> readSystemFile(const std::string& p_path) const override {
        const auto it = system.find(p_path);
        return it == system.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::map<std::string, std::string> system;
};

class DeviceInfoTest : public coretest::CoreFixture {
protected:
    // Reports the device as the runtime version's first letters say.
    void runAs(const std::string& p_runtimeVersion, const std::string& p_osText) {
        // Both texts are set before the restart, so that the new process starts on the device they
        // describe.
        device.systemInfo().runtimeVersion = p_runtimeVersion;
        device.systemInfo().osText = p_osText;
        restartProcess();
    }
    PhoneFiles phone;
};

TEST_F(DeviceInfoTest, AndroidReadsTheBuildProperties) {
    runAs("AND 13,9,5", "Android Linux 13");
    device.systemInfo().cpuArchitecture = "ARM";
    device.systemInfo().locale = "sk_SK";
    device.systemInfo().languages = {"sk-SK", "en"};
    phone.system[core::NativeDeviceInfo::PROP_FILE_ON_DEVICE] = BUILD_PROP;
    const DeviceInfo info(device.system(), &phone);

    // Shows that the file was used: without it the name would be the whole system text, \"Android
    // Linux 13\", as the next test expects.
    EXPECT_EQ(info.osName(), "Android");
    EXPECT_EQ(info.osBuild(), "TQ3A.230901.001");
    EXPECT_EQ(info.osSdkVersion(), "33");
    EXPECT_EQ(info.osVersion(), std::nullopt) << "a line holding '#' is skipped whole";
    EXPECT_EQ(info.osSdkDescription(), "oriole-user 13 TQ3A") << "the value ends at the next '='";
    // The line ends in a carriage return and a newline, and the carriage return must not stay in
    // the value.
    EXPECT_EQ(info.productModel(), "Pixel 6");
    EXPECT_EQ(info.productBrand(), "google");
    EXPECT_EQ(info.productName(), std::nullopt);
    EXPECT_EQ(info.productCpu(), "arm64-v8a,armeabi-v7a") << "a longer key beginning with it overwrites";
    EXPECT_EQ(info.productManufacturer(), "Google");
    EXPECT_EQ(info.lcdDensity(), "420");
    EXPECT_EQ(info.dalvikHeapsize(), "512m");
    EXPECT_EQ(info.openglesVersion(), std::nullopt) << "a line without '=' has no value";
    EXPECT_EQ(info.cpuArchitecture(), "ARM");
    EXPECT_EQ(info.language(), "sk");
    EXPECT_EQ(info.data().size(), 17u);

    // A second reading keeps nothing of the first file.
    phone.system[core::NativeDeviceInfo::PROP_FILE_ON_DEVICE] = "ro.product.name=oriole\n";
    // A new object on the same storage. The model was in the first file and is missing from the
    // second, so it has to be absent here.
    const DeviceInfo again(device.system(), &phone);
    EXPECT_EQ(again.productName(), "oriole");
    EXPECT_EQ(again.productModel(), std::nullopt);
}

// The first letters of the runtime version pick the brand. System name and model come from the
// system text, and the runtime version itself stands in for the SDK version and its description.
TEST_F(DeviceInfoTest, WithoutTheFileTheRuntimeDescribesTheDevice) {
    const struct {
        const char* runtime;
        const char* osText;
        const char* brand;
        const char* system;
        const char* model;
    } cases[] = {
        {"AND 13,9,5", "Android Linux 13", "Android", "Android Linux 13", ""},
        {"IOS 13,9,5", "iPhone OS 16.1 iPhone14,2", "Apple", "iPhone OS 16.1 ", "iPhone14,2"},
        {"LNX 13,9,5", "Linux", "Quillomar Desktop", "Linux", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runtime);
        runAs(c.runtime, c.osText);
        const DeviceInfo info(device.system(), &phone);
        EXPECT_EQ(info.productBrand(), c.brand);
        EXPECT_EQ(info.productManufacturer(), device.system().manufacturer);
        EXPECT_EQ(info.osName(), c.system);
        // A system text without a model part gives an empty string here, which is not the same as
        // the absent values checked below.
        EXPECT_EQ(info.productModel(), c.model);
        EXPECT_EQ(info.osSdkVersion(), c.runtime);
        EXPECT_EQ(info.osSdkDescription(), c.runtime);
        EXPECT_EQ(info.language(), "en");
        EXPECT_EQ(info.cpuArchitecture(), device.system().cpuArchitecture);
        // The runtime has nothing to offer for these, so they stay absent instead of becoming
        // empty strings.
        for (const auto& absent : {info.osVersion(), info.osBuild(), info.productName(), info.lcdDensity()}) {
            EXPECT_EQ(absent, std::nullopt);
        }
    }
    // No file access at all is the same.
    runAs("AND 13,9,5", "Android Linux 13");
    // With a null storage the constructor has to skip the file and not call through the pointer.
    EXPECT_EQ(DeviceInfo(device.system(), nullptr).productBrand(), "Android");
}

TEST(DeviceInfoText, SystemPartEndsAtTheLastDigitBeforeABlank) {
    // The cut falls after the blank that follows the last digit. In \"Windows 10 x64\" that is the
    // 0 of 10, since the 4 of x64 has no blank after it, so the blank stays with the system part.
    // Without such a digit the whole text is the system and the model is empty.
    const std::pair<std::string, std::pair<std::string, std::string>> cases[] = {
        {"Windows 10 x64", {"Windows 10 ", "x64"}},
        {"Mac OS 10.15.7 MacBookPro 2 x", {"Mac OS 10.15.7 MacBookPro 2 ", "x"}},
        {"Android Linux 13", {"Android Linux 13", ""}},
        {"1 model", {"1 model", ""}},  // nothing before the digit
        {"", {"", ""}},
    };
    // Joined together, the two parts give back the text in each of these cases; nothing is
    // trimmed.
    for (const auto& [text, parts] : cases) {
        EXPECT_EQ(DeviceInfo::splitOsText(text), parts) << text;
    }
}

}  // namespace
