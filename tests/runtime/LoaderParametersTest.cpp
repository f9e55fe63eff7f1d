/*
 * Checks how start arguments become a map of named values and how those values are read. parse
 * takes NAME=VALUE strings and gives either values to run with or an exit status, with text in out
 * for help and version and in error for a bad argument. isSet, number, production and seed then
 * interpret the map. fromQuery turns a page's query into the same kind of strings, so its result
 * can go straight into parse.
 */
#include "runtime/LoaderParameters.h"

#include <gtest/gtest.h>

using runtime::LoaderParameters;

TEST(LoaderParameters, ReadsNameValuePairs) {
    const auto outcome = LoaderParameters::parse(
        {"ENVIRONMENT=development", "SERVER_URL=https://a.example/server.php?x=1", "FBID=", "IS_SOLVER=1", "DPI=120"});
    // An empty exitStatus means the program goes on. A status of 0 is still a set value and ends
    // it, as help and version do.
    ASSERT_FALSE(outcome.exitStatus);
    EXPECT_EQ(outcome.values.at("ENVIRONMENT"), "development");
    // Only the first '=' separates: values may hold more.
    EXPECT_EQ(outcome.values.at("SERVER_URL"), "https://a.example/server.php?x=1");
    // A name given without a value stays in the map as an empty string; if it were dropped, at
    // would throw.
    EXPECT_EQ(outcome.values.at("FBID"), "");
    EXPECT_TRUE(LoaderParameters::isSet(outcome.values, "IS_SOLVER"));
    EXPECT_EQ(LoaderParameters::number(outcome.values, "DPI"), 120.0);
}

TEST(LoaderParameters, SolverSwitchNeedsANonZeroInteger) {
    // The value is read as a whole number, so 0.5 counts as 0 and leaves the switch off, while -1
    // turns it on.
    for (const auto& [value, on] : std::vector<std::pair<std::string, bool>>{
             {"1", true}, {"2", true}, {"-1", true}, {"0", false}, {"0.5", false}, {"", false}}) {
        const auto outcome = LoaderParameters::parse({"IS_SOLVER=" + value});
        ASSERT_FALSE(outcome.exitStatus) << value;
        EXPECT_EQ(LoaderParameters::isSet(outcome.values, "IS_SOLVER"), on) << value;
    }
}

TEST(LoaderParameters, HelpListsEveryParameterAndVersionPrintsIt) {
    // Help is answered even when an ordinary parameter comes before it.
    const auto help = LoaderParameters::parse({"LEVEL=x", "--help"});
    ASSERT_EQ(help.exitStatus, 0);
    for (const auto& known : LoaderParameters::known()) {
        EXPECT_NE(help.out.find(std::string(known.name)), std::string::npos) << known.name;
    }
    const auto version = LoaderParameters::parse({"--version"});
    ASSERT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, "quillomar 13.9.5\n");
}

TEST(LoaderParameters, MalformedArgumentEndsWithOneLineAndStatusTwo) {
    // SEED=1e999 is too large for a double, while WIDTH=1e308 fits one and fails on the window
    // range instead. Names are case-sensitive, so a lower-case environment is unknown.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"LEVEL", "NAME=VALUE"},
        {"=5", "NAME=VALUE"},
        {"LEVLE=3", "unknown parameter LEVLE"},
        {"WIDTH=wide", "WIDTH must be"},
        {"DPI=0", "DPI must be"},
        {"SEED=1e999", "SEED must be"},
        {"environment=test", "unknown"},
        // Sizes the window cannot show the game at.
        {"WIDTH=0", "WIDTH must be from 160 to 16384"},
        {"WIDTH=0.5", "WIDTH must be from 160 to 16384"},
        {"WIDTH=1e308", "WIDTH must be from 160 to 16384"},
        {"WIDTH=-459", "WIDTH must be from"},
        {"HEIGHT=283", "HEIGHT must be from 284 to 16384"},
        {"HEIGHT=16385", "HEIGHT must be from"},
    };
    for (const auto& [argument, says] : cases) {
        // The first argument is valid, so the error must come from the second.
        const auto outcome = LoaderParameters::parse({"ENVIRONMENT=test", argument});
        ASSERT_EQ(outcome.exitStatus, 2) << argument;
        EXPECT_NE(outcome.error.find(says), std::string::npos) << outcome.error;
        EXPECT_EQ(outcome.error.find('\n'), std::string::npos) << argument;
        EXPECT_TRUE(outcome.out.empty());
    }
}

TEST(LoaderParameters, PageQueryGivesTheKnownParametersDecoded) {
    // A hosting page adds its own names; escapes and '+' read as the browser writes them.
    const auto arguments = LoaderParameters::fromQuery(
        "?fb_source=bookmark&ENVIRONMENT=development&LEVEL=eJz%2B%2Fw%3D%3D&FBTOKEN=a+b%20c&SEED=7&PLATFORM&bad=%zz#"
        "top");
    // Unknown names and the fragment after # are dropped, the order is kept, and PLATFORM without
    // '=' gets an empty value. A plus written as %2B stays a plus, while a bare one becomes a
    // space.
    EXPECT_EQ(arguments, (std::vector<std::string>{"ENVIRONMENT=development", "LEVEL=eJz+/w==", "FBTOKEN=a b c",
                                                   "SEED=7", "PLATFORM="}));
    const auto outcome = LoaderParameters::parse(arguments);
    ASSERT_FALSE(outcome.exitStatus);
    EXPECT_EQ(LoaderParameters::number(outcome.values, "SEED"), 7.0);
    EXPECT_TRUE(LoaderParameters::fromQuery("").empty());
    // An escape that is cut short is kept as written.
    EXPECT_EQ(LoaderParameters::fromQuery("DPI=%4"), std::vector<std::string>{"DPI=%4"});
}

TEST(LoaderParameters, OnlyDevelopmentAndTestLeaveProductionAndSeedsComeFromSeedOrTheClock) {
    // Production is the default: a missing or unrecognised ENVIRONMENT counts as production.
    EXPECT_TRUE(LoaderParameters::production({}));
    EXPECT_TRUE(LoaderParameters::production({{"ENVIRONMENT", "staging"}}));
    EXPECT_FALSE(LoaderParameters::production({{"ENVIRONMENT", "development"}}));
    EXPECT_FALSE(LoaderParameters::production({{"ENVIRONMENT", "test"}}));
    // The sign is dropped, so -7 seeds with 7. An empty SEED falls back to the clock value in
    // seconds, turned into milliseconds: 1.5 gives 1500.
    EXPECT_EQ(LoaderParameters::seed({{"SEED", "-7"}}, 5), 7u);
    EXPECT_EQ(LoaderParameters::seed({{"SEED", ""}}, 1.5), 1500u);
}

TEST(LoaderParameters, WindowSidesAtTheEdgesOfTheirRangeAreTaken) {
    for (const auto& sides : std::vector<std::vector<std::string>>{
             {"WIDTH=160", "HEIGHT=284"}, {"WIDTH=16384", "HEIGHT=16384"}, {"WIDTH=459.5", "HEIGHT=814"}}) {
        EXPECT_FALSE(LoaderParameters::parse(sides).exitStatus) << sides[0] << " " << sides[1];
    }
}
