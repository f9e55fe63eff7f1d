// The catalogue of levels. It reads no file at start: a level file is fetched
// when the level is asked for, checked whole, read and kept for the run. It can
// also walk all levels in one go, and it holds the single level that an editor
// or the solver hands the program at start.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/Connections.h"
#include "base/Signal.h"
#include "core/definitions/Definitions.h"
#include "game/definitions/DefinitionsLoader.h"
#include "game/definitions/level/LevelDefinition.h"

namespace game {

class DefinitionsSystem;

class LevelDefinitions : public core::Definitions {
public:
    static constexpr int LAST_DISEASE = 5;
    static constexpr int LAST_VISIBLE_DISEASE = 4;

    // The last level id of each disease 1 to 5.
    static int lastLevelOf(int p_disease);
    // "levels/001/level_001_007.xml", as the loader is asked for it.
    static std::string levelPath(int p_disease, int p_level);
    // The maker the definitions system calls at the end of its build.
    static std::unique_ptr<core::Definitions> create(DefinitionsLoader& p_loader, DefinitionsSystem& p_definitions);

    LevelDefinitions();
    ~LevelDefinitions() override;

    // Reads a level handed in at start, if any (core::Switches::LEVEL_DATA).
    void init(DefinitionsLoader& p_loader, DefinitionsSystem& p_definitions);

    // Signals the level at once when it is cached, else fetches it. Listen first.
    void getLevelDefinition(int p_disease, int p_level);
    void loadLevel(int p_disease, int p_level);
    void loadAll() override;

    // The cached level, or nothing; loads nothing.
    std::shared_ptr<core::Definition> getDefinition(std::int32_t p_id) const override;
    std::shared_ptr<LevelDefinition> getLoadedDefinition(int p_id) const;
    const std::map<int, std::shared_ptr<LevelDefinition>>& definitions() const { return m_definitions; }
    const std::shared_ptr<LevelDefinition>& loaded_level() const { return m_loadedLevel; }
    // Why the level handed in at start was refused; "" when it was taken or none came.
    const std::string& loaded_level_fault() const { return m_loadedFault; }

    // Reads and checks a level text; the fault names p_source. Nothing is kept.
    struct ReadResult {
        std::shared_ptr<LevelDefinition> level;
        std::string fault;
    };
    ReadResult read(const std::string& p_text, const std::string& p_source) const;
    ReadResult read(const pugi::xml_document& p_document, const std::string& p_source) const;

    base::Signal<std::shared_ptr<LevelDefinition>> signalOnDefinitionLoaded;
    // A level asked for could not be had: its id and what went wrong, naming the file.
    base::Signal<int, std::string> signalOnDefinitionFailed;
    base::Signal<>* signalAllLoaded() override { return &m_signalOnDefinitionsLoaded; }

    void destroy() override;

private:
    void listen();
    void onLevelDocument(DefinitionsLoader::Document p_document);
    void onLevelError();
    void finishSingle(DefinitionsLoader::Document p_document);
    void walkStep(DefinitionsLoader::Document p_document);
    void walkNext();
    void loadCurrentWalkFile();
    void fail(int p_level, const std::string& p_message);

    DefinitionsLoader* m_loader = nullptr;
    // The catalogue is no base::Object: its listening to the loader ends with it.
    base::Connections m_loaderConnections;
    DefinitionsSystem* m_definitionsSystem = nullptr;
    std::map<int, std::shared_ptr<LevelDefinition>> m_definitions;
    std::shared_ptr<LevelDefinition> m_loadedLevel;
    std::string m_loadedFault;
    base::Signal<> m_signalOnDefinitionsLoaded;

    // The single load in flight, and one asked for while the walk runs.
    struct Request {
        int disease = 0;
        int level = 0;
    };
    std::optional<Request> m_single;
    std::optional<Request> m_waitingSingle;
    bool m_walking = false;
    int m_walkDisease = 1;
    int m_walkLevel = 1;
    bool m_destroyedCatalogue = false;
};

}  // namespace game
