// What the game's own maths functions and number texts give for a fixed set
// of inputs, one line each with the exact bits, so that two builds can be
// compared line by line: `quillomar-maths-table` prints it, and the tests
// hold it to the recorded copy.
#pragma once

#include <string>

namespace base {

std::string mathsTable();

}  // namespace base
