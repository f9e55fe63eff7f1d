/*
 * Settles the end of a level: it pays rewards, advances the completed level, updates the level's
 * record, and reports the outcome to statistics and the server. finish drives the steps, and their
 * order matters: rewards depend on the win count before this result is added, and the exported
 * progress must already hold every change. Statistics, counters and network may be null and are
 * then passed over, but progress is used without a check. The objects belong to others; destroy
 * merely drops the pointers, so finish must not be called after it.
 */
#include "game/FinishLevel.h"

#include <map>
#include <nlohmann/json.hpp>

#include "core/Debug.h"
#include "core/server/NetworkSystem.h"
#include "core/server/stats/ReasonStat.h"
#include "core/server/stats/StatsStateData.h"
#include "core/server/stats/iStatsSystem.h"
#include "game/Game.h"
#include "game/GameLevel.h"
#include "game/definitions/BoxDefinition.h"
#include "game/definitions/BoxInstance.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressDoctors.h"
#include "game/progress/ProgressLevel.h"
#include "game/progress/ProgressLevels.h"
#include "game/progress/ProgressPowerUps.h"
#include "game/progress/ProgressResources.h"

namespace game {

namespace {

constexpr int GEM_TILE_PAWN = 1;

bool isWin(const std::string& p_result) { return p_result == Game::RESULT_WIN; }
bool isFail(const std::string& p_result) { return p_result == Game::RESULT_FAIL; }

std::string levelLine(int p_id, const std::string& p_text) { return "Level " + std::to_string(p_id) + p_text; }

}  // namespace

FinishLevel::FinishLevel(Progress& p_progress, core::iStatsSystem* p_stats, core::StatsStateData* p_counters,
                         core::NetworkSystem* p_network)
    : m_progress(&p_progress), m_stats(p_stats), m_counters(p_counters), m_network(p_network) {}

void FinishLevel::finish(const LevelDefinition& p_definition, ProgressLevel& p_record, const std::string& p_result,
                         bool p_skip, GameLevel* p_level) {
    ProgressResources& resources = m_progress->resources();
    const int id = p_definition.id_def();
    // A skipped level has its gems credited from the definition: 3 on the grid and 2 from enemies
    // are added as one sum of 5. A sum of 0 adds nothing, so no empty entry is booked.
    if (p_skip) {
        const int fromGrid = p_definition.getNumberOfResources(GEM_TILE_PAWN);
        core::Debug::debug(levelLine(id, ", gems from grid: " + std::to_string(fromGrid)));
        const int fromEnemy = p_definition.getNumberOfResourcesEnemy(ProgressResources::ID_GEMS);
        core::Debug::debug(levelLine(id, ", gems from enemy: " + std::to_string(fromEnemy)));
        if (fromGrid + fromEnemy != 0) {
            resources.addResource(ProgressResources::ID_GEMS, fromGrid + fromEnemy,
                                  core::ReasonStat("collected_in_level_skip", id));
        }
    }
    // Must come before saveProgress, which raises win_cnt; the other way round, a first win would
    // look like a repeat and pay nothing.
    giveRewards(p_definition, p_record, p_result, p_skip);
    if (isWin(p_result)) {
        const int completed = m_progress->completed_level();
        // Progress moves forward only: with 11 completed, winning 12 sets 12, while replaying 5
        // changes nothing. Once the last level is completed, this block no longer runs.
        if (id > completed && completed < DefinitionsSystem::LAST_LEVEL) {
            m_progress->setCompleted_level(id);
            m_progress->doctors().refreshDamage(id);
            m_progress->was_new_level = true;
        }
        // Energy is credited for a win with a level object present, and not while energy is
        // unlimited.
        if (!m_progress->unlimitedEnergy() && p_level != nullptr) {
            resources.addResource(ProgressResources::ID_ENERGY, p_definition.energy(),
                                  core::ReasonStat("level_win", id));
        }
    }
    saveProgress(p_record, p_result);
    saveStats(p_definition, p_level, p_result, p_skip);
}

// Pays the rewards and boxes of a win or a fail; on a skip it also opens the stored boxes at once.
void FinishLevel::giveRewards(const LevelDefinition& p_definition, const ProgressLevel& p_record,
                              const std::string& p_result, bool p_skip) {
    // Other results, such as "exit" or "restart", leave here, so they neither pay nor open boxes,
    // even on a skip.
    if (!isWin(p_result) && !isFail(p_result)) return;
    ProgressResources& resources = m_progress->resources();
    // Only a level never won rewards; the first win itself still does.
    if (p_record.win_cnt < 1) {
        // Fails pay too as long as the level is unwon: fail, fail, win pays three times, and later
        // results pay nothing.
        const bool win = isWin(p_result);
        for (const LevelRewardDefinition& reward : win ? p_definition.win_rewards() : p_definition.fail_rewards()) {
            if (reward.rewardDefinition) resources.collectResource(reward.rewardDefinition->id_def(), reward.cnt);
        }
        const auto& boxes = win ? p_definition.win_boxes() : p_definition.fail_boxes();
        const int count = win ? p_definition.win_boxes_cnt() : p_definition.fail_boxes_cnt();
        // Makes count separate draws from the same list, so one box may come up again. An empty
        // list ends the loop at once, and a draw that yields no box is passed over.
        for (int k = 0; k < count && !boxes.empty(); ++k) {
            if (auto box = m_progress->getRandomBox(boxes)) resources.collectBox(box->id_def(), nullptr, 0, 0);
        }
    }
    // After a played level the collected rewards and boxes stay with the resources; the rest is
    // for skips.
    if (!p_skip) return;
    const int id = p_definition.id_def();
    resources.flushCollected(id);
    std::map<int, int> rewards;
    std::map<int, int> powerUps;
    // Walks a copy of the map, so changes to the stored boxes during the loop cannot invalidate
    // it. It covers every stored box, including those from before this level: an entry of 3 for
    // one id opens three.
    for (const auto& [boxId, stored] : std::map<int, int>(resources.boxes())) {
        for (int k = 0; k < stored; ++k) {
            base::Owned<BoxInstance> box = resources.createBox(boxId);
            if (!box) continue;
            // The definitions and counts are parallel lists: a slot's amount belongs to the
            // definition at the same index. Slots without a definition are skipped.
            for (std::size_t slot = 0; slot < box->reward_definition.size(); ++slot) {
                if (box->reward_definition[slot]) {
                    rewards[box->reward_definition[slot]->id_def()] += box->reward_cnt[slot];
                }
            }
            for (const auto& [powerUp, amount] : box->powerUps) powerUps[powerUp] += amount;
        }
    }
    // Amounts were summed per id first, so two boxes holding 5 and 7 of one reward lead to a
    // single addition of 12.
    for (const auto& [rewardId, amount] : rewards) {
        core::Debug::debug(levelLine(id, ", gems from box:" + std::to_string(amount)));
        resources.addResource(rewardId, amount, std::nullopt);
    }
    for (const auto& [powerUp, amount] : powerUps) {
        core::Debug::debug(levelLine(id, ", powerup" + std::to_string(powerUp) + ", cnt = " + std::to_string(amount)));
        m_progress->powerUps().addPowerUp(powerUp, amount, false, std::nullopt);
    }
    // Their contents are paid out now; left in place, the boxes could be opened a second time.
    resources.resetBoxes();
}

void FinishLevel::saveProgress(ProgressLevel& p_record, const std::string& p_result) {
    if (p_result == "win") ++p_record.win_cnt;
    if (p_result == "fail") ++p_record.fail_cnt;
    if (p_result == "exit") ++p_record.exit_cnt;
    if (p_result == "restart") ++p_record.restart_cnt;
    // "fail_stuck" counts nothing but is kept as the last result.
    p_record.result = p_result;
    // Saved for every result, since the last result is stored even when no counter moves.
    m_progress->levels().save();
}

void FinishLevel::saveStats(const LevelDefinition& p_definition, GameLevel* p_level, const std::string& p_result,
                            bool p_skip) {
    // A skip is reported as "skip" whatever result was passed in, though the record keeps that
    // result.
    nlohmann::ordered_json data = {{"action", p_skip ? std::string("skip") : p_result},
                                   {"level_id", p_definition.id_def()}};
    // The counters describe moves played, so a skip sends none.
    if (!p_skip && m_counters != nullptr) {
        const core::StatsStateData& counters = *m_counters;
        data["moves"] = {{"left", counters.movesLeft()},
                         {"done", counters.movesDone()},
                         {"total", counters.movesTotal()},
                         {"extra", counters.extraMovesBuy()},
                         {"video_ad_moves", counters.extraMovesAd()},
                         {"bonus_125", counters.getBonusMove(1.25)},
                         {"bonus_150", counters.getBonusMove(1.5)},
                         {"bonus_175", counters.getBonusMove(1.75)},
                         {"bonus_200", counters.getBonusMove(2)}};
    }
    if (p_level != nullptr) {
        data["boost"] = Game::extractStatBoosts(*p_level, *m_progress);
        data["doctor"] = Game::extractStatDoctors(*p_level, *m_progress);
        // Without counters the enemy is reported with id 0 and 0 hit points.
        data["goals"] = p_level->extractStatGoals(m_counters ? m_counters->actualEnemyId() : 0,
                                                  m_counters ? m_counters->actualEnemyHp() : 0);
    }
    if (m_stats != nullptr) m_stats->addStats("stats:act_client", {{"action", "level"}, {"data", data}});
    // Exported last, so the server receives the rewards, the completed level and the record of
    // this result together.
    if (m_network != nullptr) m_network->sync(m_progress->exportData());
}

void FinishLevel::destroy() {
    m_progress = nullptr;
    m_stats = nullptr;
    m_counters = nullptr;
    m_network = nullptr;
}

}  // namespace game
