// Answers the interface's questions about the conditions a level names before
// it should be played: a doctor trained to a minimum level. No level is locked
// by them; the level-locked popup shows them and the doctors screen hints at
// the training they ask for.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/definitions/PrerequisiteDefinition.h"

namespace game {

class DefinitionsSystem;
class Progress;

class PrerequisitesSystem {
public:
    using List = std::vector<std::shared_ptr<PrerequisiteDefinition>>;

    explicit PrerequisitesSystem(const DefinitionsSystem& p_definitions) : m_definitions(&p_definitions) {}

    void setProgress(const Progress* p_progress) { m_progress = p_progress; }
    // Builds the index by level once; later calls do nothing.
    void init();
    bool isLocked(int p_levelId) const { return false; }
    bool isLockedByConditions(int p_levelId) const { return false; }
    bool isLockedByDoctorConditions(int p_levelId, int p_doctorId);
    // The level's conditions in file order; nothing when it has none.
    const List* getForLevel(int p_levelId);
    bool check(const PrerequisiteDefinition& p_prerequisite);
    void destroy();

private:
    const DefinitionsSystem* m_definitions;
    const Progress* m_progress = nullptr;
    std::optional<std::map<int, List>> m_index;
};

}  // namespace game
