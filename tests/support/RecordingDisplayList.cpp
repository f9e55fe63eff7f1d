/*
 * Measures text as length times size times ADVANCE: length 10 at size 20 gives 120.
 */
#include "support/RecordingDisplayList.h"

namespace support {

double RecordingDisplayList::measure(const std::string& p_text, double p_size) const {
    return static_cast<double>(base::utf8::length(p_text)) * p_size * ADVANCE;
}

}  // namespace support
