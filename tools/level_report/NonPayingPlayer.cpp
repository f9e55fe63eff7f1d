/*
 * Simulates one player's progress through the levels in order and keeps a snapshot of it before
 * each level. walk() books a win, spends the gems in train() and the essences in upgradeBoosts(),
 * then moves on, so each snapshot builds on the spending before it. before() and apply() read
 * those snapshots and need a walk() first to have anything to give. The draws come from the shared
 * random source, which walk() seeds.
 */
#include "NonPayingPlayer.h"

#include <algorithm>

#include "base/Random.h"
#include "core/Switches.h"
#include "game/FinishLevel.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/boost/BoostUpgradeDefinitions.h"
#include "game/definitions/hero/DoctorDefinitions.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressBoosts.h"
#include "game/progress/ProgressDoctors.h"
#include "game/progress/ProgressLevels.h"
#include "game/progress/ProgressResources.h"

namespace report {

namespace {
// The table that prices the doctors' training.
constexpr int TRAINING_TABLE = 1;
// Id of the reward definition that guaranteedGems() counts as gems.
constexpr int REWARD_GEMS = 2;
}  // namespace

// Both arguments are kept as references, so they must outlive this object.
NonPayingPlayer::NonPayingPlayer(game::DefinitionsSystem& p_definitions,
                                 const std::map<int, std::shared_ptr<game::LevelDefinition>>& p_levels)
    : m_definitions(p_definitions), m_levels(p_levels) {}

// Lets the progress go while m_services, which it was built with, still exists.
NonPayingPlayer::~NonPayingPlayer() { m_progress = nullptr; }

void NonPayingPlayer::walk(int p_lastLevel, std::uint64_t p_seed) {
    m_progress = base::makeOwned<game::Progress>(m_definitions, m_services);
    // Without a device the store keeps nothing: a new player's progress.
    m_progress->init();
    m_progress->loadFromLocalStore();
    // Seeded once the progress is set up and right before the first booking, so a seed stands for
    // one sequence of draws over the whole walk.
    base::Random::shared().seed(p_seed);
    game::FinishLevel booking(*m_progress, nullptr, nullptr, nullptr);
    m_standings.clear();
    int earned = 0;
    int guaranteed = 0;
    int trainings = 0;
    int upgrades = 0;
    for (int id = 1; id <= p_lastLevel; ++id) {
        // Taken before the level is booked, and also for a level without a file, so the entry at
        // index id - 1 belongs to level id. before() relies on that.
        m_standings.push_back(standing(id, earned, guaranteed, trainings, upgrades));
        const auto found = m_levels.find(id);
        if (found == m_levels.end()) {
            // A level not yet written: passed as if won, with nothing to give.
            m_progress->setCompleted_level(std::max(m_progress->completed_level(), id));
            m_progress->doctors().refreshDamage(m_progress->completed_level());
            continue;
        }
        game::ProgressLevel* record = m_progress->levels().getLevel(id);
        if (record == nullptr) continue;
        // Measured around the booking alone, before training spends anything: going from 10 gems
        // to 35 counts as 25 earned, even if train() then uses 30.
        const int gemsBefore = m_progress->resources().gems();
        booking.finish(*found->second, *record, "win", true);
        earned += m_progress->resources().gems() - gemsBefore;
        guaranteed += guaranteedGems(*found->second);
        // Training goes first, so upgradeBoosts() works with the essences as training left them.
        trainings += train();
        upgrades += upgradeBoosts();
    }
}

NonPayingPlayer::Standing NonPayingPlayer::standing(int p_level, int p_earned, int p_guaranteed, int p_trainings,
                                                    int p_upgrades) const {
    Standing out;
    out.level = p_level;
    out.gems = m_progress->resources().gems();
    out.gold = m_progress->resources().gold();
    out.gemsEarned = p_earned;
    out.gemsGuaranteed = p_guaranteed;
    out.trainings = p_trainings;
    out.boostUpgrades = p_upgrades;
    for (const auto& doctor : m_progress->doctors().doctors()) {
        out.doctorLevels.push_back(doctor->level());
        out.doctorDamage.push_back(doctor->damage());
    }
    // The exported parts are what apply() later parses into another progress.
    out.doctors = m_progress->doctors().exportData();
    out.boosts = m_progress->boosts().exportData();
    return out;
}

// The doctor furthest behind is trained first, as long as the gems last. A
// doctor whose boost slots are all shut waits: training would keep it from the
// damage its first open slot gives.
int NonPayingPlayer::train() {
    const auto* tables = m_definitions.boostUpgradesDefinitions();
    const auto table = tables != nullptr ? tables->get(TRAINING_TABLE) : nullptr;
    if (!table) return 0;
    int done = 0;
    // The choice is made anew after each training, and on a tie the first doctor in the list wins.
    // With levels 3, 2, 2 the second is trained, then the third, then the first.
    for (;;) {
        game::ProgressDoctor* next = nullptr;
        for (const auto& doctor : m_progress->doctors().doctors()) {
            if (!hasOpenSlot(*doctor)) continue;
            if (next == nullptr || doctor->level() < next->level()) next = doctor.get();
        }
        // When even the lowest doctor has reached the table's end, so have all others with an open
        // slot.
        if (next == nullptr || next->level() >= static_cast<int>(table->levels.size())) return done;
        // The price stands in the row of the level to be reached: a doctor on level 2 pays row 3.
        const game::BoostLevelDefinition* row = table->getLevelByID(next->level() + 1);
        // If the lowest doctor is too dear, no other is tried; the gems are kept for after a later
        // level.
        if (row == nullptr || !m_progress->resources().isEnoughResource(game::ProgressResources::ID_GEMS, row->gems)) {
            return done;
        }
        if (row->gems != 0) m_progress->resources().addResource(game::ProgressResources::ID_GEMS, -row->gems, {});
        m_progress->doctors().updateLevel(next->id_def());
        ++done;
    }
}

// The level about to be played counts too: with 4 levels completed, a slot that unlocks at 5 is
// open and one at 6 is not. An unlock level of 0 or less never counts as open.
bool NonPayingPlayer::hasOpenSlot(const game::ProgressDoctor& p_doctor) const {
    for (const auto& slot : p_doctor.boosts()) {
        if (slot && slot->unlock_level > 0 && slot->unlock_level <= m_progress->completed_level() + 1) return true;
    }
    return false;
}

// Essences buy a grade of the doctor's first open boost that can still rise.
int NonPayingPlayer::upgradeBoosts() {
    int done = 0;
    // Asked again after each grade, as paying changes who can afford one; the id 0 means nobody
    // can.
    for (int doctorId = m_progress->canUpgradeBoost(); doctorId != 0; doctorId = m_progress->canUpgradeBoost()) {
        const game::ProgressDoctor* doctor = m_progress->doctors().getDoctor(doctorId);
        const int before = done;
        for (const auto& slot : doctor->boosts()) {
            if (!slot || !slot->boostDefinition || slot->unlock_level <= 0 ||
                slot->unlock_level > m_progress->completed_level() + 1) {
                continue;
            }
            game::ProgressBoost* boost = m_progress->boosts().getBoost(slot->boostDefinition->id_def());
            if (boost == nullptr || boost->level() >= boost->boostDefinition()->maxLevel()) continue;
            m_progress->boosts().updateLevel(boost->boostDefinition()->id_def());
            m_progress->doctors().removeEssences(doctorId);
            ++done;
            // One payment buys one grade, so the remaining slots wait for the next round.
            break;
        }
        // The doctor named had no boost left to raise. Nothing changed in this round, so asking
        // again could loop forever.
        if (done == before) return done;
    }
    return done;
}

const NonPayingPlayer::Standing& NonPayingPlayer::before(int p_level) const {
    static const Standing NONE;
    if (m_standings.empty()) return NONE;
    // Out-of-range levels take the nearest snapshot: with 30 of them, level 0 reads the first and
    // level 45 the last.
    const std::size_t index = static_cast<std::size_t>(std::clamp(p_level, 1, static_cast<int>(m_standings.size())));
    return m_standings[index - 1];
}

void NonPayingPlayer::apply(game::Progress& p_progress, int p_level) const {
    const Standing& standing = before(p_level);
    p_progress.setCompleted_level(p_level - 1);
    p_progress.doctors().parse(standing.doctors);
    p_progress.boosts().parse(standing.boosts);
    // Comes last, because the damage is worked out from the completed level and the doctors and
    // boosts set above. Gems and gold are not carried over.
    p_progress.doctors().refreshDamage(p_progress.completed_level());
}

int NonPayingPlayer::guaranteedGems(const game::LevelDefinition& p_level) {
    int gems = 0;
    for (const auto& reward : p_level.win_rewards()) {
        if (reward.rewardDefinition && reward.rewardDefinition->id_def() == REWARD_GEMS) gems += reward.cnt;
    }
    for (const auto& wave : p_level.groups()) {
        // A flag rather than a count, so a wave named by two kill goals still gives its gems once.
        // With 5 gems as win reward, 3 on a needed wave and 4 on another, the result is 8.
        bool needed = false;
        for (const auto& goal : p_level.conditions())
            needed = needed || (goal->type == "kill" && goal->hasGroup(wave->id_def()));
        if (!needed) continue;
        for (const auto& reward : wave->rewards) {
            if (reward.rewardDefinition && reward.rewardDefinition->id_def() == REWARD_GEMS) gems += reward.cnt;
        }
    }
    return gems;
}

}  // namespace report
