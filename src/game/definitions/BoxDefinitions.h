// The treasure boxes of the "boxes" file, found by disease and grade.
#pragma once

#include <pugixml.hpp>

#include "game/definitions/AssetDefinitions.h"
#include "game/definitions/BoxDefinition.h"
#include "game/definitions/GradeDefinitions.h"
#include "game/definitions/TypedDefinitions.h"

namespace game {

class BoxDefinitions : public TypedDefinitions<BoxDefinition> {
public:
    // Boxes exist for the first four diseases; later ones use the fourth's.
    static constexpr int LAST_BOX_DISEASE = 4;

    void init(const pugi::xml_node& p_root, const GradeDefinitions& p_grades, const AssetDefinitions& p_assets);
    // The first box of that disease and grade, of either type; nothing when none.
    std::shared_ptr<BoxDefinition> getByDiseaseAndGrade(int p_diseaseId, int p_grade) const;
};

}  // namespace game
