/*
 * Formats level results and the simulated player's snapshots as strings, and writes a string to
 * disk. The three result tables take their rows in the order given and look up kind, band and
 * flags by level in m_bands and the damage in m_player. Both are held by reference, so they must
 * outlive the table, and the player must have been walked before the damage or economy columns can
 * show anything.
 */
#include "ReportTable.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

namespace report {

// Joins the doctors' damage before that level with slashes, as in 12/12/9.
std::string ReportTable::damage(int p_id) const {
    std::string out;
    for (const int value : m_player.before(p_id).doctorDamage)
        out += fmt::format("{}{}", out.empty() ? "" : "/", value);
    return out;
}

std::string ReportTable::text(const std::vector<LevelResult>& p_results) const {
    // The widths here must match those of the row format below, or the columns drift apart. The
    // flags come last and need no width.
    std::string out = fmt::format("{:>5} {:<8} {:>6} {:>6} {:>10} {:>6} {:<14} {:>8}  {}\n", "level", "kind", "band",
                                  "win%", "moves left", "stuck%", "damage", "won seed", "flags");
    for (const LevelResult& result : p_results) {
        out += fmt::format("{:>5} {:<8} {:>6} {:>6.1f} {:>10.1f} {:>6.1f} {:<14} {:>8}  {}\n", result.id,
                           m_bands.kind(result.id), m_bands.band(result.id), result.winRate(), result.meanMovesLeft(),
                           result.stuckRate(), damage(result.id), result.firstWinSeed, m_bands.flags(result));
    }
    return out;
}

std::string ReportTable::csv(const std::vector<LevelResult>& p_results) const {
    std::string out =
        "level,kind,band,seeds,win_rate,moves_left_on_wins,stuck_rate,hangs,doctor_damage,first_win_seed,flags\n";
    for (const LevelResult& result : p_results) {
        // The flags are quoted so that a comma inside them does not start a new column.
        out += fmt::format("{},{},{},{},{:.1f},{:.2f},{:.1f},{},{},{},\"{}\"\n", result.id, m_bands.kind(result.id),
                           m_bands.band(result.id), result.seeds, result.winRate(), result.meanMovesLeft(),
                           result.stuckRate(), result.hangs, damage(result.id), result.firstWinSeed,
                           m_bands.flags(result));
    }
    return out;
}

std::string ReportTable::markdown(const std::vector<LevelResult>& p_results) const {
    // In the second line, a colon at the end of the dashes aligns that column to the right.
    std::string out =
        "| level | kind | band % | win % | moves left on wins | stuck % | doctors' damage | outside its band |\n"
        "|---:|---|---|---:|---:|---:|---|---|\n";
    for (const LevelResult& result : p_results) {
        out += fmt::format("| {} | {} | {} | {:.1f} | {:.1f} | {:.1f} | {} | {} |\n", result.id,
                           m_bands.kind(result.id), m_bands.band(result.id), result.winRate(), result.meanMovesLeft(),
                           result.stuckRate(), damage(result.id), m_bands.flags(result));
    }
    return out;
}

std::string ReportTable::economy() const {
    std::string out = fmt::format("{:>5} {:>6} {:>6} {:>8} {:>11} {:>9} {:>7}  {}\n", "level", "gems", "gold", "earned",
                                  "guaranteed", "trainings", "grades", "doctor levels");
    // One row for each snapshot of the walk, whichever levels were played.
    for (const NonPayingPlayer::Standing& standing : m_player.standings()) {
        std::string levels;
        for (const int value : standing.doctorLevels) levels += fmt::format("{}{}", levels.empty() ? "" : "/", value);
        out += fmt::format("{:>5} {:>6} {:>6} {:>8} {:>11} {:>9} {:>7}  {}\n", standing.level, standing.gems,
                           standing.gold, standing.gemsEarned, standing.gemsGuaranteed, standing.trainings,
                           standing.boostUpgrades, levels);
    }
    return out;
}

bool ReportTable::write(const std::string& p_path, const std::string& p_text) {
    // Kept beside the target, since a rename cannot cross file systems.
    const std::string temporary = p_path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << p_text;
        // Flushing brings out write errors still hidden by the buffer, and a file that never
        // opened fails here too; p_path is then left as it was. The block closes the file before
        // the rename.
        if (!out.flush()) return false;
    }
    std::error_code error;
    // With an error code passed in, a failed rename is returned as false instead of thrown.
    std::filesystem::rename(temporary, p_path, error);
    return !error;
}

}  // namespace report
