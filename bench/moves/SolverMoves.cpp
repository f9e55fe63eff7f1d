// Times the solver as it ships, from outside: the program is started on a
// level file (packed into its LEVEL parameter as the level tools pack it) and
// its standard output is read through a pipe as it comes. The solver prints a
// "tah spraveny za" line as each move is made and flushes it, so the time at
// which a line arrives is the time the move was made. The start-up and the
// first move are left aside: the rate counts the moves after the first, over
// the time from the first move's line to the last's.
//
//   solver_moves [--timeout SECONDS] LEVEL_FILE PROGRAM [ARGUMENT ...]
//
// Prints, in this order:
//   solver_moves N                moves made (lines seen)
//   solver_first_move MS ms       from the start to the first move's line
//   solver_moves_per_s RATE       (N - 1) moves over the first to the last line
//   solver_run MS ms              from the start to the program's end
// and ends with status 0; ends with status 1, printing why, when the program
// failed, made fewer than two moves or did not end within the time (60 s by
// default), and with 2 on a wrong command line or an unreadable level file.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/server/stats/Compress.h"

namespace {

constexpr std::string_view MOVE_LINE = "tah spraveny za ";

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

int usage() {
    std::fprintf(stderr, "usage: solver_moves [--timeout SECONDS] LEVEL_FILE PROGRAM [ARGUMENT ...]\n");
    return 2;
}

void stop(pid_t p_child) {
    kill(-p_child, SIGKILL);
    waitpid(p_child, nullptr, 0);
}

}  // namespace

int main(int p_argc, char** p_argv) {
    double timeoutMs = 60'000;
    int first = 1;
    if (first < p_argc && std::strcmp(p_argv[first], "--timeout") == 0) {
        if (first + 1 >= p_argc) return usage();
        timeoutMs = std::strtod(p_argv[first + 1], nullptr) * 1e3;
        first += 2;
    }
    if (first + 1 >= p_argc || !(timeoutMs > 0)) return usage();

    std::ifstream file(p_argv[first], std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file || text.str().empty()) {
        std::fprintf(stderr, "solver_moves: cannot read the level file %s\n", p_argv[first]);
        return 2;
    }
    std::string level = "LEVEL=" + core::Compress::compressString(text.str());
    std::vector<char*> arguments(p_argv + first + 1, p_argv + p_argc);
    arguments.push_back(level.data());
    arguments.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return 2;
    const double began = nowMs();
    const pid_t child = fork();
    if (child < 0) return 2;
    if (child == 0) {
        setpgid(0, 0);
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execvp(arguments[0], arguments.data());
        std::fprintf(stderr, "solver_moves: cannot start %s\n", arguments[0]);
        _exit(127);
    }
    setpgid(child, child);
    close(pipeEnds[1]);

    int moves = 0;
    double firstMoveMs = 0;
    double lastMoveMs = 0;
    std::string pending;
    char buffer[4096];
    while (true) {
        const double left = timeoutMs - (nowMs() - began);
        if (left <= 0) {
            std::fprintf(stderr, "solver_moves: the program did not end within %.0f s\n", timeoutMs / 1e3);
            stop(child);
            return 1;
        }
        pollfd wait{pipeEnds[0], POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(left) + 1);
        if (ready < 0 && errno != EINTR) return 2;
        // Nothing came: the program still runs (or hangs), and the clock decides.
        if (ready <= 0) continue;
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) break;
        // Lines that came in one read arrived together.
        const double arrived = nowMs() - began;
        pending.append(buffer, static_cast<std::size_t>(got));
        std::size_t start = 0;
        for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
            if (std::string_view(pending).substr(start, end - start).starts_with(MOVE_LINE)) {
                if (moves++ == 0) firstMoveMs = arrived;
                lastMoveMs = arrived;
            }
        }
        pending.erase(0, start);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const double endedMs = nowMs() - began;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "solver_moves: the program failed (status %d)\n", status);
        return 1;
    }
    if (moves < 2 || !(lastMoveMs > firstMoveMs)) {
        std::fprintf(stderr, "solver_moves: %d moves seen, too few to time\n", moves);
        return 1;
    }
    std::printf("solver_moves %d\n", moves);
    std::printf("solver_first_move %.1f ms\n", firstMoveMs);
    std::printf("solver_moves_per_s %.1f\n", (moves - 1) * 1e3 / (lastMoveMs - firstMoveMs));
    std::printf("solver_run %.1f ms\n", endedMs);
    return 0;
}
