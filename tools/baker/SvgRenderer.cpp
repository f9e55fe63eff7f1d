/*
 * Turns SVG text into an Image, with shared definitions mixed in and colours swapped for variants.
 * addShared collects the content of defs elements; render puts it in front of the source, checks
 * that local references resolve, rewrites the colours in the serialized text and lets librsvg draw
 * it through Cairo. Shared files must therefore be added before a render that refers to them.
 * readVariants reads the colour maps that render takes from a JSON file beside the SVG.
 */
#include "SvgRenderer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <sstream>

#include "BakeError.h"
#include "Files.h"
#include "base/Json.h"

namespace baker {

namespace {

constexpr const char* SVG_NAMESPACE = "http://www.w3.org/2000/svg";
constexpr const char* XLINK_NAMESPACE = "http://www.w3.org/1999/xlink";

// The returned node points into p_document, which must outlive it. The name is compared as
// written, so a prefixed root such as svg:svg is refused.
pugi::xml_node parseSvg(pugi::xml_document& p_document, const std::filesystem::path& p_file,
                        const std::string& p_text) {
    const pugi::xml_parse_result result = p_document.load_buffer(p_text.data(), p_text.size(), pugi::parse_default);
    if (!result) {
        throw BakeError(p_file, std::string("malformed SVG: ") + result.description() + " at byte " +
                                    std::to_string(result.offset));
    }
    pugi::xml_node root = p_document.document_element();
    if (std::string_view(root.name()) != "svg") throw BakeError(p_file, "malformed SVG: the root element is not <svg>");
    return root;
}

// A size attribute in pixels: a positive number, optionally followed by "px"; fractions round up.
int pixelSize(const std::filesystem::path& p_file, const pugi::xml_node& p_root, const char* p_name) {
    const std::string value = p_root.attribute(p_name).value();
    if (value.empty()) throw BakeError(p_file, std::string("the <svg> has no ") + p_name);
    std::istringstream in(value);
    double number = 0;
    in >> number;
    std::string unit;
    in >> unit;
    // Reading the unit of a bare number fails at the end of the text, which is fine; a failure
    // before the end means a malformed number, and zero makes the range check refuse it.
    if (in.fail() && !in.eof()) number = 0;
    if (!unit.empty() && unit != "px")
        throw BakeError(p_file, std::string(p_name) + " \"" + value + "\" is not in pixels");
    if (!(number > 0) || number > 16384) {
        throw BakeError(p_file, std::string(p_name) + " \"" + value + "\" is not a positive size");
    }
    // The small step down keeps rounding noise from adding a pixel: 48.2 gives 49, 48.0000000001
    // stays 48.
    return int(std::ceil(number - 1e-9));
}

// Every "#id" a value refers to through url(#id).
void collectUrlReferences(std::string_view p_value, std::set<std::string>& p_out) {
    size_t at = 0;
    while ((at = p_value.find("url(", at)) != std::string_view::npos) {
        at += 4;
        while (at < p_value.size() && (p_value[at] == ' ' || p_value[at] == '\'' || p_value[at] == '"')) ++at;
        if (at >= p_value.size() || p_value[at] != '#') continue;
        const size_t end = p_value.find_first_of(")'\" ", at);
        // For url(#glow), at is 4 and end 9, so four characters from position 5 are taken. Without
        // an end mark the rest of the value is taken.
        p_out.insert(std::string(p_value.substr(at + 1, end == std::string_view::npos ? end : end - at - 1)));
    }
}

// Gathers ids and references; an id given twice would make a reference ambiguous.
void collect(const std::filesystem::path& p_file, const pugi::xml_node& p_node, std::set<std::string>& p_ids,
             std::set<std::string>& p_references) {
    for (pugi::xml_attribute attribute : p_node.attributes()) {
        const std::string_view name = attribute.name();
        const std::string_view value = attribute.value();
        if (name == "id" && !p_ids.insert(std::string(value)).second) {
            throw BakeError(p_file,
                            "the id #" + std::string(value) + " is defined twice (here or in the shared definitions)");
        }
        if ((name == "href" || name == "xlink:href") && value.starts_with('#')) {
            p_references.insert(std::string(value.substr(1)));
        }
        collectUrlReferences(value, p_references);
    }
    // A style sheet refers to definitions from its text, not its attributes.
    if (std::string_view(p_node.name()) == "style") collectUrlReferences(p_node.child_value(), p_references);
    for (pugi::xml_node child : p_node.children()) {
        if (child.type() == pugi::node_element) collect(p_file, child, p_ids, p_references);
    }
}

std::string lower(std::string p_text) {
    std::transform(p_text.begin(), p_text.end(), p_text.begin(), [](unsigned char c) { return std::tolower(c); });
    return p_text;
}

bool isColour(std::string_view p_text) {
    return p_text.size() == 7 && p_text[0] == '#' &&
           std::all_of(p_text.begin() + 1, p_text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// Replaces whole "#rrggbb" colours, in any case, by their variant.
std::string replaceColours(const std::string& p_text, const ColourMap& p_colours) {
    if (p_colours.empty()) return p_text;
    std::string out;
    out.reserve(p_text.size());
    for (size_t i = 0; i < p_text.size(); ++i) {
        // A letter or digit right after the six means a longer word, as in #2a1b3dff, which stays
        // as it is.
        if (p_text[i] == '#' && i + 7 <= p_text.size() &&
            (i + 7 == p_text.size() || !std::isalnum(static_cast<unsigned char>(p_text[i + 7])))) {
            const std::string colour = lower(p_text.substr(i, 7));
            if (auto found = p_colours.find(colour); found != p_colours.end()) {
                // The replacement is not scanned again, so a map can swap two colours. The loop's
                // own step passes the seventh character.
                out += found->second;
                i += 6;
                continue;
            }
        }
        out += p_text[i];
    }
    return out;
}

// Releases the librsvg handle on each way out of render, throws included.
struct Handle {
    RsvgHandle* handle = nullptr;
    ~Handle() {
        if (handle) g_object_unref(handle);
    }
};

}  // namespace

// Takes only elements inside a defs directly under the root; the rest of the file is not drawn.
// Prefixes declared on that root do not come along, and render adds just xlink to its own root.
void SvgRenderer::addShared(const std::filesystem::path& p_file) {
    const std::string text = readFile(p_file);
    m_sharedBytes += text;
    pugi::xml_document document;
    pugi::xml_node root = parseSvg(document, p_file, text);
    std::ostringstream out;
    for (pugi::xml_node defs : root.children("defs")) {
        for (pugi::xml_node child : defs.children()) {
            if (child.type() != pugi::node_element) continue;
            child.print(out, "", pugi::format_raw);
        }
    }
    m_sharedDefs += out.str();
}

Image SvgRenderer::render(const std::filesystem::path& p_file, const std::string& p_text,
                          const ColourMap& p_colours) const {
    pugi::xml_document document;
    pugi::xml_node root = parseSvg(document, p_file, p_text);
    const int width = pixelSize(p_file, root, "width");
    const int height = pixelSize(p_file, root, "height");
    // librsvg recognises elements by their namespace. xlink is declared for the shared definitions
    // as well, which may use its prefix.
    if (!root.attribute("xmlns")) root.append_attribute("xmlns") = SVG_NAMESPACE;
    if (!root.attribute("xmlns:xlink")) root.append_attribute("xmlns:xlink") = XLINK_NAMESPACE;

    // The shared definitions go in front, so the source's own may refer to them.
    if (!m_sharedDefs.empty()) {
        pugi::xml_document shared;
        // The fragments have no single root, so a defs element is wrapped round them. prepend_copy
        // makes a deep copy, and shared may go at the end of the block.
        const std::string wrapped = "<defs>" + m_sharedDefs + "</defs>";
        shared.load_buffer(wrapped.data(), wrapped.size(), pugi::parse_default);
        root.prepend_copy(shared.first_child());
    }

    std::set<std::string> ids, references;
    // Runs after the merge, so ids that clash with a shared one are found and references into
    // shared definitions count as resolved.
    collect(p_file, root, ids, references);
    for (const std::string& reference : references) {
        if (!ids.contains(reference)) throw BakeError(p_file, "refers to the missing definition #" + reference);
    }

    std::ostringstream serialized;
    document.save(serialized, "", pugi::format_raw | pugi::format_no_declaration);
    // Done on the merged text, so shared definitions are recoloured too.
    const std::string text = replaceColours(serialized.str(), p_colours);

    GError* error = nullptr;
    Handle handle{rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error)};
    if (!handle.handle) {
        const std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw BakeError(p_file, "malformed SVG: " + message);
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    const bool drawn = rsvg_handle_render_document(handle.handle, cairo, &viewport, &error);
    cairo_destroy(cairo);
    // Cairo must finish pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    if (!drawn) {
        const std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        cairo_surface_destroy(surface);
        throw BakeError(p_file, "cannot be drawn: " + message);
    }

    // Cairo keeps premultiplied native-endian ARGB; the PNGs hold straight RGBA.
    Image image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = row[x];
            const unsigned a = argb >> 24;
            std::uint8_t* out = image.pixel(x, y);
            out[3] = std::uint8_t(a);
            // The colour stays zero, as Image starts out, and the division below is avoided.
            if (a == 0) continue;
            const unsigned channels[3] = {(argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff};
            // Undoes the premultiplication with rounding: channel 64 at alpha 128 gives (64 * 255
            // + 64) / 128 = 128. The min guards against a channel above its alpha.
            for (int c = 0; c < 3; ++c) out[c] = std::uint8_t(std::min(255u, (channels[c] * 255 + a / 2) / a));
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

std::map<std::string, ColourMap> readVariants(const std::filesystem::path& p_svg) {
    std::filesystem::path file = p_svg;
    // icon.svg is paired with icon.variants.json; without that file there are no variants.
    file.replace_extension(".variants.json");
    std::map<std::string, ColourMap> variants;
    if (!std::filesystem::exists(file)) return variants;
    const auto json = base::json::parse(readFile(file));
    if (!json || !json->is_object()) throw BakeError(file, "malformed variants: not a JSON object");
    for (const auto& [suffix, colours] : json->items()) {
        if (suffix.empty() || !colours.is_object()) {
            throw BakeError(file, "malformed variants: \"" + suffix + "\" needs a suffix and an object of colours");
        }
        // Creates the entry even when its object is empty, so such a variant exists and looks like
        // the source.
        ColourMap& map = variants[suffix];
        for (const auto& [from, to] : colours.items()) {
            if (!isColour(from) || !to.is_string() || !isColour(to.get<std::string>())) {
                throw BakeError(
                    file, "malformed variants: \"" + from + "\" in \"" + suffix + "\" must map #rrggbb to #rrggbb");
            }
            // replaceColours looks up in lower case, so keys are stored that way; values go out as
            // written.
            map[lower(from)] = to.get<std::string>();
        }
    }
    return variants;
}

}  // namespace baker
