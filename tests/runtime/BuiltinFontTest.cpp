#include "runtime/BuiltinFont.h"

#include <gtest/gtest.h>

#include "base/Utf8.h"
#include "runtime/DisplayList.h"

namespace runtime {
namespace {

TEST(BuiltinFont, HasEveryLetterOfTheGamesLanguages) {
    const char* letters[] = {
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;!?-+*/()[]{}<>=%&#@'\"_~^|\\$`",
        "ÄÖÜäöüß",                             // German
        "ÁÉÍÑÓÚÜáéíñóúü¡¿",                    // Spanish
        "ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸàâæçéèêëîïôœùûüÿ",    // French
        "ÆØÅæøå",                              // Norwegian
        "ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽáäčďéíĺľňóôŕšťúýž",  // Slovak
        "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž",      // Czech
    };
    for (const char* set : letters) {
        for (char32_t code : base::utf8::decode(set))
            EXPECT_TRUE(BuiltinFont::has(code)) << "U+" << std::hex << static_cast<std::uint32_t>(code);
    }
    EXPECT_FALSE(BuiltinFont::has(U'\u4E00'));
}

TEST(BuiltinFont, AccentsSitAboveTheirLetterAndMissingCharactersStillDraw) {
    auto ink = [](char32_t p_code, int p_fromRow, int p_toRow) {
        int count = 0;
        for (int y = p_fromRow; y < p_toRow; ++y) {
            for (int x = 0; x < BuiltinFont::CELL_WIDTH; ++x) count += BuiltinFont::pixel(p_code, x, y);
        }
        return count;
    };
    EXPECT_EQ(ink(U'E', 0, 2), 0);
    EXPECT_GT(ink(U'É', 0, 2), 0);
    EXPECT_EQ(ink(U'É', 2, 12), ink(U'E', 2, 12));  // the same letter under the accent
    EXPECT_GT(ink(U'č', 2, 4), 0);
    EXPECT_GT(ink(U'ç', 9, 12), 0);  // the cedilla hangs below
    EXPECT_GT(ink(U'\u4E00', 0, 12), 0);
}

TEST(DisplayList, MeasuresInWholePixelStepsAndPaintsItsItems) {
    DisplayList list;
    EXPECT_DOUBLE_EQ(list.measure("abc", 12), 3 * BuiltinFont::ADVANCE);
    EXPECT_DOUBLE_EQ(list.measure("abc\nlonger", 24), 6 * BuiltinFont::ADVANCE * 2);
    EXPECT_DOUBLE_EQ(list.measure("žžž", 12), list.measure("zzz", 12));  // characters, not bytes
    list.add({iDisplayList::Item::Kind::Box, 1, 1, 2, 2, 0x80FF0000, "", 12});
    std::vector<std::uint8_t> rgba(4 * 4 * 4, 0);
    list.paint(rgba, 4, 4);
    EXPECT_EQ(rgba[(1 * 4 + 1) * 4], 128);
    EXPECT_EQ(rgba[(0 * 4 + 0) * 4], 0);
    list.clear();
    EXPECT_TRUE(list.items().empty());
}

}  // namespace
}  // namespace runtime
