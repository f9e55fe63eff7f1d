// quillomar-maths-table: prints what the game's own maths functions and
// number texts give for fixed inputs, bit for bit, to compare two builds.
#include <cstdio>

#include "base/MathsTable.h"

int main() {
    std::fputs(base::mathsTable().c_str(), stdout);
    return 0;
}
