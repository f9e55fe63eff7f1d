// quillomar-bake: bakes the content sources into the content folder the game reads.
//   quillomar-bake --source content/ --out build/content [--embedded build/generated/embedded_assets.cpp]
#include <cstdio>
#include <exception>
#include <string_view>

#include "BakeError.h"
#include "Baker.h"

namespace {
constexpr int EXIT_BAD_SOURCE = 1;
constexpr int EXIT_USAGE = 2;
}  // namespace

int main(int argc, char** argv) {
    baker::BakeOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Each known option takes a value, so this test comes before the name is looked at: a last
        // argument stops here even when its name is unknown.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "quillomar-bake: %s needs a value\n", argv[i]);
            return EXIT_USAGE;
        }
        // The value is consumed by ++i, so the loop lands on the next name. It is taken as it
        // stands, even when it starts with two dashes.
        if (argument == "--source")
            options.source = argv[++i];
        else if (argument == "--out")
            options.out = argv[++i];
        else if (argument == "--embedded")
            options.embedded = argv[++i];
        else {
            std::fprintf(stderr, "quillomar-bake: unknown argument %s\n", argv[i]);
            return EXIT_USAGE;
        }
    }
    // The embedded file stays optional; an empty source or out value counts as missing.
    if (options.source.empty() || options.out.empty()) {
        std::fprintf(stderr, "usage: quillomar-bake --source DIR --out DIR [--embedded FILE]\n");
        return EXIT_USAGE;
    }
    // A std::exception from the bake becomes one message and exit code 1, distinct from the 2 of a
    // wrong command line.
    try {
        baker::Baker(options).run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillomar-bake: error: %s\n", error.what());
        return EXIT_BAD_SOURCE;
    }
    return 0;
}
