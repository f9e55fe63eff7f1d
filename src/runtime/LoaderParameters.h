// The loader parameters: NAME=VALUE arguments on a desktop's command line, or
// the query of the page's address in a browser, as a hosting page or a phone
// would hand them to the game, plus the devices' own settings (window size,
// DPI, random seed).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class LoaderParameters {
public:
    struct Known {
        std::string_view name;
        std::string_view help;
        bool number;  // the value must be a number
    };

    // What the command line asks for: run with these parameters, or end at once
    // with a text for stdout or stderr and an exit status.
    struct Outcome {
        std::map<std::string, std::string> values;
        std::optional<int> exitStatus;  // set when the program should not run
        std::string out;                // for stdout (--help, --version)
        std::string error;              // one line for stderr
    };

    static Outcome parse(const std::vector<std::string>& p_arguments);
    static Outcome parse(int p_argc, const char* const* p_argv);
    // The known parameters of an address's query ("?LEVEL=...&SEED=3" or without
    // the '?'), as NAME=VALUE arguments: percent escapes and '+' decoded, names
    // this game does not take left out (a hosting page adds its own).
    static std::vector<std::string> fromQuery(std::string_view p_query);

    static const std::vector<Known>& known();
    static std::string helpText();
    static std::string versionText();

    // Whether the game runs in production: no ENVIRONMENT, or one other than
    // development and test. Only outside it may a device without a store sell.
    static bool production(const std::map<std::string, std::string>& p_values);
    // The seed of the random source: SEED, else the clock's milliseconds.
    static std::uint64_t seed(const std::map<std::string, std::string>& p_values, double p_epochSeconds);
    // A non-zero integer, as the solver switch is read.
    static bool isSet(const std::map<std::string, std::string>& p_values, const std::string& p_name);
    static std::optional<double> number(const std::map<std::string, std::string>& p_values, const std::string& p_name);
};

}  // namespace runtime
