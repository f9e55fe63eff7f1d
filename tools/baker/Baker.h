// Turns the content sources into the baked content the game reads: atlas pages
// with their XML, clip pages with their text atlases, single pictures, the bitmap
// font, copies of the plain files, a content stamp and the compiled-in file table.
// It re-bakes only what changed since the last run in the same output folder.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace baker {

class SvgRenderer;

// Files made by one unit of baking: path in the baked content -> bytes.
using BakedFiles = std::map<std::string, std::string>;

struct BakeOptions {
    std::filesystem::path source;                   // the content/ folder
    std::filesystem::path out;                      // the baked content folder
    std::optional<std::filesystem::path> embedded;  // where the compiled-in table's source goes
};

class Baker {
public:
    explicit Baker(BakeOptions p_options);
    // Bakes everything; a bad source throws BakeError naming it.
    void run();
    // The units baked anew by the last run, e.g. "atlas:ui" (the rest were up to date).
    const std::vector<std::string>& rebaked() const { return m_rebaked; }

private:
    struct Unit {
        std::string key;
        std::vector<std::filesystem::path> inputs;
        bool usesShared = false;
        std::function<BakedFiles()> bake;
    };

    std::vector<Unit> collectUnits(const SvgRenderer& p_svg);
    void addAtlases(std::vector<Unit>& p_units, const SvgRenderer& p_svg);
    void addClips(std::vector<Unit>& p_units, const SvgRenderer& p_svg);
    void addSingles(std::vector<Unit>& p_units, const SvgRenderer& p_svg);
    void addFonts(std::vector<Unit>& p_units);
    void addCopies(std::vector<Unit>& p_units);

    BakeOptions m_options;
    std::vector<std::string> m_rebaked;
};

}  // namespace baker
