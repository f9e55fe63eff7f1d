/*
 * Fetches level files one at a time through the loader, has each one checked and built, and caches
 * the results by level id. Two kinds of load share that loader: a single level asked for
 * (m_single) and a walk over all levels (m_walking). The loader's answer does not say which
 * request it belongs to, so these two members decide who gets it. A single asked for during the
 * walk waits in m_waitingSingle and is fetched between two walk files. init must come first, since
 * it sets the loader and the game data; destroy lets go of the loader again.
 */
#include "game/definitions/level/LevelDefinitions.h"

#include <fmt/format.h>

#include <array>

#include "base/Xml.h"
#include "core/Debug.h"
#include "core/Switches.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/level/LevelValidator.h"

namespace game {

namespace {
// Level ids run on from one disease to the next: disease 1 ends at 15 and disease 2 at 35, so
// disease 2 holds levels 16 to 35.
constexpr std::array<int, LevelDefinitions::LAST_DISEASE> LAST_LEVELS = {15, 35, 60, 90, 120};
// The source named when the level handed in at start is refused.
constexpr const char* START_LEVEL_SOURCE = "the start level (LEVEL)";

// Pads but never cuts: 7 becomes "007", 120 stays "120".
std::string threeDigits(int p_number) { return fmt::format("{:03d}", p_number); }
}  // namespace

int LevelDefinitions::lastLevelOf(int p_disease) {
    // Returns 0 for a disease outside 1 to 5, which also keeps the array index below in range.
    if (p_disease < 1 || p_disease > LAST_DISEASE) return 0;
    return LAST_LEVELS[static_cast<std::size_t>(p_disease - 1)];
}

std::string LevelDefinitions::levelPath(int p_disease, int p_level) {
    return "levels/" + threeDigits(p_disease) + "/level_" + threeDigits(p_disease) + "_" + threeDigits(p_level) +
           ".xml";
}

std::unique_ptr<core::Definitions> LevelDefinitions::create(DefinitionsLoader& p_loader,
                                                            DefinitionsSystem& p_definitions) {
    auto catalogue = std::make_unique<LevelDefinitions>();
    catalogue->init(p_loader, p_definitions);
    return catalogue;
}

LevelDefinitions::LevelDefinitions() = default;

LevelDefinitions::~LevelDefinitions() { destroy(); }

void LevelDefinitions::init(DefinitionsLoader& p_loader, DefinitionsSystem& p_definitions) {
    m_loader = &p_loader;
    m_definitionsSystem = &p_definitions;
    m_definitions.clear();
    // Connected before the early return below, because later fetches are answered only through
    // these signals, start level or not.
    listen();
    if (core::Switches::LEVEL_DATA.empty()) return;
    ReadResult result = read(core::Switches::LEVEL_DATA, START_LEVEL_SOURCE);
    if (!result.level) {
        // The editor or solver gets the reason; the game itself goes on without it.
        core::Debug::error("[Levels] refused " + result.fault);
        // Kept without the source, which the solver's own line names.
        const std::string source = std::string(START_LEVEL_SOURCE) + ": ";
        m_loadedFault = result.fault.starts_with(source) ? result.fault.substr(source.size()) : result.fault;
        return;
    }
    m_loadedLevel = std::move(result.level);
    core::Switches::isEditor = true;
}

void LevelDefinitions::listen() {
    m_loaderConnections.add(m_loader->signalOnLevelDefinitionLoaded, this, &LevelDefinitions::onLevelDocument);
    m_loaderConnections.add(m_loader->signalOnError, this, &LevelDefinitions::onLevelError);
}

LevelDefinitions::ReadResult LevelDefinitions::read(const std::string& p_text, const std::string& p_source) const {
    pugi::xml_document document;
    const base::xml::ParseResult parsed = base::xml::parse(document, p_text);
    // A null level marks failure, and the fault is filled in just then; callers test the level.
    if (!parsed.ok) return {nullptr, p_source + ": not a level file (" + parsed.error + ")"};
    return read(document, p_source);
}

LevelDefinitions::ReadResult LevelDefinitions::read(const pugi::xml_document& p_document,
                                                    const std::string& p_source) const {
    if (m_definitionsSystem == nullptr) return {nullptr, p_source + ": the game data is not loaded"};
    // The check comes before load, so a refused document is never turned into a LevelDefinition.
    if (const auto fault = LevelValidator::check(p_document, *m_definitionsSystem)) {
        return {nullptr, p_source + ": " + *fault};
    }
    auto level = std::make_shared<LevelDefinition>(*m_definitionsSystem);
    level->load(p_document);
    return {std::move(level), {}};
}

void LevelDefinitions::getLevelDefinition(int p_disease, int p_level) {
    // The level id alone is the key, as no two diseases share one; p_disease only serves to find
    // the file.
    if (const auto it = m_definitions.find(p_level); it != m_definitions.end()) {
        // This copy of the pointer keeps the level alive even if a listener empties the cache
        // during the dispatch.
        const std::shared_ptr<LevelDefinition> level = it->second;
        signalOnDefinitionLoaded.dispatch(level);
        return;
    }
    loadLevel(p_disease, p_level);
}

void LevelDefinitions::loadLevel(int p_disease, int p_level) {
    if (m_loader == nullptr) return;
    if (m_walking) {
        // The loader fetches one file at a time; the walk hands over after its file.
        m_waitingSingle = Request{p_disease, p_level};
        return;
    }
    // Noted before the loader is called, so that the answer finds its request however soon it
    // comes.
    m_single = Request{p_disease, p_level};
    m_loader->loadLevel(threeDigits(p_disease), "level_" + threeDigits(p_disease) + "_" + threeDigits(p_level));
}

void LevelDefinitions::onLevelDocument(DefinitionsLoader::Document p_document) {
    // The single is tested first: when one is fetched in the middle of a walk both members are
    // set, and the walk asks for no file of its own until that single is done.
    if (m_single) {
        finishSingle(std::move(p_document));
    } else if (m_walking) {
        walkStep(std::move(p_document));
    }
}

void LevelDefinitions::onLevelError() {
    if (m_single) {
        const Request request = *m_single;
        // Copied and cleared before the failure is signalled, since a listener may ask for another
        // level at once and so set m_single anew.
        m_single.reset();
        fail(request.level, "level file " + levelPath(request.disease, request.level) + " could not be fetched");
        // The walk's current file was held back for this single, so it is fetched now without
        // moving on.
        if (m_walking) loadCurrentWalkFile();
    } else if (m_walking) {
        walkNext();  // a file that cannot be fetched is skipped
    }
}

void LevelDefinitions::fail(int p_level, const std::string& p_message) {
    core::Debug::error("[Levels] " + p_message);
    signalOnDefinitionFailed.dispatch(p_level, p_message);
}

void LevelDefinitions::finishSingle(DefinitionsLoader::Document p_document) {
    const Request request = *m_single;
    m_single.reset();
    const std::string source = "level file " + levelPath(request.disease, request.level);
    if (!p_document) {
        fail(request.level, source + ": not a level file (it does not parse as XML)");
    } else if (ReadResult result = read(*p_document, source); !result.level) {
        fail(request.level, result.fault);
    } else {
        const std::shared_ptr<LevelDefinition> level = result.level;
        // Stored under the id written in the file, not the one in the request.
        m_definitions[level->id_def()] = level;
        signalOnDefinitionLoaded.dispatch(level);
    }
    if (m_walking) loadCurrentWalkFile();
}

void LevelDefinitions::loadAll() {
    if (m_loader == nullptr || m_walking) return;
    m_walking = true;
    m_walkDisease = 1;
    m_walkLevel = 1;
    loadCurrentWalkFile();
}

// Fetches the next file of a walk, letting a waiting single go first. The walk's position stays as
// it is meanwhile, and the end of the single calls this again for the same walk file.
void LevelDefinitions::loadCurrentWalkFile() {
    if (m_waitingSingle) {
        const Request request = *m_waitingSingle;
        m_waitingSingle.reset();
        m_single = request;
        m_loader->loadLevel(threeDigits(request.disease),
                            "level_" + threeDigits(request.disease) + "_" + threeDigits(request.level));
        return;
    }
    m_loader->loadLevel(threeDigits(m_walkDisease),
                        "level_" + threeDigits(m_walkDisease) + "_" + threeDigits(m_walkLevel));
}

// Faults met on the walk are only logged; signalOnDefinitionFailed is kept for levels asked for
// singly. Either way the walk goes on.
void LevelDefinitions::walkStep(DefinitionsLoader::Document p_document) {
    const std::string source = "level file " + levelPath(m_walkDisease, m_walkLevel);
    if (!p_document) {
        core::Debug::error("[Levels] " + source + ": not a level file (it does not parse as XML)");
    } else if (ReadResult result = read(*p_document, source); !result.level) {
        core::Debug::error("[Levels] " + result.fault);
    } else {
        m_definitions[result.level->id_def()] = result.level;
    }
    walkNext();
}

void LevelDefinitions::walkNext() {
    // After level 15 of disease 1 comes level 16 of disease 2: the level number is not reset.
    // After level 120 of disease 5 the disease becomes 6, which ends the walk.
    if (m_walkLevel < lastLevelOf(m_walkDisease)) {
        ++m_walkLevel;
    } else {
        ++m_walkDisease;
        ++m_walkLevel;
    }
    if (m_walkDisease <= LAST_DISEASE) {
        loadCurrentWalkFile();
        return;
    }
    // Cleared before the signal, so that listeners find the walk over.
    m_walking = false;
    m_signalOnDefinitionsLoaded.dispatch();
    // A single asked for while the last file was in flight is still waiting here, as no further
    // walk file gave it a turn.
    if (m_waitingSingle) {
        const Request request = *m_waitingSingle;
        m_waitingSingle.reset();
        loadLevel(request.disease, request.level);
    }
}

std::shared_ptr<core::Definition> LevelDefinitions::getDefinition(std::int32_t p_id) const {
    return getLoadedDefinition(p_id);
}

std::shared_ptr<LevelDefinition> LevelDefinitions::getLoadedDefinition(int p_id) const {
    const auto it = m_definitions.find(p_id);
    return it == m_definitions.end() ? nullptr : it->second;
}

void LevelDefinitions::destroy() {
    // The destructor calls destroy as well, so a second call must do nothing.
    if (m_destroyedCatalogue) return;
    m_destroyedCatalogue = true;
    signalOnDefinitionLoaded.removeAll();
    signalOnDefinitionFailed.removeAll();
    m_signalOnDefinitionsLoaded.removeAll();
    m_loaderConnections.disconnect();
    // With no loader, loadLevel and loadAll return at once without signalling.
    m_loader = nullptr;
    for (auto& [id, level] : m_definitions) level->destroy();
    m_definitions.clear();
    m_loadedLevel.reset();
    m_single.reset();
    m_waitingSingle.reset();
    m_walking = false;
    core::Definitions::destroy();
}

}  // namespace game
