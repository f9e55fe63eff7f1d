// The platform services' tests start a fresh process state on a virtual device
// that reports the system a test asks for, and wire the services to it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Debug.h"
#include "core/Now.h"
#include "core/Session.h"
#include "core/SessionData.h"
#include "core/Switches.h"
#include "core/friends/Friend.h"
#include "core/friends/iAvatarGraphics.h"
#include "core/login/FacebookSession.h"
#include "core/login/FacebookSystem.h"
#include "core/platform/NCommon.h"
#include "core/push/PushNotificationSystem.h"
#include "core/utils/SystemUtil.h"
#include "ostrel/TextureStore.h"
#include "support/VirtualDevice.h"

namespace platformtest {

using runtime::OperatingSystem;

inline const char* nameOf(OperatingSystem p_os) {
    // Desktop breaks out to the final return, so a value outside the enumeration also yields
    // "Desktop" and no path is left without a result.
    switch (p_os) {
        case OperatingSystem::Android:
            return "Android";
        case OperatingSystem::Ios:
            return "Ios";
        case OperatingSystem::Desktop:
            break;
    }
    return "Desktop";
}

// There is no SetUp() here: device is null until a test calls start(), and the helpers that reach
// into it may be used only after that.
class PlatformFixture : public ::testing::Test {
protected:
    void TearDown() override {
        // The resets run while the device still exists, since it is destroyed only with the
        // fixture. The log output set in wire() captures this fixture and must not be used beyond
        // it.
        resetAll();
        base::Reaper::collect();
    }
    static void resetAll() {
        core::PushNotificationSystem::reset();
        core::NCommon::reset();
        core::Friend::reset();
        core::FacebookSession::reset();
        core::FacebookSystem::resetProcess();
        core::Debug::reset();
        core::Now::reset();
        core::Session::reset();
        core::SessionData::reset();
        core::SystemUtil::reset();
        core::Switches::reset();
        core::NCommon::logEnabled = false;
    }
    // A new process on a device reporting p_os.
    void start(OperatingSystem p_os = OperatingSystem::Desktop) {
        // The old device lives until the assignment below, so the resets run before it goes.
        // References taken from it end there.
        resetAll();
        support::VirtualDevice::Options options;
        options.os = p_os;
        device = std::make_unique<support::VirtualDevice>(options);
        wire();
    }
    // A new process on the same device.
    void restartProcess() {
        // Static state starts over while the device, with its files and secure store, stays. This
        // is how a test can see what outlives a process.
        resetAll();
        wire();
    }
    void wire() {
        // Set first, so that lines logged by the initialisations after it land in printed as well.
        core::Debug::setOutput([this](const std::string& p_line) { printed.push_back(p_line); });
        core::Debug::init(device->http(), device->clock());
        core::Now::init(device->clock());
        core::Session::init(device->system(), device->secureStore());
        core::SessionData::init(device->files());
        core::SystemUtil::init(*device);
        core::NCommon::setRuntime(device->native().nativeExtension(), device->system());
        // A test that wants another client or decoder calls setServices() again after start().
        core::Friend::setServices(device->http(), device->bitmaps());
    }
    support::ScriptedNativeServices& native() { return device->scriptedNative(); }
    const std::vector<runtime::HttpRequest>& sent() { return device->scriptedHttp().requests(); }
    bool printedContains(const std::string& p_text) const {
        for (const auto& line : printed) {
            // The text has to lie within one line; a match running over two lines is not found.
            if (line.find(p_text) != std::string::npos) return true;
        }
        return false;
    }
    // Runs frames until the clock has moved p_ms.
    void wait(double p_ms) { device->runFrames(static_cast<int>(p_ms / support::VirtualDevice::FRAME_MS) + 1); }

    std::unique_ptr<support::VirtualDevice> device;
    // Neither start() nor restartProcess() empties this, so lines from an earlier process still
    // match. A test that needs only new lines clears it first.
    std::vector<std::string> printed;
};

// A sprite that remembers what it was given.
class RecordingSprite : public core::iAvatarSprite {
public:
    explicit RecordingSprite(ostrel::TextureStore& p_store) : m_store(p_store) {}
    void initialize(const std::optional<std::string>& p_textureId) override {
        // Without an id the texture stays as it was, which for a new sprite is none.
        if (p_textureId) texture = m_store.get(*p_textureId);
    }
    void setTextureDirect(std::shared_ptr<ostrel::Texture> p_texture) override { texture = std::move(p_texture); }
    void setScale(double p_x, double p_y) override {
        scaleX = p_x;
        scaleY = p_y;
    }
    void setPosition(double p_x, double p_y) override {
        x = p_x;
        y = p_y;
    }
    // The sign of the scale is ignored, so a mirrored sprite keeps its size, and fractions are cut
    // off: 3 units at 0.5 give 1. Without a texture the size is 0.
    int width() const override { return texture ? static_cast<int>(texture->width() * std::abs(scaleX)) : 0; }
    int height() const override { return texture ? static_cast<int>(texture->height() * std::abs(scaleY)) : 0; }

    std::shared_ptr<ostrel::Texture> texture;
    // The position starts at -1 so that a sprite placed at 0 can be told from one that was never
    // placed.
    double scaleX = 1, scaleY = 1, x = -1, y = -1;

private:
    // Held by reference, so the store has to outlive the sprite.
    ostrel::TextureStore& m_store;
};

// Avatars over a real texture store holding a 4 x 4 black square.
class RecordingAvatars : public core::iAvatarGraphics {
public:
    // The black square goes straight into the store and so is not counted in made.
    RecordingAvatars() { store.makeFromBitmap(core::Friend::BLACK_TEXTURE, square(4, 4, 0xFF000000)); }
    // FriendsTest casts its avatars to RecordingSprite and relies on no other type being made
    // here.
    base::Owned<core::iAvatarSprite> createSprite() override { return base::makeOwned<RecordingSprite>(store); }
    std::shared_ptr<ostrel::Texture> makeTexture(const std::string& p_id, runtime::Bitmap p_bitmap) override {
        // Counts requests for a texture, so 0 means that no picture got as far as one.
        ++made;
        return store.makeFromBitmap(p_id, std::move(p_bitmap));
    }
    static runtime::Bitmap square(int p_width, int p_height, std::uint32_t p_argb) {
        runtime::Bitmap bitmap;
        bitmap.width = p_width;
        bitmap.height = p_height;
        // Despite the name the sides may differ, and a side of 0 gives no pixels. Two negative
        // sides would multiply to a positive count, so callers clamp them.
        for (int i = 0; i < p_width * p_height; ++i) {
            // Reorders 0xAARRGGBB into the bytes red, green, blue, alpha: 0xFF000000 becomes 0, 0,
            // 0, 255, which is opaque black.
            bitmap.rgba.insert(bitmap.rgba.end(),
                               {static_cast<std::uint8_t>(p_argb >> 16), static_cast<std::uint8_t>(p_argb >> 8),
                                static_cast<std::uint8_t>(p_argb), static_cast<std::uint8_t>(p_argb >> 24)});
        }
        return bitmap;
    }

    ostrel::TextureStore store;
    int made = 0;
};

}  // namespace platformtest
