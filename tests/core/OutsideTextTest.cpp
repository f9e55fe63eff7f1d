#include "core/OutsideText.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace {

// Outside texts are quoted whole up to the bound, else cut between characters
// with their length told.
TEST(OutsideText, QuotesAtMostTheBoundAndTellsTheLength) {
    constexpr std::size_t BOUND = core::OUTSIDE_TEXT_MAX_BYTES;
    const std::string atBound(BOUND, 'a');
    EXPECT_EQ(core::quoteOutside(""), "");
    EXPECT_EQ(core::quoteOutside(atBound), atBound);
    EXPECT_EQ(core::quoteOutside(atBound + "b"), atBound + fmt::format("... ({} of {} bytes)", BOUND, BOUND + 1));
    // A two-byte letter across the bound is left out whole.
    const std::string straddling = std::string(BOUND - 1, 'a') + "\xC3\xA9" + std::string(50'000'000, 'z');
    EXPECT_EQ(core::quoteOutside(straddling),
              std::string(BOUND - 1, 'a') + fmt::format("... ({} of {} bytes)", BOUND - 1, straddling.size()));
}

}  // namespace
