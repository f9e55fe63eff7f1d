/*
 * Searches a box's reward entries and turns ids into resources and icons. Two numberings meet
 * here, box reward ids and resource ids, and getResourceByID() leads from the first to the second.
 */
#include "game/definitions/BoxDefinition.h"

namespace game {

namespace {
constexpr int RESOURCE_NONE = -1;
constexpr int RESOURCE_ENERGY = 1;
constexpr int RESOURCE_GEMS = 2;
constexpr int RESOURCE_GOLD = 3;
}  // namespace

int BoxDefinition::getCntByID(int p_id) const {
    const Reward* reward = getRewardById(p_id);
    return reward ? reward->cnt : 0;
}

const BoxDefinition::Reward* BoxDefinition::getRewardById(int p_id) const {
    for (const Reward& reward : rewards) {
        // Points into the rewards vector, so it is valid only until that vector changes or the box
        // is gone.
        if (reward.id == p_id) return &reward;
    }
    return nullptr;
}

// Box reward 6 becomes resource 2, whose icon is the gem picture. Gold (3) is never a result here,
// though getAssetByResource() accepts it.
int BoxDefinition::getResourceByID(int p_boxRewardId) {
    switch (p_boxRewardId) {
        case 5:
        case 6:
            return RESOURCE_GEMS;
        case 7:
            return RESOURCE_ENERGY;
        default:
            return RESOURCE_NONE;
    }
}

std::string BoxDefinition::getAssetByResource(int p_resourceId) {
    switch (p_resourceId) {
        case RESOURCE_ENERGY:
            return "Gr_Ui_Bar_Menu_Energy_2.png";
        case RESOURCE_GEMS:
            return "Gr_Object_Resource_Gem_1.png";
        case RESOURCE_GOLD:
            return "Gr_Object_Resource_Gold_1.png";
        default:
            return "";
    }
}

}  // namespace game
