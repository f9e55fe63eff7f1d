// The report's table, one row a level: its kind and band, win rate, mean
// moves left on wins, stuck rate and what puts it outside its band; as
// aligned text for the terminal, as CSV for the plot, or as markdown.
#pragma once

#include <string>
#include <vector>

#include "LevelBands.h"
#include "NonPayingPlayer.h"

namespace report {

class ReportTable {
public:
    ReportTable(const LevelBands& p_bands, const NonPayingPlayer& p_player) : m_bands(p_bands), m_player(p_player) {}

    std::string text(const std::vector<LevelResult>& p_results) const;
    std::string csv(const std::vector<LevelResult>& p_results) const;
    std::string markdown(const std::vector<LevelResult>& p_results) const;
    // The player's gems, gold and training before each level walked.
    std::string economy() const;

    // Written to a temporary name and renamed; false when it could not be.
    static bool write(const std::string& p_path, const std::string& p_text);

private:
    std::string damage(int p_id) const;

    const LevelBands& m_bands;
    const NonPayingPlayer& m_player;
};

}  // namespace report
