// Shares the report's levels among worker processes and gathers the line each
// played level sends back. A worker that dies, and every level whose line never
// came, is named, so a lost level can never pass for one that kept its band.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "LevelBands.h"

namespace report {

class LevelWorkers {
public:
    // Plays the given levels in a worker and writes one line a level to the pipe
    // (line()); runs in the child process.
    using Work = std::function<void(const std::vector<int>& p_ids, FILE* p_out)>;

    // The levels are dealt out in turn: worker k plays the k-th, the (k + n)-th and so on.
    LevelWorkers(std::vector<int> p_ids, std::size_t p_workers);

    // Forks the workers, reads their lines and waits for each. False when a
    // worker could not be started or ended badly, or a level is missing.
    bool run(const Work& p_work);

    // The results that came back, by level id.
    const std::vector<LevelResult>& results() const { return m_results; }
    // One line for each worker that ended badly and one naming the missing levels.
    const std::vector<std::string>& faults() const { return m_faults; }

    // A level's result as the worker sends it, and back; a line that is cut
    // short or malformed reads as none.
    static std::string line(const LevelResult& p_result);
    static std::optional<LevelResult> parse(const std::string& p_line);

private:
    struct Worker {
        pid_t pid = -1;
        FILE* in = nullptr;
        std::vector<int> ids;
    };

    void gather(Worker& p_worker);
    static std::string describeEnd(int p_status);
    static std::string listIds(const std::vector<int>& p_ids);

    std::vector<int> m_ids;
    std::vector<std::vector<int>> m_shares;
    std::vector<LevelResult> m_results;
    std::vector<std::string> m_faults;
};

}  // namespace report
