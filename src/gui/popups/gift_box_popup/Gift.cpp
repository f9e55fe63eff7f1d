/*
 * Turns one entry of the server's gift list into a Gift, and looks up what an accepted invitation
 * pays, as text for the gift's line.
 */
#include "gui/popups/gift_box_popup/Gift.h"

#include "base/Json.h"
#include "core/LocalizationSystem.h"
#include "game/definitions/ConfigDefinition.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/RewardDefinitions.h"
#include "gui/GuiRequirements.h"

namespace gui {

Gift Gift::fromReply(const nlohmann::ordered_json& p_entry) {
    Gift gift;
    gift.id = base::json::text(p_entry, "id");
    gift.id_friend = base::json::integer(p_entry, "id_friend");
    gift.type = base::json::text(p_entry, "type");
    gift.pictureurl = base::json::text(p_entry, "pictureurl");
    gift.name = base::json::text(p_entry, "name");
    // Each part that is present brings its own leading space, so "Ann" with no middle name and the
    // last name "Lee" becomes "Ann Lee" with a single space.
    for (const char* part : {"middlename", "lastname"}) {
        const std::string text = base::json::text(p_entry, part);
        if (!text.empty()) gift.name += " " + text;
    }
    return gift;
}

Gift::InviteReward Gift::inviteReward(const GuiRequirements* p_bag) {
    InviteReward reward;
    game::DefinitionsSystem* definitions = p_bag != nullptr ? p_bag->definitionsSystem() : nullptr;
    const game::ConfigDefinition* config = definitions != nullptr ? definitions->configDefinition() : nullptr;
    // Without the config both texts stay empty. With it the count is always filled, but the name
    // stays empty if no reward definition matches the id.
    if (config == nullptr) return reward;
    reward.count = std::to_string(config->invite_reward_cnt);
    if (game::RewardDefinitions* rewards = definitions->rewardDefinitions()) {
        if (auto definition = rewards->get(config->invite_reward_id)) {
            reward.name = core::LocalizationSystem::trans(definition->name);
        }
    }
    return reward;
}

}  // namespace gui
