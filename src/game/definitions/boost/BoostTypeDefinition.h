// A kind of boost ("horizontal", "picker", ...) with its grades.
#pragma once

#include <string>
#include <vector>

#include "core/definitions/Definition.h"
#include "game/definitions/boost/BoostGradeDefinition.h"

namespace game {

class BoostTypeDefinition : public core::Definition {
public:
    std::string type;
    std::vector<BoostGradeDefinition> grades;

    // The first grade of that id, or nothing.
    const BoostGradeDefinition* getGrade(int p_id) const {
        for (const BoostGradeDefinition& grade : grades) {
            if (grade.id == p_id) return &grade;
        }
        return nullptr;
    }
};

}  // namespace game
