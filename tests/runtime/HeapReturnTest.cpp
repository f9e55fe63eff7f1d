#include "runtime/desktop/HeapReturn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace runtime::desktop {
namespace {

// Rests at the resident sets given (MiB), which a trim leaves as they are;
// gives which rests handed the heap back.
std::vector<bool> trimsAt(const std::vector<double>& p_residents) {
    double resident = 0;
    int trims = 0;
    HeapReturn heap([&resident] { return resident; }, [&trims] { ++trims; });
    std::vector<bool> given;
    for (const double now : p_residents) {
        resident = now;
        const int before = trims;
        heap.onRest();
        given.push_back(trims > before);
    }
    return given;
}

TEST(HeapReturnTest, ARestHandsTheHeapBackOnlyAfterTheResidentSetGrewBy8MiB) {
    // The first rest always; a turn's few MiB are passed over, a level left
    // for the map is not; the growth counts from the last hand-back.
    EXPECT_EQ(trimsAt({190, 195, 197.9, 198, 199, 205.9, 214}),
              (std::vector<bool>{true, false, false, true, false, false, true}));
    // Unknown sizes hand it back every time.
    EXPECT_EQ(trimsAt({NAN, NAN}), (std::vector<bool>{true, true}));
}

TEST(HeapReturnTest, GivingBackReturnsFreedPagesInTheMiddleOfTheHeap) {
#if defined(__SANITIZE_ADDRESS__)
    // The address checker brings its own heap, which the C library's trim does not reach.
    GTEST_SKIP() << "the C library's heap is not in use";
#endif
    // 48 MiB of small blocks, touched, then all freed but the last, which
    // keeps the top of the heap from shrinking by itself.
    constexpr std::size_t BLOCK = 4096, COUNT = 48 * 256;
    std::vector<void*> blocks(COUNT);
    for (void*& block : blocks) {
        block = std::malloc(BLOCK);
        std::memset(block, 1, BLOCK);
    }
    for (std::size_t i = 0; i + 1 < COUNT; ++i) std::free(blocks[i]);
    const double held = HeapReturn::residentMiB();
    ASSERT_TRUE(std::isfinite(held));
    HeapReturn heap;
    heap.giveBack();
    EXPECT_LT(HeapReturn::residentMiB(), held - 32);
    std::free(blocks.back());
}

}  // namespace
}  // namespace runtime::desktop
