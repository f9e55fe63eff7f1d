// A treasure box as the game had it before boxes paid only gems: its grade and
// the rewards one draw can give, in theory, experience, gems or energy. Only an
// old save that still holds such boxes needs them, to open them once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct OldBoxDefinition {
    struct Reward {
        int id = 0;           // the old reward id
        int cnt = 0;
        int chance = 0;       // weight of a draw, the fraction dropped
        int resourceId = 0;   // what it gives now
    };

    // Where the file lies among the compiled-in files, and its name in messages.
    static constexpr const char* FILE_PATH = "definitions/boxes.15.5.xml";
    static constexpr const char* FILE_NAME = "boxes.15.5.xml";

    int id = 0;
    int grade = 0;
    std::vector<Reward> rewards;

    // Old reward ids 1, 2 give theory (7), 3, 4 experience (6), 5, 6 gems (2),
    // 7 energy (1); any other nothing (0).
    static int resourceOf(int p_oldRewardId);
    // Every box of the file; nothing when the text is no XML. Unknown reward
    // ids are dropped with a warning.
    static std::optional<std::vector<OldBoxDefinition>> readAll(std::string_view p_text);
};

}  // namespace game
