/*
 * Splits a list of level ids over forked child processes and collects one text line per played
 * level through a pipe for each child. run() starts the children first, then reads and reaps them
 * one by one, and last compares the ids that came back with the ids asked for. Results and fault
 * messages gather in two members that each run() clears.
 */
#include "LevelWorkers.h"

#include <unistd.h>

#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <set>
#include <sstream>
#include <utility>

namespace report {

namespace {

// Status of a child whose pipe could not be opened, whose work threw or whose last write failed;
// run() reports any status but 0.
constexpr int EXIT_WORKER_FAILED = 1;

}  // namespace

LevelWorkers::LevelWorkers(std::vector<int> p_ids, std::size_t p_workers) : m_ids(std::move(p_ids)) {
    // At least one worker and at most one a level: 8 workers for 3 levels become 3, and an empty
    // list still gets one worker with an empty share.
    const std::size_t workers = std::max<std::size_t>(1, std::min(p_workers, std::max<std::size_t>(m_ids.size(), 1)));
    m_shares.resize(workers);
    // Levels 1 to 5 over two workers give the shares 1, 3, 5 and 2, 4.
    for (std::size_t k = 0; k < m_ids.size(); ++k) m_shares[k % workers].push_back(m_ids[k]);
}

bool LevelWorkers::run(const Work& p_work) {
    m_results.clear();
    m_faults.clear();
    std::vector<Worker> workers;
    for (std::size_t k = 0; k < m_shares.size(); ++k) {
        Worker worker;
        worker.ids = m_shares[k];
        int ends[2];
        if (pipe(ends) != 0) {
            m_faults.push_back("worker " + std::to_string(k + 1) + " could not be started: " + std::strerror(errno));
            continue;
        }
        // Whatever the parent buffered must not be written twice by the child.
        std::fflush(nullptr);
        worker.pid = fork();
        if (worker.pid == 0) {
            close(ends[0]);
            FILE* out = fdopen(ends[1], "w");
            int status = EXIT_WORKER_FAILED;
            if (out != nullptr) {
                try {
                    p_work(worker.ids, out);
                    // Closing flushes what is still buffered, so a failed last write shows here
                    // and must count as a failure.
                    status = std::fclose(out) == 0 ? 0 : EXIT_WORKER_FAILED;
                } catch (const std::exception& p_failure) {
                    std::fprintf(stderr, "worker %zu: %s\n", k + 1, p_failure.what());
                }
            }
            // _exit skips the exit handlers and stdio buffers inherited from the parent, which
            // belong to the parent alone.
            _exit(status);
        }
        // The parent must drop its copy of the write end, or gather() would never see the end of
        // the pipe. Closed before the next fork, it is not inherited by later children either.
        close(ends[1]);
        if (worker.pid < 0) {
            m_faults.push_back("worker " + std::to_string(k + 1) + " could not be started: " + std::strerror(errno));
            close(ends[0]);
            continue;
        }
        worker.in = fdopen(ends[0], "r");
        workers.push_back(std::move(worker));
    }
    // All children already run side by side; one whose pipe fills up just waits until its turn to
    // be read. Reading comes before waitpid, since a child blocked on a full pipe would never end.
    for (std::size_t k = 0; k < workers.size(); ++k) {
        Worker& worker = workers[k];
        gather(worker);
        int status = 0;
        if (waitpid(worker.pid, &status, 0) != worker.pid) {
            m_faults.push_back("worker " + std::to_string(k + 1) + " (levels " + listIds(worker.ids) +
                               ") could not be waited for");
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            m_faults.push_back("worker " + std::to_string(k + 1) + " (levels " + listIds(worker.ids) + ") " +
                               describeEnd(status));
        }
    }

    // Checked against the full list, so the levels of a worker that never started are named as
    // well.
    std::set<int> played;
    for (const LevelResult& result : m_results) played.insert(result.id);
    std::vector<int> missing;
    for (int id : m_ids) {
        if (!played.contains(id)) missing.push_back(id);
    }
    if (!missing.empty()) {
        m_faults.push_back(std::string(missing.size() == 1 ? "no result for level " : "no result for levels ") +
                           listIds(missing));
    }
    // Results arrive worker by worker, such as 1, 3, 5, 2, 4.
    std::sort(m_results.begin(), m_results.end(), [](const auto& p_a, const auto& p_b) { return p_a.id < p_b.id; });
    return m_faults.empty();
}

void LevelWorkers::gather(Worker& p_worker) {
    if (p_worker.in == nullptr) return;
    std::set<int> own(p_worker.ids.begin(), p_worker.ids.end());
    char* buffer = nullptr;
    std::size_t capacity = 0;
    ssize_t length = 0;
    while ((length = getline(&buffer, &capacity, p_worker.in)) > 0) {
        // A line without its end was cut off as the worker died.
        if (buffer[length - 1] != '\n') break;
        const std::optional<LevelResult> result = parse(std::string(buffer, static_cast<std::size_t>(length - 1)));
        // Only a level of the worker's own share counts, and only once.
        if (result && own.erase(result->id) == 1) m_results.push_back(*result);
    }
    // getline allocates and grows this one buffer with malloc, so it is freed once, after the
    // loop.
    std::free(buffer);
    std::fclose(p_worker.in);
    p_worker.in = nullptr;
}

// The order of the fields must stay the same as in parse().
std::string LevelWorkers::line(const LevelResult& p_result) {
    return std::to_string(p_result.id) + " " + std::to_string(p_result.seeds) + " " + std::to_string(p_result.wins) +
           " " + std::to_string(p_result.stuck) + " " + std::to_string(p_result.hangs) + " " +
           std::to_string(p_result.movesLeftOnWins) + " " + std::to_string(p_result.firstWinSeed) + "\n";
}

std::optional<LevelResult> LevelWorkers::parse(const std::string& p_line) {
    std::istringstream fields(p_line);
    LevelResult result;
    if (!(fields >> result.id >> result.seeds >> result.wins >> result.stuck >> result.hangs >>
          result.movesLeftOnWins >> result.firstWinSeed)) {
        return std::nullopt;
    }
    // Anything after the seventh field makes the whole line invalid.
    std::string rest;
    if (fields >> rest) return std::nullopt;
    return result;
}

// Takes the raw status from waitpid: an exit with 1 reads "ended with status 1", while a signal is
// told by its number and, where the system has one, its name.
std::string LevelWorkers::describeEnd(int p_status) {
    if (WIFSIGNALED(p_status)) {
        const int signal = WTERMSIG(p_status);
        const char* name = strsignal(signal);
        return "was killed by signal " + std::to_string(signal) +
               (name != nullptr ? std::string(" (") + name + ")" : "");
    }
    if (WIFEXITED(p_status)) return "ended with status " + std::to_string(WEXITSTATUS(p_status));
    return "ended badly";
}

std::string LevelWorkers::listIds(const std::vector<int>& p_ids) {
    std::string text;
    for (int id : p_ids) text += (text.empty() ? "" : ", ") + std::to_string(id);
    return text;
}

}  // namespace report
