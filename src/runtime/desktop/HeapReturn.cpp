/*
 * Hands the C library's free heap pages back to the system through a replaceable callback, and
 * reads the process's resident size from /proc.
 */
#include "runtime/desktop/HeapReturn.h"

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <utility>

namespace runtime::desktop {

HeapReturn::HeapReturn() : HeapReturn([] { malloc_trim(0); }) {}

HeapReturn::HeapReturn(Trim p_trim) : m_trim(std::move(p_trim)) {}

void HeapReturn::onRest() { giveBack(); }

void HeapReturn::giveBack() { m_trim(); }

double HeapReturn::residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident) || resident <= 0) return std::nan("");
    // The system counts in pages: 25600 of 4096 bytes make 100 MiB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace runtime::desktop
