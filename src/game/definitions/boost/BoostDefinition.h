// One boost a doctor can bring into a level: its type, its tile colour and its
// picture. Its strength at each grade comes from the type.
#pragma once

#include <memory>
#include <string>

#include "core/definitions/Definition.h"
#include "game/definitions/AssetDefinition.h"
#include "game/definitions/boost/BoostTypeDefinition.h"

namespace game {

class BoostDefinition : public core::Definition {
public:
    std::shared_ptr<BoostTypeDefinition> typeDefinition;
    int id_pawn = 0;
    std::shared_ptr<AssetDefinition> asset;

    std::string type() const { return typeDefinition ? typeDefinition->type : std::string(); }
    std::string asset_file() const { return asset ? asset->file : std::string(); }
    int maxLevel() const { return typeDefinition ? static_cast<int>(typeDefinition->grades.size()) : 0; }

    // 0 for a grade the type does not have.
    int getPowerByGrade(int p_grade) const { return grade(p_grade) ? grade(p_grade)->power : 0; }
    int getTargetCountByGrade(int p_grade) const { return grade(p_grade) ? grade(p_grade)->target_count : 0; }
    double getMultiplierByGrade(int p_grade) const { return grade(p_grade) ? grade(p_grade)->multiplier : 0; }

    void destroy() override { asset.reset(); }

private:
    const BoostGradeDefinition* grade(int p_grade) const {
        return typeDefinition ? typeDefinition->getGrade(p_grade) : nullptr;
    }
};

}  // namespace game
