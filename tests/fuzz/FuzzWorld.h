// What the fuzz targets share: the virtual device with the program's static
// services wired to it as a start does, the log kept quiet, and the game's
// real catalogues read once for the targets that need them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "base/Object.h"
#include "core/Debug.h"
#include "core/Duration.h"
#include "core/Now.h"
#include "core/Session.h"
#include "core/SessionData.h"
#include "core/Switches.h"
#include "core/utils/FileUtil.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/level/LevelDefinitions.h"
#include "support/VirtualDevice.h"

namespace fuzz {

inline std::string text(const std::uint8_t* p_data, std::size_t p_size) {
    return std::string(reinterpret_cast<const char*>(p_data), p_size);
}

inline std::string sourceFile(const std::string& p_relative) {
    std::ifstream in(std::string(QUILLOMAR_SOURCE_DIR) + "/" + p_relative, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class FuzzWorld {
public:
    static constexpr const char* ADDRESS = "http://defs.fuzz/";

    FuzzWorld() {
        core::Debug::setOutput([](const std::string&) {});
        core::Debug::init(device.http(), device.clock());
        core::Now::init(device.clock());
        core::Duration::init(device.clock());
        core::SessionData::init(device.files());
        core::FileUtil::init(device.files());
        startSession();
    }

    // A start of the program on a store emptied of what the last input left.
    void startSession() {
        support::MemorySecureStore& store = device.memoryStore();
        const auto items = store.committed();
        for (const auto& item : items) store.removeItem(item.first);
        store.commit();
        core::Session::reset();
        core::Session::init(device.system(), device.secureStore());
    }

    // The catalogues of the shipped game, read from the content folder.
    game::DefinitionsSystem& definitions() {
        if (m_definitions) return *m_definitions;
        for (const char* name : {"daily_reward", "prerequisites"}) {
            serve(std::string(name) + ".xml", sourceFile(std::string("content/definitions/") + name + ".xml"));
        }
        m_definitions = std::make_unique<game::DefinitionsSystem>(device.http());
        m_definitions->setLevelCatalogueFactory(&game::LevelDefinitions::create);
        m_definitions->init(ADDRESS);
        for (int frame = 0; frame < 400 && !m_definitions->loaded(); ++frame) {
            m_definitions->onTick();
            device.runFrames(1);
        }
        if (!m_definitions->loaded()) std::abort();
        return *m_definitions;
    }
    game::LevelDefinitions& levels() { return *static_cast<game::LevelDefinitions*>(definitions().levelDefinitions()); }

    support::VirtualDevice device;

private:
    void serve(const std::string& p_path, const std::string& p_body) {
        runtime::HttpResponse response;
        response.status = 200;
        response.body = p_body;
        device.scriptedHttp().route(ADDRESS + p_path, response);
    }

    std::unique_ptr<game::DefinitionsSystem> m_definitions;
};

// One world for the whole run: the catalogues are read once.
inline FuzzWorld& world() {
    static FuzzWorld* s_world = new FuzzWorld();
    return *s_world;
}

}  // namespace fuzz
