// A treasure box: the disease whose levels give it, its grade, whether the box
// wheel sells it, and the reward entries drawn when it is opened.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/definitions/Definition.h"
#include "game/definitions/GradeDefinition.h"
#include "game/definitions/iWithAsset.h"

namespace game {

class BoxDefinition : public core::Definition, public iWithAsset {
public:
    // One entry of the draw. Its id is a box reward id (see getResourceByID).
    struct Reward {
        int id = 0;
        int cnt = 0;
        int chance = 0;  // weight in a draw; 0 is never drawn
    };

    int box_grade = 0;
    std::shared_ptr<GradeDefinition> grade;
    std::string category;
    std::string type;  // "win" or "lost"
    int disease_id = 0;
    bool buyable = false;
    std::vector<Reward> rewards;

    std::shared_ptr<AssetDefinition> asset() const override { return m_asset; }
    void setAsset(std::shared_ptr<AssetDefinition> p_asset) { m_asset = std::move(p_asset); }

    // The amount of the first entry of that id; 0 when the box lists none.
    int getCntByID(int p_id) const;
    const Reward* getRewardById(int p_id) const;

    // Box reward ids 5 and 6 give gems (2), 7 energy (1); any other nothing (-1).
    static int getResourceByID(int p_boxRewardId);
    // The icon of a resource: energy, gems, gold; "" for any other.
    static std::string getAssetByResource(int p_resourceId);
    static std::string getAssetByID(int p_boxRewardId) { return getAssetByResource(getResourceByID(p_boxRewardId)); }

private:
    std::shared_ptr<AssetDefinition> m_asset;
};

}  // namespace game
