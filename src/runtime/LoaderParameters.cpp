/*
 * Turns NAME=VALUE arguments, from a command line or a web address's query, into a checked map of
 * values. known() is the one table of accepted names: parse checks against it, helpText prints it
 * and fromQuery filters by it. parse returns either the values or an exit status with the text to
 * print. The remaining helpers read that map later and settle what a missing or empty value means.
 */
#include "runtime/LoaderParameters.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/Numbers.h"

#ifndef QUILLOMAR_VERSION
// Used when the build defines no version of its own.
#define QUILLOMAR_VERSION "0.0.0"
#endif

namespace runtime {

namespace {

constexpr int EXIT_USAGE = 2;

// The window's sides in points. Below these the stage is under 160 pixels
// across, half a pixel for each of the game's 320 units; above, no drawing
// surface holds it.
struct SideRange {
    const char* name;
    double least;
};
constexpr SideRange SIDES[] = {{"WIDTH", 160}, {"HEIGHT", 284}};
constexpr double MAX_SIDE = 16384;

// Infinity and NaN are refused here, so the range checks and the rounding of the seed get finite
// numbers only.
std::optional<double> parseNumber(std::string_view p_text) {
    const std::optional<double> value = base::readNumber(p_text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

int hexDigit(char p_c) {
    if (p_c >= '0' && p_c <= '9') return p_c - '0';
    if (p_c >= 'a' && p_c <= 'f') return p_c - 'a' + 10;
    if (p_c >= 'A' && p_c <= 'F') return p_c - 'A' + 10;
    return -1;
}

// A query's part as the browser's form encoding writes it; a '%' that starts no
// escape stays as it is.
std::string formDecode(std::string_view p_text) {
    // "a+b%20c%zz" becomes "a b c%zz". An escaped plus, %2B, stays a plus, because decoded
    // characters are not looked at again.
    std::string out;
    out.reserve(p_text.size());
    for (std::size_t i = 0; i < p_text.size(); ++i) {
        const char c = p_text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < p_text.size() && hexDigit(p_text[i + 1]) >= 0 && hexDigit(p_text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A. The two digits are skipped here and the
            // '%' by the loop.
            out += static_cast<char>(hexDigit(p_text[i + 1]) * 16 + hexDigit(p_text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// The outcome starts afresh, so values read before the error are not handed on.
LoaderParameters::Outcome usageError(std::string p_line) {
    LoaderParameters::Outcome outcome;
    outcome.exitStatus = EXIT_USAGE;
    outcome.error = std::move(p_line) + " (see --help)";
    return outcome;
}

}  // namespace

const std::vector<LoaderParameters::Known>& LoaderParameters::known() {
    // The last field marks values that must be numbers. The ranges in the WIDTH and HEIGHT texts
    // repeat SIDES and MAX_SIDE, so change them together. The order here is the order in the help.
    static const std::vector<Known> table = {
        {"ENVIRONMENT", "development, test or production (default production)", false},
        {"PLATFORM", "any value: run as the social-network canvas build", false},
        {"SERVER_URL", "address of the game server", false},
        {"STATS_URL", "address of the statistics endpoint", false},
        {"API_URL", "address of the API endpoint (error log, push registration)", false},
        {"DEFINITIONS_URL", "address or file: folder of the definition files", false},
        {"ASSETS_URL", "address or file: folder of the asset files", false},
        {"FBID", "social-network user id handed in by the canvas page", false},
        {"FBTOKEN", "social-network access token handed in by the canvas page", false},
        {"LEVEL", "a compressed level file to play as the only level", false},
        {"IS_SOLVER", "1: let the solver play, with no window and no sound", true},
        {"HERO_ID", "the doctor the solver plays with", true},
        {"HERO_LEVEL", "the level of that doctor", true},
        {"WIDTH", "window width at start, in points, 160 to 16384 (default 459)", true},
        {"HEIGHT", "window height at start, in points, 284 to 16384 (default 814)", true},
        {"DPI", "dots per inch reported for the display (forces the board size)", true},
        {"SEED", "seed of the random source (default: from the clock)", true},
    };
    return table;
}

std::string LoaderParameters::versionText() { return fmt::format("quillomar {}\n", QUILLOMAR_VERSION); }

std::string LoaderParameters::helpText() {
    std::string text = "Usage: quillomar [NAME=VALUE...]\n\nParameters:\n";
    // Names are padded to 16 characters; the two lines added below are spaced by hand to the same
    // column.
    for (const Known& k : known()) text += fmt::format("  {:<16} {}\n", k.name, k.help);
    text += "\n  --help           show this list\n  --version        show the version\n";
    return text;
}

// Arguments are taken from left to right and the first that ends the run decides: "--help" before
// a bad argument shows the help, after it the error wins.
LoaderParameters::Outcome LoaderParameters::parse(const std::vector<std::string>& p_arguments) {
    Outcome outcome;
    for (const std::string& argument : p_arguments) {
        if (argument == "--help" || argument == "-h") {
            Outcome help;
            help.exitStatus = 0;
            help.out = helpText();
            return help;
        }
        if (argument == "--version") {
            Outcome version;
            version.exitStatus = 0;
            version.out = versionText();
            return version;
        }
        const std::size_t equals = argument.find('=');
        // The first '=' splits, so a value may hold more of them, as an address with a query does.
        // An argument starting with '=' has no name and is refused.
        if (equals == std::string::npos || equals == 0) {
            return usageError(fmt::format("quillomar: expected NAME=VALUE, got \"{}\"", argument));
        }
        const std::string name = argument.substr(0, equals);
        const std::string value = argument.substr(equals + 1);
        const auto& table = known();
        const auto entry = std::find_if(table.begin(), table.end(), [&](const Known& k) { return k.name == name; });
        if (entry == table.end()) return usageError(fmt::format("quillomar: unknown parameter {}", name));
        // An empty value passes even for a number, since number() later treats it as not given.
        if (entry->number && !value.empty() && !parseNumber(value)) {
            return usageError(fmt::format("quillomar: {} must be a number, got \"{}\"", name, value));
        }
        // A name given twice keeps its last value.
        outcome.values[name] = value;
    }
    // Ranges are checked once all arguments are read, so only the final value counts: WIDTH=10
    // WIDTH=500 is accepted. Both limits are themselves allowed, and a side not given is not
    // checked.
    for (const SideRange& side : SIDES) {
        if (const auto n = number(outcome.values, side.name); n && !(*n >= side.least && *n <= MAX_SIDE)) {
            return usageError(fmt::format("quillomar: {} must be from {} to {} points, got {}", side.name, side.least,
                                          MAX_SIDE, outcome.values[side.name]));
        }
    }
    if (const auto n = number(outcome.values, "DPI"); n && *n <= 0) {
        return usageError("quillomar: DPI must be above 0");
    }
    return outcome;
}

LoaderParameters::Outcome LoaderParameters::parse(int p_argc, const char* const* p_argv) {
    std::vector<std::string> arguments;
    // Starts at 1 because the first entry is the program's name.
    for (int i = 1; i < p_argc; ++i) arguments.emplace_back(p_argv[i]);
    return parse(arguments);
}

// Gives arguments in the form parse takes: "?WIDTH=500&x=1&LEVEL=a%26b#top" becomes "WIDTH=500"
// and "LEVEL=a&b".
std::vector<std::string> LoaderParameters::fromQuery(std::string_view p_query) {
    if (!p_query.empty() && p_query.front() == '?') p_query.remove_prefix(1);
    p_query = p_query.substr(0, p_query.find('#'));
    std::vector<std::string> arguments;
    while (!p_query.empty()) {
        const std::size_t amp = p_query.find('&');
        // Parts are split before they are decoded, so an escaped '&' or '=' stays inside its
        // value.
        const std::string_view part = p_query.substr(0, amp);
        p_query = amp == std::string_view::npos ? std::string_view() : p_query.substr(amp + 1);
        const std::size_t equals = part.find('=');
        const std::string name = formDecode(part.substr(0, equals));
        const auto& table = known();
        // Foreign names are dropped here because parse would end with a usage error on them. This
        // also keeps "--help" in a query from reaching it.
        if (std::none_of(table.begin(), table.end(), [&](const Known& k) { return k.name == name; })) continue;
        // A name without '=' becomes one with an empty value, as parse needs the sign.
        arguments.push_back(name + "=" + (equals == std::string_view::npos ? "" : formDecode(part.substr(equals + 1))));
    }
    return arguments;
}

std::optional<double> LoaderParameters::number(const std::map<std::string, std::string>& p_values,
                                               const std::string& p_name) {
    const auto found = p_values.find(p_name);
    if (found == p_values.end() || found->second.empty()) return std::nullopt;
    return parseNumber(found->second);
}

bool LoaderParameters::production(const std::map<std::string, std::string>& p_values) {
    const auto environment = p_values.find("ENVIRONMENT");
    // Anything but the two exact words counts as production, so a missing, empty or misspelt
    // value, or "Test", does too.
    return environment == p_values.end() || (environment->second != "development" && environment->second != "test");
}

std::uint64_t LoaderParameters::seed(const std::map<std::string, std::string>& p_values, double p_epochSeconds) {
    const auto given = number(p_values, "SEED");
    // A given seed loses its sign and fraction: -12.6 gives 13. A given 0 is used as it is.
    // Without one, the clock's milliseconds serve: 12.5 seconds give 12500.
    return given ? static_cast<std::uint64_t>(std::llround(std::fabs(*given)))
                 : static_cast<std::uint64_t>(p_epochSeconds * 1000.0);
}

bool LoaderParameters::isSet(const std::map<std::string, std::string>& p_values, const std::string& p_name) {
    const auto n = number(p_values, p_name);
    // The fraction is cut off before the test: 0.5 counts as not set, while 1.9 and -1 count as
    // set.
    return n && std::trunc(*n) != 0;
}

}  // namespace runtime
