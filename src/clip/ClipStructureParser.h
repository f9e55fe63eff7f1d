// Reads a clip file (JSON) into its parsed data, once per clip id: later reads
// of a known id return the data already read.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "clip/ClipStructureData.h"
#include "clip/GAtlasAttachmentLoader.h"

namespace clip {

class ClipStructureParser {
public:
    using Known = std::map<std::string, std::shared_ptr<ClipStructureData>, std::less<>>;
    using Json = nlohmann::ordered_json;

    explicit ClipStructureParser(GAtlasAttachmentLoader* p_attachmentLoader = nullptr)
        : m_attachmentLoader(p_attachmentLoader) {}

    // Every clip id read so far, across all readers.
    static Known& knownStructures();

    // Text (UTF-8) or an object already parsed; nullptr fails.
    std::shared_ptr<ClipStructureData> readStructureData(std::string_view p_text, const std::string& p_name = {});
    std::shared_ptr<ClipStructureData> readStructureData(const Json* p_object, const std::string& p_name = {});

    // One component (0 red .. 3 alpha) of an eight-digit hexadecimal colour, 0..1.
    static double toColor(std::string_view p_hex, int p_index);

    // Multiplies positions and sizes as they are read; clips read with 1.
    double scale = 1;

private:
    std::shared_ptr<ClipStructureData> read(const Json& p_root, const std::string& p_name);
    std::shared_ptr<RegionAttachment> readAttachment(AttachmentsBase& p_skin, const std::string& p_key,
                                                     const Json& p_map);
    std::shared_ptr<Animation> readAnimation(const std::string& p_name, const Json& p_map,
                                             const ClipStructureData& p_data);

    GAtlasAttachmentLoader* m_attachmentLoader;
};

}  // namespace clip
