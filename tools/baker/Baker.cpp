/*
 * Gathers the sources into units, each with a key, its input files and a function that bakes it,
 * then goes through them once. A unit whose input hash matches the cache of the last run keeps its
 * files in the output folder; any other is baked and written. The path and hash of each output,
 * kept or new, go into one map, which finds clashes, tells which old files to delete and gives the
 * content stamp. The bake functions of SVG units refer to the SvgRenderer that run owns, so units
 * must not outlive that call.
 */
#include "Baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "BakeError.h"
#include "ContactSheet.h"
#include "EmbedWriter.h"
#include "Files.h"
#include "FontBaker.h"
#include "PagePacker.h"
#include "SvgRenderer.h"
#include "base/Json.h"

namespace fs = std::filesystem;

namespace baker {

namespace {

// Goes into each unit's input hash and also guards the cache file: a cache written under another
// version is ignored as a whole.
constexpr const char* BAKER_VERSION = "quillomar-bake 1";
// Lies in the output folder, so each output folder has its own record of what is up to date.
constexpr const char* CACHE_FILE = ".bake/cache.json";
constexpr const char* PAGE_FILE = "page.json";
constexpr const char* STAMP_FILE = "stamp.txt";

// Plain content copied as it stands: source folder -> folder in the baked content,
// and the one kind of file taken from it (any but notes when none is given; the
// sounds' folder also holds the recipes they are made from).
struct CopiedFolder {
    const char* from;
    const char* to;
    const char* extension;
};
// Each file keeps its path below the source folder: levels/a/1.json becomes
// definitions/levels/a/1.json. A file already at definitions/levels/a/1.json in the sources would
// bake to the same path, and run refuses that.
constexpr CopiedFolder COPIED[] = {
    {"clips", "exports/ANIMATION", ".json"},
    {"audio", "exports/AUDIO", ".mp3"},
    {"definitions", "definitions", nullptr},
    // Level files are fetched below the definitions address.
    {"levels", "definitions/levels", nullptr},
    {"texts", "texts", nullptr},
    {"particles", "particles", nullptr},
};

// The baker's own program is an input of every unit: a rebuilt baker may draw
// differently, so it re-bakes everything once.
const std::string& bakerIdentity() {
    // Worked out once per process, since it reads and hashes the whole executable. If the link
    // cannot be read, the version text alone stands for the program.
    static const std::string identity = [] {
        std::error_code error;
        const fs::path self = fs::read_symlink("/proc/self/exe", error);
        return std::string(BAKER_VERSION) + " " + (error ? std::string() : Hash().add(readFile(self)).hex());
    }();
    return identity;
}

// A missing folder gives an empty list, so a content source may leave out any folder it has no use
// for. The extension is compared with its dot and is just the last one: a.variants.json counts as
// .json.
std::vector<fs::path> filesBelow(const fs::path& p_folder, const std::string& p_extension = "") {
    std::vector<fs::path> files;
    if (!fs::is_directory(p_folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(p_folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        if (name.starts_with('.')) continue;
        if (p_extension.empty() || entry.path().extension() == p_extension) files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting keeps the input hashes and the order of units the
    // same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// Looks one level deep, unlike filesBelow.
std::vector<fs::path> foldersIn(const fs::path& p_folder) {
    std::vector<fs::path> folders;
    if (!fs::is_directory(p_folder)) return folders;
    for (const auto& entry : fs::directory_iterator(p_folder)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

// The SVG sources of a folder with their variant files, as unit inputs.
std::vector<fs::path> svgInputs(const fs::path& p_folder) {
    std::vector<fs::path> inputs;
    for (const fs::path& file : filesBelow(p_folder)) {
        const std::string name = file.filename().string();
        // The extension of gem.variants.json is .json, so variant files are told by the end of the
        // whole name. They are inputs because a changed colour must bake the page anew.
        if (file.extension() == ".svg" || name.ends_with(".variants.json")) inputs.push_back(file);
    }
    return inputs;
}

// The source file stays with the drawn image so that an error about the region name can say where
// it came from.
struct Picture {
    fs::path file;
    std::string name;
    Image image;
};

// A source and each of its colour variants, drawn.
std::vector<Picture> drawWithVariants(const SvgRenderer& p_svg, const fs::path& p_file, const std::string& p_name) {
    // The source is read once and drawn again for each variant. The plain picture comes first; a
    // suffix _red would add gem_red beside gem.
    const std::string text = readFile(p_file);
    std::vector<Picture> pictures;
    pictures.push_back({p_file, p_name, p_svg.render(p_file, text)});
    for (const auto& [suffix, colours] : readVariants(p_file)) {
        pictures.push_back({p_file, p_name + suffix, p_svg.render(p_file, text, colours)});
    }
    return pictures;
}

// Every picture of a page folder, sorted by region name; a name given twice fails.
std::vector<Picture> drawFolder(const SvgRenderer& p_svg, const fs::path& p_folder, bool p_subfolders = true) {
    std::vector<Picture> pictures;
    for (const fs::path& file : filesBelow(p_folder, ".svg")) {
        // filesBelow goes into subfolders, but a clip page takes just the parts directly in its
        // folder, as a subfolder with parts is a page of its own.
        if (!p_subfolders && file.parent_path() != p_folder) continue;
        for (Picture& picture : drawWithVariants(p_svg, file, file.stem().string())) {
            pictures.push_back(std::move(picture));
        }
    }
    std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) { return a.name < b.name; });
    // Sorting has put equal names side by side, so comparing neighbours finds each repeat. Files
    // with one stem in two subfolders clash, as does a variant such as gem_red with a source
    // gem_red.svg.
    for (size_t i = 1; i < pictures.size(); ++i) {
        if (pictures[i].name == pictures[i - 1].name) {
            throw BakeError(pictures[i].file, "the region name \"" + pictures[i].name + "\" is given twice in " +
                                                  p_folder.filename().string());
        }
    }
    return pictures;
}

// Makes a text fit for an attribute in double quotes. Each character is looked at once, so the
// ampersand of an entity just added is not escaped again.
std::string escapeXml(std::string_view p_text) {
    std::string out;
    for (char c : p_text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Keeps the order of the pictures, so an index into the result is also an index into the list it
// came from.
std::vector<std::pair<std::string, Image>> named(const std::vector<Picture>& p_pictures) {
    std::vector<std::pair<std::string, Image>> result;
    for (const Picture& picture : p_pictures) result.emplace_back(picture.name, picture.image);
    return result;
}

// Every region name a clip JSON's skins ask for.
std::set<std::string> clipRegions(const fs::path& p_json) {
    const auto json = base::json::parse(readFile(p_json));
    if (!json || !json->is_object()) throw BakeError(p_json, "malformed clip JSON");
    std::set<std::string> regions;
    const auto* skins = base::json::find(*json, "skins");
    // A clip without a skins object asks for no region and so passes the check in bakeClip; only
    // JSON that does not parse to an object is an error.
    if (!skins || !skins->is_object()) return regions;
    for (const auto& [skin, slots] : skins->items()) {
        if (!slots.is_object()) continue;
        for (const auto& [slot, attachments] : slots.items()) {
            if (!attachments.is_object()) continue;
            for (const auto& [key, attachment] : attachments.items()) {
                // An attachment without a type counts as a region. Other types are passed over, so
                // their names are not checked against the page.
                if (base::json::text(attachment, "type", "region") != "region") continue;
                // The attachment's own name wins over its key: key arm with name arm_blue asks for
                // arm_blue, and without a name it asks for arm.
                regions.insert(base::json::text(attachment, "name", key));
            }
        }
    }
    return regions;
}

// An atlas page and its XML: pictures trimmed of transparent margins, the XML
// keeping each one's whole frame.
BakedFiles bakeAtlas(const SvgRenderer& p_svg, const fs::path& p_folder) {
    const std::string atlas = p_folder.filename().string();
    const std::vector<Picture> pictures = drawFolder(p_svg, p_folder);
    // trims, trimmed and pictures run in parallel: index i means the same picture in all three,
    // which the XML loop below relies on.
    std::vector<Rect> trims;
    std::vector<std::pair<std::string, Image>> trimmed;
    for (const Picture& picture : pictures) {
        trims.push_back(picture.image.opaqueBounds());
        trimmed.emplace_back(picture.name, picture.image.crop(trims.back()));
    }
    auto packed = PagePacker::pack(trimmed);
    if (!packed) throw BakeError(p_folder, "the atlas does not fit on one 2048 x 2048 page");

    std::string xml = fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"{}.png\">\n",
                                  escapeXml(atlas));
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Reads region i as the place of picture i, so the packer has to return regions in the
        // order it was given them.
        const Rect& at = packed->regions[i].rect;
        const Rect& trim = trims[i];
        const Image& whole = pictures[i].image;
        xml += fmt::format("  <SubTexture name=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"",
                           escapeXml(pictures[i].name), at.x, at.y, at.width, at.height);
        // The frame is written just for pictures that lost a margin. A 100 x 80 canvas whose
        // opaque part is 60 x 40 at 10, 5 gets width 60 and height 40, frameX -10, frameY -5,
        // frameWidth 100 and frameHeight 80.
        if (trim.width != whole.width() || trim.height != whole.height()) {
            xml += fmt::format(" frameX=\"{}\" frameY=\"{}\" frameWidth=\"{}\" frameHeight=\"{}\"", -trim.x, -trim.y,
                               whole.width(), whole.height());
        }
        xml += "/>\n";
    }
    xml += "</TextureAtlas>\n";
    // The sheet gets the untrimmed pictures, so it shows each one on its whole canvas.
    return {{"exports/ATLASES/" + atlas + ".png", packed->page.encodePng()},
            {"exports/ATLASES/" + atlas + ".xml", std::move(xml)},
            {"sheets/" + atlas + ".png", ContactSheet::make(named(pictures)).encodePng()}};
}

// A clip page is named after its folder, unless a page.json beside its parts
// names it: {"page": "1_Sleeping_Sickness"}. Characters of one map share a page
// whose name is not their folder's.
std::string pageName(const fs::path& p_folder) {
    const fs::path file = p_folder / PAGE_FILE;
    if (!fs::exists(file)) return p_folder.filename().string();
    const auto json = base::json::parse(readFile(file));
    const std::string name = json && json->is_object() ? base::json::text(*json, "page") : "";
    // The name becomes part of output paths, so separators and a leading dot are refused; that
    // rules out a/b and .. alike. JSON that does not parse leaves the name empty and ends in the
    // same error.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.starts_with('.')) {
        throw BakeError(file, "the page name is missing or not a plain file name");
    }
    return name;
}

// A clip page and its text atlas. Parts keep their whole canvas, since the clip
// JSON places them by it, and every region the JSON asks for must be there.
BakedFiles bakeClip(const SvgRenderer& p_svg, const fs::path& p_folder, const std::string& p_relative,
                    const std::vector<fs::path>& p_jsons) {
    const std::string clip = pageName(p_folder);
    const std::vector<Picture> pictures = drawFolder(p_svg, p_folder, false);
    // Holds variant names as well, so a clip may ask for a recoloured part by its suffixed name.
    std::set<std::string> names;
    for (const Picture& picture : pictures) names.insert(picture.name);
    for (const fs::path& json : p_jsons) {
        for (const std::string& region : clipRegions(json)) {
            if (!names.contains(region)) {
                throw BakeError(json, "the region \"" + region + "\" is not a part of the page " + p_relative);
            }
        }
    }
    auto packed = PagePacker::pack(named(pictures));
    if (!packed) throw BakeError(p_folder, "the clip does not fit on one 2048 x 2048 page");

    // The text opens with an empty line, then the page's image name and its settings; the regions
    // follow, each with its fields indented.
    std::string atlas = fmt::format("\n{}.png\nsize: {},{}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n",
                                    clip, packed->page.width(), packed->page.height());
    for (const PackedRegion& region : packed->regions) {
        const Rect& at = region.rect;
        // Parts are packed untrimmed, so orig repeats the packed size and the offset is zero.
        atlas += fmt::format(
            "{}\n  rotate: false\n  xy: {}, {}\n  size: {}, {}\n  orig: {}, {}\n  offset: 0, 0\n  index: -1\n",
            region.name, at.x, at.y, at.width, at.height, at.width, at.height);
    }
    // The folder comes from the source path and the file name from pageName. With folder UNITS/A
    // and page name B, the page is exports/ANIMATION/UNITS/A/B.png, while its sheet is
    // sheets/ANIMATION/UNITS/A.png.
    const std::string base = "exports/ANIMATION/" + p_relative + "/" + clip;
    return {{base + ".png", packed->page.encodePng()},
            {base + ".atlas", std::move(atlas)},
            {"sheets/ANIMATION/" + p_relative + ".png", ContactSheet::make(named(pictures)).encodePng()}};
}

}  // namespace

Baker::Baker(BakeOptions p_options) : m_options(std::move(p_options)) {}

void Baker::addAtlases(std::vector<Unit>& p_units, const SvgRenderer& p_svg) {
    for (const fs::path& folder : foldersIn(m_options.source / "art/atlases")) {
        // The prefix keeps keys of different kinds apart, as the cache is looked up by key. The
        // folder is captured by value because the loop variable is gone by the time the unit is
        // baked.
        p_units.push_back({"atlas:" + folder.filename().string(), svgInputs(folder), true,
                           [&p_svg, folder] { return bakeAtlas(p_svg, folder); }});
    }
}

void Baker::addClips(std::vector<Unit>& p_units, const SvgRenderer& p_svg) {
    // A folder that holds SVG parts is a clip page; its path below art/clips is its
    // path below exports/ANIMATION, e.g. UNITS/An_Unit_Blue_1.
    const fs::path root = m_options.source / "art/clips";
    // A set, because a folder turns up once for each SVG in it but must give one unit.
    std::set<fs::path> folders;
    for (const fs::path& file : filesBelow(root, ".svg")) folders.insert(file.parent_path());
    // The clip JSON folders that belong to a page of parts, gathered for the check at the end.
    std::set<fs::path> pages;
    for (const fs::path& folder : folders) {
        const std::string relative = fs::relative(folder, root).generic_string();
        const fs::path jsonFolder = m_options.source / "clips" / relative;
        pages.insert(jsonFolder);
        std::vector<fs::path> inputs;
        for (const fs::path& file : svgInputs(folder)) {
            // Has to pick the same files as bakeClip draws: a part in a subfolder belongs to
            // another unit and must not re-bake this one.
            if (file.parent_path() == folder) inputs.push_back(file);
        }
        // page.json decides the output's file name, so a change to it must bake the page again.
        if (fs::exists(folder / PAGE_FILE)) inputs.push_back(folder / PAGE_FILE);
        std::vector<fs::path> jsons;
        for (const fs::path& json : filesBelow(jsonFolder, ".json")) {
            if (json.parent_path() == jsonFolder) jsons.push_back(json);
        }
        // The JSON is not drawn, but its regions are checked while baking, so a changed clip has
        // to run that check again.
        inputs.insert(inputs.end(), jsons.begin(), jsons.end());
        p_units.push_back({"clip:" + relative, inputs, true,
                           [&p_svg, folder, relative, jsons] { return bakeClip(p_svg, folder, relative, jsons); }});
    }
    // Clip JSON without a page of parts would only ever show the placeholder texture.
    for (const fs::path& json : filesBelow(m_options.source / "clips", ".json")) {
        // This throws while units are still being collected, before run has written a file.
        if (!pages.contains(json.parent_path())) {
            throw BakeError(json, "its page has no parts in art/clips/" +
                                      fs::relative(json.parent_path(), m_options.source / "clips").generic_string());
        }
    }
}

void Baker::addSingles(std::vector<Unit>& p_units, const SvgRenderer& p_svg) {
    const fs::path root = m_options.source / "art/single";
    for (const fs::path& file : filesBelow(root, ".svg")) {
        fs::path relative = fs::relative(file, root);
        // Drops .svg, so art/single/ui/logo.svg bakes to ui/logo.png at the top of the baked
        // content, with no folder put in front.
        relative.replace_extension();
        std::vector<fs::path> inputs{file};
        fs::path variants = file;
        // Turns logo.svg into logo.variants.json, the name svgInputs also looks for.
        variants.replace_extension(".variants.json");
        if (fs::exists(variants)) inputs.push_back(variants);
        p_units.push_back(
            {"single:" + relative.string(), inputs, true, [&p_svg, file, relative] {
                 BakedFiles outputs;
                 const std::string folder = relative.parent_path().string();
                 for (const Picture& picture : drawWithVariants(p_svg, file, relative.filename().string())) {
                     const std::string path = (folder.empty() ? "" : folder + "/") + picture.name + ".png";
                     outputs[path] = picture.image.encodePng();
                 }
                 return outputs;
             }});
    }
}

void Baker::addFonts(std::vector<Unit>& p_units) {
    for (const fs::path& file : filesBelow(m_options.source / "fonts", ".json")) {
        // The stem alone names the font, so two files called x.json in different subfolders bake
        // to the same paths and run reports the clash.
        const std::string name = file.stem().string();
        const auto json = base::json::parse(readFile(file));
        std::vector<fs::path> inputs{file};
        if (json && json->is_object()) {
            // The typeface is looked up here just to make it an input, so that a replaced font
            // file re-bakes the font. The bake itself is given the JSON file, not this path.
            inputs.push_back(FontBaker::findTypeface(file, base::json::text(*json, "family", "M PLUS 2"),
                                                     base::json::text(*json, "style", "Black")));
        }
        p_units.push_back({"font:" + name, inputs, false, [file, name] {
                               BakedFont font = FontBaker::bake(file, name + ".png");
                               return BakedFiles{{"exports/FONTS/" + name + ".png", font.page.encodePng()},
                                                 {"exports/FONTS/" + name + ".fnt", std::move(font.descriptor)}};
                           }});
    }
}

void Baker::addCopies(std::vector<Unit>& p_units) {
    for (const CopiedFolder& folder : COPIED) {
        const fs::path root = m_options.source / folder.from;
        // A null extension becomes the empty string, which filesBelow takes as any file.
        for (const fs::path& file : filesBelow(root, folder.extension ? folder.extension : "")) {
            if (!folder.extension && file.extension() == ".md") continue;
            const std::string path = std::string(folder.to) + "/" + fs::relative(file, root).generic_string();
            // One unit per file, so a changed file is copied again without touching its
            // neighbours.
            p_units.push_back({"copy:" + path, {file}, false, [file, path] {
                                   return BakedFiles{{path, readFile(file)}};
                               }});
        }
    }
}

std::vector<Baker::Unit> Baker::collectUnits(const SvgRenderer& p_svg) {
    // Nothing is baked yet. The order matters when two sources bake to one path: the unit that
    // comes later is the one reported.
    std::vector<Unit> units;
    addAtlases(units, p_svg);
    addClips(units, p_svg);
    addSingles(units, p_svg);
    addFonts(units);
    addCopies(units);
    return units;
}

void Baker::run() {
    m_rebaked.clear();
    SvgRenderer svg;
    // Shared sources must all be in before the loop below, because their bytes go into the hashes
    // and drawing may depend on them.
    for (const fs::path& file : filesBelow(m_options.source / "art/shared", ".svg")) svg.addShared(file);

    // Stays an empty object when the cache is missing, does not parse or has another version; then
    // no unit is known and each one is baked.
    base::json::Json cache = base::json::Json::object();
    if (auto text = fs::exists(m_options.out / CACHE_FILE) ? base::json::parse(readFile(m_options.out / CACHE_FILE))
                                                           : std::nullopt;
        text && text->is_object() && base::json::text(*text, "version") == BAKER_VERSION) {
        cache = (*text)["units"];
    }

    base::json::Json units = base::json::Json::object();
    std::map<std::string, std::string> outputHashes;  // every baked file -> its hash
    for (Unit& unit : collectUnits(svg)) {
        Hash input;
        input.add(bakerIdentity()).add(unit.key);
        for (const fs::path& file : unit.inputs) {
            // The path is hashed along with the bytes, since region and output names come from
            // file names: a plain rename must count as a change. It is taken relative to the
            // source folder, so moving the whole folder changes nothing for files inside it.
            input.add(fs::relative(file, m_options.source).generic_string()).add(readFile(file));
        }
        // Fonts and copies do not draw SVG, so an edit to a shared source leaves them up to date.
        if (unit.usesShared) input.add(svg.sharedBytes());

        const base::json::Json* known = base::json::find(cache, unit.key);
        const base::json::Json* knownOutputs = known ? base::json::find(*known, "outputs") : nullptr;
        bool upToDate = knownOutputs && knownOutputs->is_object() && base::json::text(*known, "input") == input.hex();
        if (upToDate) {
            for (const auto& [path, hash] : knownOutputs->items()) {
                // A deleted output makes the whole unit bake again. The file need only exist; its
                // bytes are not compared with the recorded hash.
                upToDate = upToDate && hash.is_string() && fs::is_regular_file(m_options.out / path);
            }
        }
        base::json::Json record{{"input", input.hex()}, {"outputs", base::json::Json::object()}};
        BakedFiles files;
        if (upToDate) {
            // The old hashes are carried over because clash check, clean-up and stamp need the
            // outputs of units that are not baked as well.
            record["outputs"] = *knownOutputs;
        } else {
            m_rebaked.push_back(unit.key);
            files = unit.bake();
            for (const auto& [path, bytes] : files) record["outputs"][path] = Hash().add(bytes).hex();
        }
        // Checked before anything is written, so one source never overwrites another's file.
        for (const auto& [path, hash] : record["outputs"].items()) {
            // For example, art/single/texts/a.svg and texts/a.png both bake to texts/a.png. The
            // throw leaves run before the cache and stamp are written, so both stay as the last
            // run left them.
            if (outputHashes.contains(path)) {
                throw BakeError(unit.inputs.empty() ? fs::path(unit.key) : unit.inputs.front(),
                                "bakes to " + path + ", which another source also bakes to");
            }
            outputHashes[path] = hash.get<std::string>();
        }
        // Empty for a unit that was up to date, so nothing is written for it.
        for (const auto& [path, bytes] : files) writeFileIfChanged(m_options.out / path, bytes);
        units[unit.key] = std::move(record);
    }

    // What an earlier bake made from sources that are gone now goes too.
    for (const auto& [key, record] : cache.items()) {
        const base::json::Json* outputs = base::json::find(record, "outputs");
        if (!outputs || !outputs->is_object()) continue;
        for (const auto& [path, hash] : outputs->items()) {
            // Goes by path, not by unit: a file that another unit makes now is kept. It has to
            // wait until the loop above has listed each output. Removing a file that is already
            // gone is not an error.
            if (!outputHashes.contains(path)) fs::remove(m_options.out / path);
        }
    }

    Hash stamp;
    for (const auto& [path, hash] : outputHashes) {
        // The map is sorted by path, so the stamp does not depend on the order of units. Contact
        // sheets are left out, so a change in them alone gives the same stamp.
        if (!path.starts_with("sheets/")) stamp.add(path).add(hash);
    }
    writeFileIfChanged(m_options.out / STAMP_FILE, stamp.hex() + "\n");
    // Written after the outputs it describes: if a run fails earlier, the old cache remains and
    // changed units are baked again next time.
    writeFileIfChanged(m_options.out / CACHE_FILE,
                       base::json::Json{{"version", BAKER_VERSION}, {"units", units}}.dump(1) + "\n");

    // Comes last because the writer is given the output folder, which by now holds the new files
    // and has lost the old ones.
    if (m_options.embedded) {
        writeFileIfChanged(*m_options.embedded, EmbedWriter::write(m_options.source / "embedded.txt", m_options.out));
    }
}

}  // namespace baker
