// One present waiting in the player's gift box: a friend's gift, the reward
// for an accepted invitation or the reward for linking the social account.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace gui {

class GuiRequirements;

struct Gift {
    static constexpr const char* TYPE_INVITE = "invite";
    static constexpr const char* TYPE_FB_REWARD = "fb_reward";
    static constexpr const char* TYPE_FRIEND = "friend";

    // Reads one entry of the server's gift list; absent fields read empty or 0.
    static Gift fromReply(const nlohmann::ordered_json& p_entry);
    // What an accepted invitation brings, as the texts say it: the count and the
    // reward's name in the current language; empty without the definitions.
    struct InviteReward {
        std::string count;
        std::string name;
    };
    static InviteReward inviteReward(const GuiRequirements* p_bag);

    std::string id;
    int id_friend = 0;
    std::string type;
    std::string name;
    std::string pictureurl;
};

}  // namespace gui
