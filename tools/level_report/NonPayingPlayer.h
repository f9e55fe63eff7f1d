// The player who never pays, walked through the campaign level by level: each
// level's first win is booked as the game books a skipped level (its pre-set
// gem tiles, its waves' gem rewards, its win rewards and its drawn boxes, the
// boxes opened at once), then every gem goes on training and every five
// essences on a boost grade. What that player holds before each level is the
// strength the level is played and tuned with.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "QuietServices.h"
#include "base/Json.h"
#include "base/Object.h"

namespace game {
class DefinitionsSystem;
class LevelDefinition;
class Progress;
class ProgressDoctor;
}  // namespace game

namespace report {

class NonPayingPlayer {
public:
    static constexpr int DOCTORS = 5;

    // What the player holds when a level starts.
    struct Standing {
        int level = 0;
        int gems = 0;
        int gold = 0;
        // Earned by the first wins before this level; the part no draw can take away.
        int gemsEarned = 0;
        int gemsGuaranteed = 0;
        int trainings = 0;
        int boostUpgrades = 0;
        std::vector<int> doctorLevels;
        std::vector<int> doctorDamage;
        // The progress parts that carry the strength into a played level.
        base::json::Json doctors;
        base::json::Json boosts;
    };

    NonPayingPlayer(game::DefinitionsSystem& p_definitions,
                    const std::map<int, std::shared_ptr<game::LevelDefinition>>& p_levels);
    ~NonPayingPlayer();

    // Walks levels 1 to p_lastLevel with the box draws of that seed.
    void walk(int p_lastLevel, std::uint64_t p_seed);
    // Before level p_level; the first level's standing for anything before it.
    const Standing& before(int p_level) const;
    const std::vector<Standing>& standings() const { return m_standings; }

    // Gives a progress the strength the player has before that level.
    void apply(game::Progress& p_progress, int p_level) const;
    // The gems a level's first win gives whatever the draws: its win reward
    // lines and the gem rewards of the waves its kill goals need.
    static int guaranteedGems(const game::LevelDefinition& p_level);

private:
    Standing standing(int p_level, int p_earned, int p_guaranteed, int p_trainings, int p_upgrades) const;
    int train();
    bool hasOpenSlot(const game::ProgressDoctor& p_doctor) const;
    int upgradeBoosts();

    game::DefinitionsSystem& m_definitions;
    const std::map<int, std::shared_ptr<game::LevelDefinition>>& m_levels;
    QuietServices m_services;
    base::Owned<game::Progress> m_progress;
    std::vector<Standing> m_standings;
};

}  // namespace report
