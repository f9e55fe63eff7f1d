/*
 * Checks three parts of the statistics code by direct calls, with no server, device or fixture.
 * Text must survive packing and unpacking, the level counters must add up and clear, and a reason
 * must turn into exact JSON. Each test builds its own input, so none relies on another having run.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/server/stats/Compress.h"
#include "core/server/stats/ReasonStat.h"
#include "core/server/stats/StatsStateData.h"

namespace {

using core::Compress;

TEST(Compress, RoundTripsInBothBase64Alphabets) {
    // Long and varied enough that the Base64 holds '+', '/' and '=' fill.
    std::string text = R"({"id":42,"actions":[{"action":"stats:act_client","data":{"name":"Ľudmila ☃"}}]})";
    // The remainders vary the digits (0, 62, 27 and so on), and the two bytes after each are not
    // printable ASCII, so the round trip covers binary content too.
    for (int i = 0; i < 40; ++i) text += std::to_string(i * 7919 % 97) + "\x01\xfe";
    const std::string packed = Compress::compressString(text);
    EXPECT_EQ(packed.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    // Without one of these characters the replacements below would leave the alphabet unchanged
    // and prove nothing.
    ASSERT_NE(packed.find_first_of("+/"), std::string::npos);
    EXPECT_EQ(Compress::uncompressString(packed), text);

    std::string urlSafe = Compress::replace(packed, "+", "-");
    urlSafe = Compress::replace(urlSafe, "/", "_");
    urlSafe = Compress::replace(urlSafe, "=", ",");
    EXPECT_EQ(Compress::uncompressString(urlSafe), text);
    // Line breaks and blanks in the text are skipped.
    EXPECT_EQ(Compress::uncompressString(packed.substr(0, 10) + "\n \n" + packed.substr(10)), text);
}

TEST(Compress, TextThatIsNotCompressedGivesNothing) {
    const std::string packed = Compress::compressString("hello there");
    // The last input is genuine packed text cut in half: a broken stream must give nothing, not
    // the part that could still be read.
    for (const std::string& bad :
         {std::string(""), std::string("hello"), std::string("aGVsbG8="), packed.substr(0, packed.size() / 2)}) {
        EXPECT_EQ(Compress::uncompressString(bad), "") << bad;
    }
}

TEST(StatsStateData, BonusMovesCountOnlyTheFiveMultipliers) {
    core::StatsStateData counters;
    counters.incBonusMove(1.1);
    counters.incBonusMove(1.25);
    counters.incBonusMove(1.25);
    counters.incBonusMove(2);
    counters.incExtraMovesBuy(5);
    counters.incExtraMovesAd();
    counters.currentLevel = 9;
    // All four bonus moves count here, 1.1 included, although 1.1 has no counter of its own and
    // reads 0 below. The bought and advertised extra moves are not added.
    EXPECT_EQ(counters.movesDone(), 4);
    EXPECT_EQ(counters.getBonusMove(1.25), 2);
    EXPECT_EQ(counters.getBonusMove(2), 1);
    EXPECT_EQ(counters.getBonusMove(1.1), 0);
    EXPECT_EQ(counters.extraMovesBuy(), 5);
    EXPECT_EQ(counters.extraMovesAd(), 1);

    // The reset also clears currentLevel, which was assigned directly, so it must be set again for
    // the next level.
    counters.resetLevelStats();
    EXPECT_EQ(counters.movesDone(), 0);
    EXPECT_EQ(counters.getBonusMove(1.25), 0);
    EXPECT_EQ(counters.currentLevel, 0);
}

TEST(ReasonStat, ItemFieldsOnlyWithAnItem) {
    EXPECT_EQ(core::ReasonStat("level_win").toObject().dump(), R"({"category":"level_win"})");
    // Comparing the dumped text fixes the key order as well as the values.
    EXPECT_EQ(core::ReasonStat("buy_powerup", 3, 2).toObject().dump(),
              R"({"category":"buy_powerup","item_id":3,"item_count":2})");
}

}  // namespace
