// quillomar-level-report: plays every level file of the content folder through
// the real game code, over many seeds, and tells how each level plays.
//
//   quillomar-level-report [--seeds 50] [--levels 1-15,20] [--jobs CORES]
//                          [--csv FILE] [--markdown FILE] [--economy]
//                          [--content DIR]
//
// Each level is played once per seed (seeds 1 to N) on the virtual clock, 17 ms
// a tick, with the graphics logic on and every drawing skipped by the headless
// render system, so units fly and germs spawn and spit as on a phone. Before
// each move the player draws the solver's longest chain, or a goal-minded one
// where damage alone does not meet an open goal (see ChainChoice.h); more moves
// are never bought and no power-up is used. It prints, per level, the win rate,
// the mean moves left on wins (before a win turns them into gems), the share
// of stuck boards, the doctors' damage played with and the first seed won, and flags levels outside their band: levels
// 1 to 8 at least 95 %, a patient's level (the npcs file) 30 to 60 %, other levels 55 to 90 %, none under 25 % and
// stuck boards under 1 %. A hanging level is told on standard error with its
// seed and the game's state at that moment.
//
// The doctors' strength is that of a player who never pays (NonPayingPlayer.h):
// levels 1 to L-1 are booked as first wins the way the game books a skipped
// level (pre-set gem tiles, the waves' gem rewards, the win rewards and the
// win boxes, drawn with seed 1 and opened at once); after each level every gem
// goes on training the doctor furthest behind among those with an open boost
// slot (training a doctor before that would keep it from the slot's damage;
// the price table of
// boost_upgrades, +3 damage and one essence a training) and every five
// essences on a grade of that doctor's first open boost; the doctors' damage
// rises as their boost slots open. Left out, so the model is the weaker
// player: gems for moves left over, the daily calendar, the wheel of fortune
// and gifts. --economy prints that player's gems, gold and training level by
// level.
//
// The game code keeps process-wide state (switches, the one random source),
// so levels are shared among --jobs worker processes (by default one a core),
// never threads.
// Exit status: 0 when every level keeps its band, 1 when one does not, 2 on
// a usage or content error (a level asked for that has no file among them), 3
// when a result was lost: a worker ended badly, a level's result never came
// back (the table then shows only the levels that did) or a table file could
// not be written.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ContentData.h"
#include "LevelBands.h"
#include "LevelPlayer.h"
#include "LevelWorkers.h"
#include "NonPayingPlayer.h"
#include "ReportTable.h"
#include "core/Debug.h"
#include "core/Switches.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/disease/NPCDefinitions.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/progress/Progress.h"

