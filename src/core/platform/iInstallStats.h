// Where the install attribution reports to: the statistics system's door for
// one event (action name and data object).
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace core {

class iInstallStats {
public:
    virtual ~iInstallStats() = default;
    virtual void addStats(const std::string& p_action, const nlohmann::ordered_json& p_data) = 0;
};

}  // namespace core
