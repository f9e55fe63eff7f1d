// Runs each game-data test on a fresh process over the virtual device, with the
// log collected and the shipped definition files at hand.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Random.h"
#include "core/Debug.h"
#include "core/Now.h"
#include "core/Switches.h"
#include "game/definitions/DefinitionsSystem.h"
#include "support/TestFiles.h"
#include "support/VirtualDevice.h"

namespace gametest {

inline constexpr const char* ADDRESS = "http://defs.test/";
inline constexpr const char* VERSION_QUERY = ".xml?v=13.9.5.5029";

// A shipped definition file, as it stands in the source tree.
inline std::string shippedFile(const std::string& p_name) {
    return support::sourceFile("content/definitions/" + p_name + ".xml");
}

inline runtime::HttpResponse answer(std::string p_body, int p_status = 200) {
    runtime::HttpResponse response;
    response.status = p_status;
    response.body = std::move(p_body);
    if (p_status >= 300) response.error = "HTTP " + std::to_string(p_status);
    return response;
}

class DefinitionsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        core::Debug::reset();
        core::Switches::reset();
        core::Debug::setOutput([this](const std::string& p_line) { printed.push_back(p_line); });
        core::Now::init(device.clock());
        base::Random::shared().seed(7);
    }
    void TearDown() override {
        core::Debug::reset();
        core::Now::reset();
        core::Switches::reset();
        base::Reaper::collect();
    }

    // The address answers every definition file with its shipped copy.
    void serveShippedFiles() {
        for (const std::string& name : game::DefinitionsSystem::fileNames()) {
            device.scriptedHttp().route(std::string(ADDRESS) + name + ".xml", answer(shippedFile(name)));
        }
    }
    // Ticks as the application does until the data is ready, at most p_ticks times.
    int tickUntilLoaded(game::DefinitionsSystem& p_system, int p_ticks = 60) {
        int ticks = 0;
        while (!p_system.loaded() && ticks < p_ticks) {
            device.runFrames(1);
            p_system.onTick();
            ++ticks;
        }
        return ticks;
    }
    // Log lines containing the text.
    std::vector<std::string> lines(const std::string& p_text) const {
        std::vector<std::string> found;
        for (const auto& line : printed) {
            if (line.find(p_text) != std::string::npos) found.push_back(line);
        }
        return found;
    }

    support::VirtualDevice device;
    std::vector<std::string> printed;
};

// Parses one fixture text; the catalogues read the root element.
inline pugi::xml_node parseRoot(pugi::xml_document& p_document, const char* p_text) {
    EXPECT_TRUE(p_document.load_string(p_text));
    return p_document.document_element();
}

}  // namespace gametest
