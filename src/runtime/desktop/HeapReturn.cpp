#include "runtime/desktop/HeapReturn.h"

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <utility>

namespace runtime::desktop {

HeapReturn::HeapReturn() : HeapReturn(&HeapReturn::residentMiB, [] { malloc_trim(0); }) {}

HeapReturn::HeapReturn(Resident p_resident, Trim p_trim)
    : m_resident(std::move(p_resident)), m_trim(std::move(p_trim)) {}

void HeapReturn::onRest() {
    const double resident = m_resident();
    // Where the system does not tell, every rest hands the heap back.
    if (m_givenBack && std::isfinite(resident) && resident - m_residentAfterLast < GROWTH_BEFORE_RETURN_MIB) return;
    giveBack();
}

void HeapReturn::giveBack() {
    m_trim();
    m_residentAfterLast = m_resident();
    m_givenBack = true;
}

double HeapReturn::residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident) || resident <= 0) return std::nan("");
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace runtime::desktop
