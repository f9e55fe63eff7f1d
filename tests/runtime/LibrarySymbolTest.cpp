/*
 * Opens shared libraries at run time and checks the table of function pointers that comes back.
 * openLibrary hands the library to a resolver, which looks up symbols one after another and
 * reports whether both were found; if the file or a symbol is absent, the result is empty and a
 * line goes to stderr. The C library stands in as a real library, so the resolved pointers can be
 * called. The last part checks that loadedOnce runs its loader a single time.
 */
#include "runtime/desktop/LibrarySymbol.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace runtime::desktop {
namespace {

// The pointer types come from the C declarations themselves, so a call through the table has the
// signature of the real function.
struct StringTable {
    decltype(&std::strlen) length = nullptr;
    decltype(&std::strcmp) compare = nullptr;
};

bool resolveBoth(void* p_library, StringTable& p_table) {
    return resolveSymbol(p_library, "strlen", p_table.length) && resolveSymbol(p_library, "strcmp", p_table.compare);
}

// The first lookup succeeds and the second fails, so the table is half filled when this returns
// false; the caller must then get no table at all.
bool resolveOneMissing(void* p_library, StringTable& p_table) {
    return resolveSymbol(p_library, "strlen", p_table.length) &&
           resolveSymbol(p_library, "no_such_function_anywhere", p_table.compare);
}

int s_loads = 0;
std::optional<StringTable> countedLoad() {
    ++s_loads;
    return openLibrary<StringTable>("libc.so.6", "C library", "testing without it", resolveBoth);
}

// A library loaded late gives its table, or none with a line that names it and
// says what the game does without it; the table is made once for all callers.
TEST(LibrarySymbolTest, ALateLibraryGivesItsTableOnceOrSaysWhatTheGameDoesWithoutIt) {
    const std::optional<StringTable> found = openLibrary<StringTable>("libc.so.6", "C library", "unused", resolveBoth);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->length("four"), 4u);
    EXPECT_EQ(found->compare("a", "a"), 0);

    struct Case {
        const char* file;
        bool (*resolve)(void*, StringTable&);
        const char* said;
    };
    const Case cases[] = {
        {"libquillomar-not-here.so.9", resolveBoth, "No web library ("},
        {"libc.so.6", resolveOneMissing,
         "The web library libc.so.6 lacks a function the game uses: the game stays offline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ::testing::internal::CaptureStderr();
        const std::optional<StringTable> none =
            openLibrary<StringTable>(c.file, "web library", "the game stays offline", c.resolve);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(none.has_value());
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_NE(said.find("the game stays offline"), std::string::npos) << said;
    }

    // Both calls name the same table type and loader, so the second returns the first one's
    // pointer and s_loads stays at 1. The direct openLibrary calls above do not pass through
    // countedLoad and are not counted.
    const StringTable* first = loadedOnce<StringTable, countedLoad>();
    const StringTable* second = loadedOnce<StringTable, countedLoad>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(s_loads, 1);
}

}  // namespace
}  // namespace runtime::desktop
