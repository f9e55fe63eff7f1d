// What the report's progress asks of the program: a fixed server clock, and
// statistics and sound switches that go nowhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/progress/iProgressServices.h"

namespace report {

class QuietServices : public game::iProgressServices {
public:
    // Any fixed day: energy and cooldowns do not matter to a level's balance.
    static constexpr std::int64_t SERVER_TIME_S = 1'700'000'000;

    std::int64_t serverTime() const override { return SERVER_TIME_S; }
    void addStats(const std::string&, const nlohmann::ordered_json&) override {}
    std::optional<LevelCounters> levelCounters() const override { return std::nullopt; }
    void setSoundSwitches(bool, bool) override {}
};

}  // namespace report
