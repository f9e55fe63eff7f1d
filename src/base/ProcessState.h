// What the program keeps for the whole process outside its objects: the static
// services, the switches, the settings, what points at the device and the
// caches of live resources. Each piece registers here, beside its own
// statics, how it is put back as a new process finds it, and `reset` puts back
// every piece at once. The entry point calls it when the program ends and the
// tests before each start of the game, so neither keeps a list of its own. A
// restart of the application keeps all of it.
#pragma once

#include <string>
#include <vector>

namespace base {

class ProcessState {
public:
    using Reset = void (*)();

    // One piece of process state; a static beside the state it puts back.
    class Part {
    public:
        Part(const char* p_name, Reset p_reset);
        Part(const Part&) = delete;
        Part& operator=(const Part&) = delete;
    };

    // Puts back every registered piece, in the order of their names.
    static void reset();
    // The names of the registered pieces, in the order `reset` runs them.
    static std::vector<std::string> names();
};

}  // namespace base
