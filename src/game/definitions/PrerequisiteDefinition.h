// A condition a level names before it should be played: a doctor trained to at
// least a given level.
#pragma once

#include <memory>
#include <string>

#include "core/definitions/Definition.h"
#include "game/definitions/hero/DoctorDefinition.h"

namespace game {

class PrerequisiteDefinition : public core::Definition {
public:
    static constexpr const char* TYPE_DOCTOR = "doctor";

    int level_id = 0;
    std::string type;
    int doctor_id = 0;
    std::shared_ptr<DoctorDefinition> doctor;
    int min_level = 0;
};

}  // namespace game
