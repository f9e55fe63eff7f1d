// Starts a game test on the virtual device with the game's real definition
// files loaded into the catalogues, level files served from the content
// folder, and a stand-in for the server clock, the statistics and the sounds.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/CoreFixture.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/level/LevelDefinitions.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressMigration.h"
#include "game/progress/iProgressServices.h"
#include "support/TestFiles.h"

namespace gametest {

using support::sourceFile;

class FakeServices : public game::iProgressServices {
public:
    std::int64_t serverTime() const override { return now; }
    void addStats(const std::string& p_action, const nlohmann::ordered_json& p_data) override {
        stats.push_back({p_action, p_data});
    }
    std::optional<LevelCounters> levelCounters() const override { return counters; }
    void setSoundSwitches(bool p_effects, bool p_music) override {
        effects = p_effects;
        music = p_music;
    }

    std::int64_t now = 1'700'000'000;
    std::optional<LevelCounters> counters;
    std::vector<std::pair<std::string, base::json::Json>> stats;
    bool effects = false;
    bool music = false;
};

class GameDataFixture : public coretest::CoreFixture {
protected:
    static constexpr const char* ADDRESS = "http://defs.test/";

    void SetUp() override {
        coretest::CoreFixture::SetUp();
        for (const char* name : {"daily_reward", "prerequisites"}) {
            serve(std::string(name) + ".xml", sourceFile(std::string("content/definitions/") + name + ".xml"));
        }
    }
    void TearDown() override {
        progress = nullptr;
        if (definitions) definitions->destroy();
        definitions.reset();
        game::ProgressMigration::setOldBoxesText(std::nullopt);
        coretest::CoreFixture::TearDown();
    }

    // Answers a request for the file under the definitions address.
    void serve(const std::string& p_path, const std::string& p_body, int p_status = 200) {
        runtime::HttpResponse response;
        response.status = p_status;
        response.body = p_body;
        if (p_status != 200) response.error = "not found";
        device.scriptedHttp().route(ADDRESS + p_path, response);
    }
    void serveRealLevels() {
        for (int level = 1; level <= 3; ++level) {
            const std::string path = game::LevelDefinitions::levelPath(1, level);
            serve(path, sourceFile("content/" + path));
        }
    }

    // Loads every catalogue from the real files; the level catalogue comes last.
    void loadDefinitions() {
        definitions = std::make_unique<game::DefinitionsSystem>(device.http());
        definitions->setLevelCatalogueFactory(&game::LevelDefinitions::create);
        definitions->init(ADDRESS);
        for (int frame = 0; frame < 200 && !definitions->loaded(); ++frame) {
            definitions->onTick();
            device.runFrames(1);
        }
        ASSERT_TRUE(definitions->loaded());
    }
    game::LevelDefinitions& levels() { return *static_cast<game::LevelDefinitions*>(definitions->levelDefinitions()); }
    void frames(int p_count = 3) { device.runFrames(p_count); }

    // A progress as the game makes it at start, read from the local store.
    game::Progress& startProgress() {
        progress = base::Owned<game::Progress>(new game::Progress(*definitions, services));
        progress->init();
        progress->loadFromLocalStore();
        return *progress;
    }
    // Ends the program (the frame's writes reach the store) and starts it again.
    game::Progress& restartGame() {
        progress = nullptr;
        device.memoryStore().commit();
        restartProcess();
        return startProgress();
    }
    std::string stored(const std::string& p_key) { return core::Session::getS(p_key); }
    base::json::Json storedJson(const std::string& p_key) {
        return base::json::parse(stored(p_key)).value_or(base::json::Json());
    }
    bool logged(const std::string& p_part) const {
        for (const auto& line : printed) {
            if (line.find(p_part) != std::string::npos) return true;
        }
        return false;
    }

    FakeServices services;
    std::unique_ptr<game::DefinitionsSystem> definitions;
    base::Owned<game::Progress> progress;
};

}  // namespace gametest
