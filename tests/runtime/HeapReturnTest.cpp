#include "runtime/desktop/HeapReturn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace runtime::desktop {
namespace {

TEST(HeapReturnTest, ARestReturnsWhatWasFreedSinceTheLastEvenWhenTheResidentSetDidNotGrow) {
#if defined(__SANITIZE_ADDRESS__)
    // The address checker brings its own heap, which the C library's trim does not reach.
    GTEST_SKIP() << "the C library's heap is not in use";
#endif
    // A level's 48 MiB of small blocks, touched, while a rest comes (a turn
    // waiting for a move); then the level is left and frees all but the last
    // block, which keeps the top of the heap from shrinking by itself: the
    // resident set has not grown since that rest, and the next rest (the map)
    // must still give the pages back.
    constexpr std::size_t BLOCK = 4096, COUNT = 48 * 256;
    std::vector<void*> blocks(COUNT);
    for (void*& block : blocks) {
        block = std::malloc(BLOCK);
        std::memset(block, 1, BLOCK);
    }
    HeapReturn heap;
    heap.onRest();
    for (std::size_t i = 0; i + 1 < COUNT; ++i) std::free(blocks[i]);
    const double held = HeapReturn::residentMiB();
    ASSERT_TRUE(std::isfinite(held));
    heap.onRest();
    EXPECT_LT(HeapReturn::residentMiB(), held - 32);
    std::free(blocks.back());
}

}  // namespace
}  // namespace runtime::desktop
