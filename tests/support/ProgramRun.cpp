/*
 * Builds one shell command around the program, runs it through popen and collects its output and
 * exit status.
 */
#include "support/ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "support/TempFolder.h"
#include "support/VirtualDevice.h"

namespace support {

ProgramOutcome runProgram(const std::string& p_environment, const std::string& p_arguments, int p_endAfterSeconds) {
    const std::string program = VirtualDevice::buildFolder() + "/quillomar";
    // The player's own storage folder stays untouched.
    const TempFolder storage;
    // --preserve-status gives the program's own status after the SIGTERM.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
                                storage.path().string() + "' " + p_environment + " timeout --preserve-status -s TERM " +
                                std::to_string(p_endAfterSeconds) + " '" + program + "' " + p_arguments + " 2>&1";
    ProgramOutcome run;
    FILE* pipe = popen(command.c_str(), "r");
    // The default outcome goes back: status -1 and no output.
    if (pipe == nullptr) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
    // Called after the output has been read to its end, so the program can't block on a full pipe.
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace support