namespace {

constexpr int EXIT_OUT_OF_BAND = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_LOST = 3;
// One worker a core: the levels are played side by side on every core there is.
int coreCount() { return static_cast<int>(std::max(1U, std::thread::hardware_concurrency())); }
constexpr std::uint64_t ECONOMY_SEED = 1;
constexpr int ECONOMY_LAST_LEVEL = game::DefinitionsSystem::LAST_LEVEL;

// "1-15,20" into its level ids; false on a malformed list.
bool parseLevels(const std::string& p_text, std::set<int>& p_out) {
    std::stringstream list(p_text);
    std::string piece;
    while (std::getline(list, piece, ',')) {
        if (piece.empty()) continue;
        const std::size_t dash = piece.find('-');
        try {
            const int first = std::stoi(piece.substr(0, dash));
            const int last = dash == std::string::npos ? first : std::stoi(piece.substr(dash + 1));
            if (first < 1 || last < first) return false;
            for (int id = first; id <= last; ++id) p_out.insert(id);
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

report::LevelResult playLevel(report::LevelPlayer& p_player, const std::shared_ptr<game::LevelDefinition>& p_level,
                              int p_seeds) {
    report::LevelResult result;
    result.id = p_level->id_def();
    for (int seed = 1; seed <= p_seeds; ++seed) {
        const report::LevelPlayer::Outcome outcome = p_player.play(p_level, static_cast<std::uint64_t>(seed));
        ++result.seeds;
        if (outcome.result == "win") {
            ++result.wins;
            result.movesLeftOnWins += outcome.movesLeft;
            if (result.firstWinSeed == 0) result.firstWinSeed = seed;
        } else if (outcome.result == "fail_stuck") {
            ++result.stuck;
        } else if (outcome.result == "hang") {
            ++result.hangs;
        }
    }
    return result;
}

// Plays the levels of one worker and writes a line each.
void work(report::ContentData& p_content, const report::NonPayingPlayer& p_player, const std::vector<int>& p_ids,
          int p_seeds, FILE* p_out) {
    report::QuietServices services;
    auto progress = base::makeOwned<game::Progress>(p_content.definitions(), services);
    progress->init();
    progress->loadFromLocalStore();
    report::LevelPlayer player(p_content.definitions(), *progress);
    for (const int id : p_ids) {
        p_player.apply(*progress, id);
        const std::string line = report::LevelWorkers::line(playLevel(player, p_content.levels().at(id), p_seeds));
        std::fputs(line.c_str(), p_out);
        std::fflush(p_out);
        std::fprintf(stderr, "level %d done\n", id);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays every level over many seeds and tells win rates against the campaign's bands.");
    int seeds = 50;
    int jobs = coreCount();
    std::string levelList;
    std::string csvPath;
    std::string markdownPath;
    std::string content = QUILLOMAR_CONTENT_DIR;
    bool economy = false;
    app.add_option("--seeds", seeds, "games a level, seeds 1 to N")->check(CLI::PositiveNumber);
    app.add_option("--levels", levelList, "levels to play, such as 1-15,20 (default: every level file)");
    app.add_option("--jobs", jobs, "worker processes (default: one a core)")->check(CLI::PositiveNumber);
    app.add_option("--csv", csvPath, "also write the table as CSV");
    app.add_option("--markdown", markdownPath, "also write the table as markdown");
    app.add_option("--content", content, "the content folder");
    app.add_flag("--economy", economy, "print the non-paying player's gems and training, level by level");
    CLI11_PARSE(app, argc, argv);

    std::set<int> wanted;
    if (!parseLevels(levelList, wanted)) {
        std::cerr << "quillomar-level-report: bad --levels \"" << levelList << "\"\n";
        return EXIT_USAGE;
    }
    // The graphics logic runs; the headless render system draws nothing.
    core::Switches::isGRAPHIC_ON = true;
    // Played as the solver plays: the tutorial holds no board.
    core::Switches::isSOLVER = true;
    // The game's own log would drown the table: only its errors are shown.
    core::Debug::setOutput([](const std::string& p_line) {
        if (p_line.starts_with("[ERROR]") || p_line.starts_with("[CRITICAL]")) std::cerr << p_line << "\n";
    });
    report::ContentData data(content);
    if (!data.load()) {
        std::cerr << "quillomar-level-report: " << data.fault() << "\n";
        return EXIT_USAGE;
    }
    for (const auto& [source, fault] : data.refused()) std::cerr << source << ": refused: " << fault << "\n";
    report::NonPayingPlayer player(data.definitions(), data.levels());
    player.walk(ECONOMY_LAST_LEVEL, ECONOMY_SEED);
    std::set<int> patients;
    if (const auto* npcs = data.definitions().npcDefinitions()) {
        for (const auto& npc : npcs->all()) patients.insert(npc->level);
    }
    const report::LevelBands bands(patients);
    const report::ReportTable table(bands, player);
    if (economy) std::cout << table.economy() << "\n";

    std::vector<int> ids;
    for (const auto& [id, level] : data.levels()) {
        if (wanted.empty() || wanted.contains(id)) ids.push_back(id);
    }
    std::string absent;
    for (const int id : wanted) {
        if (!data.levels().contains(id)) absent += (absent.empty() ? "" : ", ") + std::to_string(id);
    }
    if (!absent.empty()) {
        std::cerr << "quillomar-level-report: no level file for " << absent << " in " << content << "\n";
        return EXIT_USAGE;
    }
    report::LevelWorkers workers(ids, static_cast<std::size_t>(jobs));
    workers.run([&](const std::vector<int>& p_ids, FILE* p_out) { work(data, player, p_ids, seeds, p_out); });
    const std::vector<report::LevelResult>& results = workers.results();
    std::cout << table.text(results);
    bool whole = workers.faults().empty();
    if (!csvPath.empty() && !report::ReportTable::write(csvPath, table.csv(results))) {
        std::cerr << "quillomar-level-report: could not write " << csvPath << "\n";
        whole = false;
    }
    if (!markdownPath.empty() && !report::ReportTable::write(markdownPath, table.markdown(results))) {
        std::cerr << "quillomar-level-report: could not write " << markdownPath << "\n";
        whole = false;
    }
    for (const std::string& fault : workers.faults()) std::cerr << "quillomar-level-report: " << fault << "\n";
    if (!whole) return EXIT_LOST;
    bool inBand = true;
    for (const report::LevelResult& result : results) inBand = inBand && bands.flags(result).empty();
    return inBand ? 0 : EXIT_OUT_OF_BAND;
}
