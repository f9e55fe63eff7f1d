// Brings a progress saved by an older game up to the current data version, one
// step per version: boost grades become doctor levels, the energy capacity and
// power-ups are set, news flags are left for the interface, stored old boxes
// are opened and retired amounts turned into gems.
#pragma once

#include <optional>
#include <string>

#include "base/ProcessState.h"

namespace game {

class Progress;

class ProgressMigration {
public:
    static constexpr int PROGRESS_VERSION = 6;

    // Runs the steps after the progress's version up to the current one.
    static void migrate(Progress& p_progress);
    // The old box file's text; the compiled-in copy unless a test hands another.
    static void setOldBoxesText(std::optional<std::string> p_text) { s_oldBoxesText = std::move(p_text); }

private:
    static void step1(Progress& p_progress);
    static void step2(Progress& p_progress);
    static void step3(Progress& p_progress);
    static void step4(Progress& p_progress);
    static bool step5(Progress& p_progress);
    static void step6(Progress& p_progress);

    static inline std::optional<std::string> s_oldBoxesText;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"game::ProgressMigration",
                                                                [] { s_oldBoxesText.reset(); }};
};

}  // namespace game
