/*
 * Loads the definitions through the game's own system, driving its ticks and the file requests by
 * hand, and then walks the levels folder. The levels come second because the loaded level
 * catalogue is what parses them. A definitions failure ends the load with a fault, while a refused
 * level is only recorded and the walk goes on.
 */
#include "ContentData.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "game/definitions/level/LevelDefinitions.h"

namespace report {

namespace fs = std::filesystem;

namespace {
// The definition files arrive one a poll; the loader pauses a tick after every third.
constexpr int LOAD_POLLS = 500;

// A file that can't be opened gives an empty text, which is left to the level reader to judge.
std::string fileText(const fs::path& p_path) {
    std::ifstream in(p_path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

ContentData::ContentData(std::string p_content) : m_content(std::move(p_content)) {}

bool ContentData::load() {
    std::error_code error;
    const fs::path root = fs::weakly_canonical(fs::path(m_content), error);
    if (error || !fs::is_directory(root / "definitions")) {
        m_fault = "no definitions folder under " + m_content;
        return false;
    }
    m_content = root.string();
    // The game reads a definitions folder given as a file address the same way.
    m_http.allowFileRoot(m_content);
    m_definitions = std::make_unique<game::DefinitionsSystem>(m_http);
    // Set before init so that the catalogue built is a LevelDefinitions; the unchecked static_cast
    // in readLevels relies on it.
    m_definitions->setLevelCatalogueFactory(&game::LevelDefinitions::create);
    m_definitions->init("file://" + m_content + "/definitions/");
    for (int poll = 0; poll < LOAD_POLLS && !m_definitions->loaded(); ++poll) {
        m_definitions->onTick();
        m_http.poll();
    }
    if (!m_definitions->loaded()) {
        m_fault = "the definition files did not load from " + m_content + "/definitions";
        return false;
    }
    readLevels();
    return true;
}

void ContentData::readLevels() {
    const auto* catalogue = static_cast<const game::LevelDefinitions*>(m_definitions->levelDefinitions());
    static const std::regex NAME(R"(level_\d{3}_\d{3}\.xml)");
    std::error_code error;
    // The error code overloads keep the walk from throwing on a folder it can't read: a missing
    // levels folder leaves the maps empty, and load still returns true.
    for (fs::recursive_directory_iterator it(fs::path(m_content) / "levels", error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file() || !std::regex_match(it->path().filename().string(), NAME)) continue;
        const std::string source = fs::relative(it->path(), m_content).string();
        game::LevelDefinitions::ReadResult read = catalogue->read(fileText(it->path()), source);
        if (!read.level) {
            m_refused[source] = read.fault;
            continue;
        }
        // The key is the id the level itself reports, not the file name, so a later file with the
        // same id replaces the earlier one.
        m_levels[read.level->id_def()] = read.level;
    }
}

}  // namespace report
