// The game data the report plays with: every definition file of the content
// folder read into the real catalogues, and every level file found under its
// levels folder, read and checked as the level catalogue does.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/definitions/DefinitionsSystem.h"
#include "runtime/desktop/Http.h"

namespace game {
class LevelDefinition;
}

namespace report {

class ContentData {
public:
    // p_content is the content folder (holding definitions/ and levels/).
    explicit ContentData(std::string p_content);

    // False, with the reason in fault(), when the definitions did not load.
    bool load();
    const std::string& fault() const { return m_fault; }

    game::DefinitionsSystem& definitions() { return *m_definitions; }
    // The readable level files by level id; files refused by the reader are
    // left out and named in refused().
    const std::map<int, std::shared_ptr<game::LevelDefinition>>& levels() const { return m_levels; }
    const std::map<std::string, std::string>& refused() const { return m_refused; }

private:
    void readLevels();

    std::string m_content;
    runtime::desktop::Http m_http;
    std::unique_ptr<game::DefinitionsSystem> m_definitions;
    std::map<int, std::shared_ptr<game::LevelDefinition>> m_levels;
    std::map<std::string, std::string> m_refused;
    std::string m_fault;
};

}  // namespace report
