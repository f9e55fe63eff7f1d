/*
 * Turns a clip's JSON into ClipStructureData and keeps the result by name, so that later requests
 * for the name get the same object. Text is checked for depth, parsed and passed to read, which
 * goes through bounds, bones, skins, slots and animations in an order where each step finds what
 * it refers to. Attachments come from the loader, and timelines are built per key list and then
 * put in the order they are applied. Broken references throw, and nothing is kept for that name.
 */
#include "clip/ClipStructureParser.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "base/Json.h"
#include "base/Numbers.h"
#include "clip/Animation.h"
#include "clip/AttachmentTimeline.h"
#include "clip/ClipErrors.h"
#include "clip/FlipXTimeline.h"
#include "clip/GAlphaTimeline.h"
#include "clip/GClipConfig.h"
#include "clip/GHideTimeline.h"
#include "clip/RotateTimeline.h"
#include "clip/ScaleTimeline.h"

namespace clip {

namespace {

using base::json::Json;
namespace bj = base::json;

constexpr int COLOR_DIGITS = 8;
constexpr double COLOR_MAX = 255;
constexpr std::size_t CURVE_POINTS = 4;

// Ties a slot's name to its bone: skins in the file are keyed by slot, while AttachmentsBase files
// images by bone index.
struct Slot {
    std::string bone;
    int index = 0;
};

// An empty key list makes no timeline; anything but a list counts as empty.
const Json* keyList(const Json& p_value) { return p_value.is_array() && !p_value.empty() ? &p_value : nullptr; }

double keyTime(const Json& p_key) { return bj::number(p_key, "time"); }

// A key without a curve, or with one of another shape, leaves the timeline's own setting for that
// frame untouched. A list counts only with exactly four values.
template <class T>
void readCurve(T& p_timeline, int p_frameIndex, const Json& p_key) {
    const Json* curve = bj::find(p_key, "curve");
    if (curve == nullptr) return;
    if (curve->is_string() && curve->get_ref<const std::string&>() == "stepped") {
        p_timeline.setStepped(p_frameIndex);
    } else if (curve->is_array() && curve->size() == CURVE_POINTS) {
        p_timeline.setCurve(p_frameIndex, bj::toNumber((*curve)[0]), bj::toNumber((*curve)[1]),
                            bj::toNumber((*curve)[2]), bj::toNumber((*curve)[3]));
    }
}

// Makes a bone timeline from its key list and raises p_duration to its last key.
std::unique_ptr<Timeline> boneTimeline(const std::string& p_kind, const Json& p_keys, int p_index, double p_scale,
                                       double& p_duration) {
    const int count = static_cast<int>(p_keys.size());
    // The last key stands for the latest time, so keys are expected in ascending order. With keys
    // at 0, 0.5 and 1.2 a duration of 0.8 rises to 1.2. The list must not be empty, which keyList
    // has made sure of.
    p_duration = std::max(p_duration, keyTime(p_keys.back()));
    if (p_kind == "hide") {
        auto timeline = std::make_unique<GHideTimeline>(count);
        timeline->symbolIndex = p_index;
        for (int i = 0; i < count; ++i) {
            timeline->setFrame(i, keyTime(p_keys[i]), bj::flag(p_keys[i], "hidden"));
        }
        return timeline;
    }
    if (p_kind == "flipX" || p_kind == "flipY") {
        std::unique_ptr<FlipXTimeline> timeline =
            p_kind == "flipX" ? std::make_unique<FlipXTimeline>(count) : std::make_unique<FlipYTimeline>(count);
        timeline->symbolIndex = p_index;
        const char* field = p_kind == "flipX" ? "x" : "y";
        for (int i = 0; i < count; ++i) timeline->setFrame(i, keyTime(p_keys[i]), bj::flag(p_keys[i], field));
        return timeline;
    }
    if (p_kind == "rotate") {
        auto timeline = std::make_unique<GRotateTimeline>(count);
        timeline->symbolIndex = p_index;
        for (int i = 0; i < count; ++i) {
            timeline->setFrame(i, keyTime(p_keys[i]), bj::number(p_keys[i], "angle"));
            readCurve(*timeline, i, p_keys[i]);
        }
        return timeline;
    }
    if (p_kind == "alpha") {
        auto timeline = std::make_unique<GAlphaTimeline>(count);
        timeline->symbolIndex = p_index;
        for (int i = 0; i < count; ++i) {
            timeline->setFrame(i, keyTime(p_keys[i]), bj::number(p_keys[i], "value"));
            readCurve(*timeline, i, p_keys[i]);
        }
        return timeline;
    }
    if (p_kind == "translate" || p_kind == "scale") {
        const bool translate = p_kind == "translate";
        // Naming the base type in one branch gives the conditional a common type to which the
        // other branch converts.
        std::unique_ptr<TranslateTimeline> timeline =
            translate ? std::unique_ptr<TranslateTimeline>(std::make_unique<GTranslateTimeline>(count))
                      : std::make_unique<GScaleTimeline>(count);
        timeline->symbolIndex = p_index;
        // Translations are distances and follow the parser's scale, while scale keys are ratios
        // and do not. At a scale of 0.5 a translate x of 40 becomes 20, but a scale x of 2 stays
        // 2.
        const double factor = translate ? p_scale : 1;
        for (int i = 0; i < count; ++i) {
            // A missing factor is 0, not 1: the files always write both.
            timeline->setFrame(i, keyTime(p_keys[i]), bj::number(p_keys[i], "x") * factor,
                               bj::number(p_keys[i], "y") * factor);
            readCurve(*timeline, i, p_keys[i]);
        }
        return timeline;
    }
    // An unknown kind gives nullptr, which readAnimation turns into an error that names the bone.
    return nullptr;
}

}  // namespace

// One map for all parsers, made on the first call. The name alone is the key, so a known name
// returns the data read first, whatever text or scale comes with the later call.
ClipStructureParser::Known& ClipStructureParser::knownStructures() {
    static Known known;
    return known;
}

std::shared_ptr<ClipStructureData> ClipStructureParser::readStructureData(std::string_view p_text,
                                                                          const std::string& p_name) {
    Known& known = knownStructures();
    if (const auto it = known.find(p_name); it != known.end()) return it->second;
    // The depth is checked on the raw text, so a text nested too deeply is refused before any tree
    // is built from it. The error has the same message as a failed parse; the reason and the text
    // go in its stack trace.
    if (base::json::nestsDeeperThan(p_text)) {
        throw GClipError(
            "parse_error", 0,
            "nested deeper than " + std::to_string(base::json::MAX_DEPTH) + " levels\njson: " + std::string(p_text));
    }
    Json root;
    try {
        root = Json::parse(p_text);
    } catch (const nlohmann::json::parse_error& error) {
        // The JSON library's error is translated here, so callers of this overload see a
        // GClipError with the library's id and description for malformed text.
        throw GClipError("parse_error", error.id, std::string(error.what()) + "\njson: " + std::string(p_text));
    }
    return read(root, p_name);
}

std::shared_ptr<ClipStructureData> ClipStructureParser::readStructureData(const Json* p_object,
                                                                          const std::string& p_name) {
    // Checked before the lookup, so a null object is refused even for a name that is already
    // known.
    if (p_object == nullptr) throw ArgumentError("object cannot be null.");
    Known& known = knownStructures();
    if (const auto it = known.find(p_name); it != known.end()) return it->second;
    return read(*p_object, p_name);
}

// Reads one of four channels, p_index 0 to 3, as two hex digits and scales it to the range 0 to 1.
// In "ff8000ff" index 1 picks "80", which is 128 / 255 or about 0.502.
double ClipStructureParser::toColor(std::string_view p_hex, int p_index) {
    if (p_hex.size() != COLOR_DIGITS) {
        throw ArgumentError("Color hexidecimal length must be 8, recieved: " + std::string(p_hex));
    }
    const std::string_view digits = p_hex.substr(static_cast<std::size_t>(p_index) * 2, 2);
    int value = 0;
    // Reading stops at the first character that is not a hex digit: "1z" gives 1, and "zz" leaves
    // value at 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value / COLOR_MAX;
}

// Bones come before skins and slots because both look up bone indices, and skins come before slots
// because a slot takes its image from the default skin.
std::shared_ptr<ClipStructureData> ClipStructureParser::read(const Json& p_root, const std::string& p_name) {
    auto data = std::make_shared<ClipStructureData>(p_name);

    if (const Json* bounds = bj::find(p_root, "bounds"); bounds != nullptr && bounds->is_object()) {
        data->boundsX = base::truncate(bj::number(*bounds, "x"));
        data->boundsY = base::truncate(bj::number(*bounds, "y"));
        data->boundsW = base::truncate(bj::number(*bounds, "width"));
        data->boundsH = base::truncate(bj::number(*bounds, "height"));
    } else {
        // The configured rectangle is used as a whole, only when there is no bounds object. A
        // field missing from an existing object does not fall back to it.
        data->boundsX = GClipConfig::defaultBoundsRect.x;
        data->boundsY = GClipConfig::defaultBoundsRect.y;
        data->boundsW = GClipConfig::defaultBoundsRect.width;
        data->boundsH = GClipConfig::defaultBoundsRect.height;
    }
    if (const Json* pivots = bj::find(p_root, "pivots"); pivots != nullptr && pivots->is_array()) {
        for (const Json& pivot : *pivots) data->pivots.push_back({bj::number(pivot, "x"), bj::number(pivot, "y")});
    }
    if (const Json* skeleton = bj::find(p_root, "skeleton"); skeleton != nullptr && skeleton->is_object()) {
        data->hash = bj::text(*skeleton, "hash");
        data->version = bj::text(*skeleton, "custompuppet");
        data->width = bj::number(*skeleton, "width");
        data->height = bj::number(*skeleton, "height");
    }

    // A shared empty list lets the loops below run without null checks; being static, it outlives
    // the pointer to it.
    static const Json EMPTY_LIST = Json::array();
    const Json* slots = bj::find(p_root, "slots");
    if (slots == nullptr || !slots->is_array()) slots = &EMPTY_LIST;
    std::map<std::string, Slot, std::less<>> slotMap;
    for (std::size_t i = 0; i < slots->size(); ++i) {
        // If two slots have the same name, the later one replaces the earlier.
        slotMap[bj::text((*slots)[i], "name")] = Slot{bj::text((*slots)[i], "bone"), static_cast<int>(i)};
    }

    if (const Json* bones = bj::find(p_root, "bones"); bones != nullptr && bones->is_array()) {
        for (const Json& bone : *bones) {
            const SymbolData* parent = nullptr;
            if (const Json* parentName = bj::find(bone, "parent"); parentName != nullptr && !parentName->is_null()) {
                const std::string name = bj::toText(*parentName);
                // Only the bones read so far can be found, so a file must list a parent before its
                // children. ClipStructure relies on that same order when it links its symbols.
                parent = data->getSymbol(name);
                if (parent == nullptr) throw DataError("Parent bone not found: " + name);
            }
            const Json* name = bj::find(bone, "name");
            if (name == nullptr || name->is_null()) throw ArgumentError("name cannot be null.");
            auto symbol = std::make_unique<SymbolData>(bj::toText(*name), parent);
            // Length and position are distances and follow the scale; the rotation and the scale
            // factors below are taken as written.
            symbol->length = bj::number(bone, "length") * scale;
            symbol->x = bj::number(bone, "x") * scale;
            symbol->y = bj::number(bone, "y") * scale;
            symbol->rotation = bj::number(bone, "rotation");
            symbol->scaleX = bj::number(bone, "scaleX", 1);
            symbol->scaleY = bj::number(bone, "scaleY", 1);
            symbol->flipX = bj::flag(bone, "flipX", false);
            symbol->flipY = bj::flag(bone, "flipY", false);
            symbol->inheritScale = bj::flag(bone, "inheritScale", true);
            symbol->inheritRotation = bj::flag(bone, "inheritRotation", true);
            // The first slot on a bone sets its place in the draw order. With slots on "body",
            // "arm" and "body", the body gets 0 and the arm 1. A bone without a slot keeps its
            // default index.
            for (std::size_t i = 0; i < slots->size(); ++i) {
                if (bj::text((*slots)[i], "bone") == symbol->name()) {
                    symbol->drawIndex = static_cast<int>(i);
                    break;
                }
            }
            data->symbols.push_back(std::move(symbol));
        }
    }

    if (const Json* skins = bj::find(p_root, "skins"); skins != nullptr && skins->is_object()) {
        for (const auto& [skinName, skinMap] : skins->items()) {
            auto skin = std::make_unique<AttachmentsBase>(skinName);
            if (skinMap.is_object()) {
                for (const auto& [slotName, attachments] : skinMap.items()) {
                    const auto slot = slotMap.find(slotName);
                    // A name that is not in the slot list is tried as a bone name itself before it
                    // counts as an error.
                    const std::string& boneName = slot != slotMap.end() ? slot->second.bone : slotName;
                    const int index = data->getSymbolIndex(boneName);
                    if (index < 0) throw DataError("Symbol not found: " + slotName);
                    if (!attachments.is_object()) continue;
                    for (const auto& [key, map] : attachments.items()) {
                        // A part that is not a region, or that the loader declines, is left out of
                        // the skin without an error.
                        if (auto attachment = readAttachment(*skin, key, map)) {
                            skin->addAttachment(index, key, std::move(attachment));
                        }
                    }
                }
            }
            // The plain pointer stays valid after the move below, as only the ownership passes to
            // the list and the skin itself stays where it is.
            if (skinName == "default") data->defaultAttachmentBase = skin.get();
            data->skins.push_back(std::move(skin));
        }
    }

    // Every slot sets its bone's attachment in turn, so where several share a bone the last one's
    // image, additive flag and colour are the ones passed last, though the draw index came from
    // the first.
    for (const Json& slot : *slots) {
        const std::string boneName = bj::text(slot, "bone");
        const int index = data->getSymbolIndex(boneName);
        if (index < 0) throw DataError("Slot bone not found: " + boneName);
        // Tested per slot, so a file without slots can do without a default skin.
        if (data->defaultAttachmentBase == nullptr) throw DataError("Skin not found: default");
        const std::string attachmentName = bj::text(slot, "attachment");
        data->symbols[static_cast<std::size_t>(index)]->setAttachment(
            data->defaultAttachmentBase->getAttachment(index, attachmentName), attachmentName,
            bj::flag(slot, "additive"), bj::text(slot, "color"));
    }

    if (const Json* animations = bj::find(p_root, "animations"); animations != nullptr && animations->is_object()) {
        for (const auto& [name, map] : animations->items()) data->animations.push_back(readAnimation(name, map, *data));
    }

    // Stored only once everything has been read. If any step above throws, the name stays unknown
    // and the next request reads the file again.
    knownStructures()[p_name] = data;
    return data;
}

std::shared_ptr<RegionAttachment> ClipStructureParser::readAttachment(AttachmentsBase& p_skin, const std::string& p_key,
                                                                      const Json& p_map) {
    // The name falls back to the key, and the path further down to the name. An entry "arm" with
    // neither field uses "arm" for both.
    const std::string name = bj::text(p_map, "name", p_key);
    // Other types leave before the loader is checked, so a missing loader matters only once a
    // region turns up.
    if (bj::text(p_map, "type", "region") != "region") return nullptr;
    if (m_attachmentLoader == nullptr) throw ArgumentError("attachmentLoader cannot be null.");
    const std::string path = bj::text(p_map, "path", name);
    std::shared_ptr<RegionAttachment> attachment = m_attachmentLoader->newRegionAttachment(&p_skin, name, path);
    if (!attachment) return nullptr;
    attachment->path = path;
    attachment->x = bj::number(p_map, "x") * scale;
    attachment->y = bj::number(p_map, "y") * scale;
    attachment->scaleX = bj::number(p_map, "scaleX", 1);
    attachment->scaleY = bj::number(p_map, "scaleY", 1);
    attachment->rotation = bj::number(p_map, "rotation");
    attachment->width = bj::number(p_map, "width") * scale;
    attachment->height = bj::number(p_map, "height") * scale;
    // Without a colour string the attachment keeps the colour it came with. A string that is not
    // eight characters long makes toColor throw, which ends the whole read.
    if (const Json* color = bj::find(p_map, "color"); color != nullptr && color->is_string()) {
        const std::string& hex = color->get_ref<const std::string&>();
        attachment->r = toColor(hex, 0);
        attachment->g = toColor(hex, 1);
        attachment->b = toColor(hex, 2);
        attachment->a = toColor(hex, 3);
    }
    return attachment;
}

// Collects the slot timelines, then the bone timelines, while duration follows the latest last key
// among them.
std::shared_ptr<Animation> ClipStructureParser::readAnimation(const std::string& p_name, const Json& p_map,
                                                              const ClipStructureData& p_data) {
    std::vector<std::unique_ptr<Timeline>> timelines;
    double duration = 0;

    if (const Json* slots = bj::find(p_map, "slots"); slots != nullptr && slots->is_object()) {
        for (const auto& [slotKey, slotMap] : slots->items()) {
            if (!slotMap.is_object()) continue;
            const int index = p_data.getSymbolIndex(slotKey);
            for (const auto& [kind, value] : slotMap.items()) {
                const Json* keys = keyList(value);
                if (keys == nullptr) continue;
                // Empty lists have been skipped already, so an unknown kind is an error only if it
                // has keys.
                if (kind != "attachment") {
                    throw DataError("Invalid timeline type for a slot: " + kind + " (" + slotKey + ")");
                }
                auto timeline = std::make_unique<GAttachmentTimeline>(static_cast<int>(keys->size()));
                timeline->symbolIndex = index;
                for (std::size_t i = 0; i < keys->size(); ++i) {
                    const Json* name = bj::find((*keys)[i], "name");
                    // Stays empty when the key has no name or a null one, and the timeline then
                    // clears the symbol's image at that key.
                    std::optional<std::string> attachment;
                    if (name != nullptr && !name->is_null()) attachment = bj::toText(*name);
                    timeline->setFrame(static_cast<int>(i), keyTime((*keys)[i]), std::move(attachment));
                }
                duration = std::max(duration, keyTime(keys->back()));
                timelines.push_back(std::move(timeline));
            }
        }
    }

    if (const Json* bones = bj::find(p_map, "bones"); bones != nullptr && bones->is_object()) {
        for (const auto& [boneKey, boneMap] : bones->items()) {
            const int index = p_data.getSymbolIndex(boneKey);
            // A bone that the file does not define stops the read, even if its entry holds no
            // timelines.
            if (index < 0) throw DataError("Symbol not found: " + boneKey);
            if (!boneMap.is_object()) continue;
            for (const auto& [kind, value] : boneMap.items()) {
                const Json* keys = keyList(value);
                if (keys == nullptr) continue;
                // Duration goes in by reference, so boneTimeline raises it for each list it reads.
                auto timeline = boneTimeline(kind, *keys, index, scale, duration);
                if (!timeline) throw DataError("Invalid timeline type for a bone: " + kind + " (" + boneKey + ")");
                timelines.push_back(std::move(timeline));
            }
        }
    }

    // Hide timelines first: the others of the same frame see the flag they write.
    std::stable_partition(timelines.begin(), timelines.end(), [](const std::unique_ptr<Timeline>& p_timeline) {
        // The partition is stable, so within each group timelines keep the order they were added
        // in, slots before bones.
        return dynamic_cast<const GHideTimeline*>(p_timeline.get()) != nullptr;
    });
    // A duration given in the file wins over the one found from the keys, even a shorter one: 2 is
    // kept when the last key is at 1.5. A value of 0 counts as not given, and 1.5 is used.
    const double given = bj::number(p_map, "duration");
    return std::make_shared<Animation>(p_name, std::move(timelines), given != 0 ? given : duration,
                                       bj::text(p_map, "type", "loop"));
}

}  // namespace clip
