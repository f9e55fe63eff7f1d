// The progress's window on the rest of the game, answered with fixed values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/progress/iProgressServices.h"

namespace fuzz {

class ProgressServices : public game::iProgressServices {
public:
    std::int64_t serverTime() const override { return 1'700'000'000; }
    void addStats(const std::string&, const nlohmann::ordered_json&) override {}
    std::optional<LevelCounters> levelCounters() const override { return std::nullopt; }
    void setSoundSwitches(bool, bool) override {}
};

}  // namespace fuzz
