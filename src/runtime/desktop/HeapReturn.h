// Gives the memory that the C library keeps after screens and levels let go of
// theirs back to the system when the player comes to a screen that stands
// still. The heap keeps its freed pages (so that a frame's passing allocations
// make no system calls); a level left for the map frees some 25 MiB of them,
// and without this they would stay with the process until the player stopped
// touching the screen for a while. Every rest hands them back: what a screen
// let go of shows in no figure the process can read cheaply (the resident set
// stays where it was), and a hand-back with little to give costs well under a
// millisecond.
#pragma once

#include <functional>

namespace runtime::desktop {

class HeapReturn {
public:
    using Trim = std::function<void()>;

    // The C library's trim.
    HeapReturn();
    explicit HeapReturn(Trim p_trim);

    // A screen came to rest: the heap goes back.
    void onRest();
    // The heap goes back now.
    void giveBack();

    // The process's resident set; NaN when the system does not tell.
    static double residentMiB();

private:
    Trim m_trim;
};

}  // namespace runtime::desktop
