// Read before every source file of the browser build. The browser's C library
// names its large-file calls (truncate64, lseek64...) as macros for the plain
// ones, which would rename the game's own functions of those names; they are
// the same calls there (off_t is 64 bits), so the macros go.
#pragma once

#include <unistd.h>

#undef lseek64
#undef pread64
#undef pwrite64
#undef truncate64
#undef ftruncate64
#undef lockf64
