/*
 * Checks how texts are loaded by language code and then looked up by key through a static
 * function. The fixture supplies the files from a map and counts the requests, which shows whether
 * a load read a file or was answered from what is already there. Loading fills the table that
 * trans() reads, and dispose() empties it again. The failing load at the end also goes through the
 * error screen and the log.
 */
#include "core/LocalizationSystem.h"

#include <gtest/gtest.h>

#include <map>

#include "CoreFixture.h"
#include "core/ErrorScreen.h"

namespace {

// Holds the special cases: a key present in two categories, a text with two placeholders, a forced
// line break, and a second language block that must be ignored.
constexpr std::string_view ENGLISH = R"(<?xml version="1.0" encoding="utf-8"?>
<xml><language>
  <category name="MAIN">
    <item index="main104"><![CDATA[Get XXX free gems!]]></item>
    <item index="main2"><![CDATA[first@@@second]]></item>
    <item index="main3"><![CDATA[XXX and XXX]]></item>
  </category>
  <category name="MORE">
    <item index="main2"><![CDATA[later@@@wins]]></item>
  </category>
</language><language><category><item index="main9">ignored</item></category></language></xml>)";

constexpr std::string_view GERMAN = R"(<xml><language><category name="MAIN">
    <item index="main104"><![CDATA[Hol dir XXX Edelsteine!]]></item>
</category></language></xml>)";

class LocalizationTest : public coretest::CoreFixture {
protected:
    struct Callbacks : base::Object {
        int count = 0;
        void onLoaded() { ++count; }
    };
    void SetUp() override {
        CoreFixture::SetUp();
        // Paths use the code in lower case, so "EN" is looked up as localization_en.xml.
        files_["texts/localization_en.xml"] = ENGLISH;
        files_["texts/localization_de.xml"] = GERMAN;
    }
    void TearDown() override {
        // Comes before the shared tear-down, so that trans() stops answering from this instance
        // while the services are still up.
        localization.dispose();
        CoreFixture::TearDown();
    }
    // Counts every request, found or not. The views point at string literals, which outlive the
    // loader.
    std::optional<std::string_view> lookup(std::string_view p_path) {
        ++lookups;
        const auto it = files_.find(std::string(p_path));
        if (it == files_.end()) return std::nullopt;
        return it->second;
    }
    std::map<std::string, std::string_view> files_;
    int lookups = 0;
    // Declared after the map and the counter because its lookup uses both; it is also destroyed
    // before them.
    core::LocalizationSystem localization{[this](std::string_view p_path) { return lookup(p_path); }};
    Callbacks callbacks;
};

TEST_F(LocalizationTest, AnswersBeforeLoadingAndAfterDispose) {
    // Question marks mean that no texts are loaded; the other form, below, means that they are
    // loaded but lack this key.
    EXPECT_EQ(core::LocalizationSystem::trans("main131"), "??main131??");
    localization.load("EN");
    EXPECT_EQ(core::LocalizationSystem::trans("main131", {"5"}), "<!main131!>");
    localization.dispose();
    EXPECT_EQ(core::LocalizationSystem::trans("main104"), "??main104??");
}

TEST_F(LocalizationTest, FillsPlaceholdersInOrderAndBreaksLines) {
    localization.load("EN");
    EXPECT_EQ(core::LocalizationSystem::trans("main104", {"5"}), "Get 5 free gems!");
    EXPECT_EQ(core::LocalizationSystem::trans("main104"), "Get XXX free gems!");
    // Each argument replaces the first placeholder left in the text, even one that an argument
    // brought in: "XXX! and XXX", then "b! and XXX", then "b! and c".
    EXPECT_EQ(core::LocalizationSystem::trans("main3", {"XXX!", "b", "c"}), "b! and c");
    EXPECT_EQ(core::LocalizationSystem::trans("main2"), "later\nwins");
    // With the last argument false the break mark turns into a space.
    EXPECT_EQ(core::LocalizationSystem::trans("main2", {}, false), "later wins");
    EXPECT_EQ(core::LocalizationSystem::trans("main9"), "<!main9!>");  // only the first language is read
}

TEST_F(LocalizationTest, UnknownCodesLoadEnglishAndTheSameCodeParsesOnce) {
    localization.load(&callbacks, &Callbacks::onLoaded, "PL");
    EXPECT_EQ(localization.current_lang(), "PL");
    EXPECT_EQ(core::LocalizationSystem::trans("main104", {"1"}), "Get 1 free gems!");
    localization.load(&callbacks, &Callbacks::onLoaded, "PL");
    EXPECT_EQ(callbacks.count, 2);
    // One request for two loads: the English file was taken without trying a Polish one, and the
    // second load only called the callback. The language still reads as "PL".
    EXPECT_EQ(lookups, 1);
    localization.load("DE");
    EXPECT_EQ(core::LocalizationSystem::trans("main104", {"3"}), "Hol dir 3 Edelsteine!");
}

TEST(Localization, DeviceLanguageMapsToATextCode) {
    // Only the part before the dash or underscore counts, in either case. Czech changes its
    // letters from cs to CZ, and languages without texts, or an empty string, give EN.
    for (auto [language, code] : {std::pair{"de-DE", "DE"},
                                  {"cs_CZ", "CZ"},
                                  {"sk", "SK"},
                                  {"FR", "FR"},
                                  {"nb-NO", "EN"},
                                  {"pl", "EN"},
                                  {"", "EN"}}) {
        EXPECT_EQ(core::LocalizationSystem::codeForDeviceLanguage(language), code) << language;
    }
}

TEST_F(LocalizationTest, ChangeOfLanguageIsAnnouncedAndABrokenFileIsFatal) {
    localization.signalOnChangeLanguage.add(&callbacks, &Callbacks::onLoaded);
    // The loader is its own listener here: the end of the load calls onChangeLanguage, which
    // raises the signal that the test counts.
    localization.load(&localization, &core::LocalizationSystem::onChangeLanguage, "EN");
    EXPECT_EQ(callbacks.count, 1);

    // The fatal error is shown through a static function, so a screen has to exist to take it.
    core::ErrorScreen screen;
    files_["texts/localization_fr.xml"] = "<xml><language>";
    localization.load("FR");
    EXPECT_TRUE(screen.shown());
    EXPECT_NE(core::Debug::traceStack().back().find("[CRITICAL] [Loc]"), std::string::npos);
    // The English texts stay, and so does the language they are in.
    EXPECT_EQ(localization.current_lang(), "EN");
    EXPECT_EQ(core::LocalizationSystem::trans("main104"), "Get XXX free gems!");
    const int before = lookups;
    localization.load("FR");
    EXPECT_GT(lookups, before);  // asked again, the file is tried again
}

}  // namespace
