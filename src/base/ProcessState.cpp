
#include <map>

#include "base/ProcessState.h"

namespace base {

namespace {

// Made on first use, so a piece registered during the static start of any
// library finds it there.
std::multimap<std::string, ProcessState::Reset>& parts() {
    static std::multimap<std::string, ProcessState::Reset> table;
    return table;
}

}  // namespace

ProcessState::Part::Part(const char* p_name, Reset p_reset) { parts().emplace(p_name, p_reset); }

void ProcessState::reset() {
    // A copy, so a piece registered while the walk runs waits for the next one.
    const auto table = parts();
    for (const auto& [name, reset] : table) reset();
}

std::vector<std::string> ProcessState::names() {
    std::vector<std::string> names;
    for (const auto& entry : parts()) names.push_back(entry.first);
    return names;
}

}  // namespace base
