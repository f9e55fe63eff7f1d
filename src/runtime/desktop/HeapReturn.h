// Gives the memory that the C library keeps after screens and levels let go of
// theirs back to the system when the player comes to a screen that stands
// still. The heap keeps its freed pages (so that a frame's passing allocations
// make no system calls); a level left for the map frees some 25 MiB of them,
// and without this they would stay with the process until the player stopped
// touching the screen for a while.
#pragma once

#include <functional>

namespace runtime::desktop {

class HeapReturn {
public:
    // The resident set grows by this much over what it was when the heap was
    // last handed back before a rest hands it back again: a turn of a level
    // that waits for the next chain frees little and is passed over.
    static constexpr double GROWTH_BEFORE_RETURN_MIB = 8;

    using Resident = std::function<double()>;  // MiB; NaN when the system does not tell
    using Trim = std::function<void()>;

    // The process's own resident set and the C library's trim.
    HeapReturn();
    HeapReturn(Resident p_resident, Trim p_trim);

    // A screen came to rest: the heap goes back when much came since the last time.
    void onRest();
    // The heap goes back now.
    void giveBack();

    static double residentMiB();

private:
    Resident m_resident;
    Trim m_trim;
    double m_residentAfterLast = 0;
    bool m_givenBack = false;
};

}  // namespace runtime::desktop
