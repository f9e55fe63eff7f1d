// A virtual device with the bitmap loader and the asset cache set on it, real
// PNG files of the baked content to install as the game's package, and the log
// collected.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Debug.h"
#include "core/GfxLoader.h"
#include "core/Now.h"
#include "core/Session.h"
#include "core/Switches.h"
#include "core/cache/AssetsCache.h"
#include "support/TestFiles.h"
#include "support/VirtualDevice.h"

namespace loadertest {

// The bytes of a baked file, read from the content this build made.
using support::bakedFile;

class LoaderFixture : public ::testing::Test {
public:
    void onAllLoaded() { ++allLoaded; }

protected:
    void SetUp() override {
        core::Switches::reset();
        core::Debug::reset();
        core::Debug::setOutput([this](const std::string& p_line) { lines.push_back(p_line); });
        device = std::make_unique<support::VirtualDevice>();
        core::Session::init(device->system(), device->secureStore());
        core::Now::init(device->clock());
        core::Session::setPlatform("localhost");  // the canvas build ("facebook") has no cache
        png = bakedFile("default/LoadingBar1.png");
        ASSERT_FALSE(png.empty()) << "the baked content is missing";
        core::GfxLoader::setDevice(device->http(), device->bitmaps(), &device->files());
    }
    void TearDown() override {
        core::GfxLoader::reset();
        core::Now::reset();
        core::Session::reset();
        core::Debug::reset();
        core::Switches::reset();
        device.reset();
    }

    int count(const std::string& p_line) const {
        int n = 0;
        for (const auto& line : lines) n += line == p_line ? 1 : 0;
        return n;
    }
    std::unique_ptr<support::VirtualDevice> device;
    std::vector<std::string> lines;
    std::string png;
    int allLoaded = 0;
};

}  // namespace loadertest
