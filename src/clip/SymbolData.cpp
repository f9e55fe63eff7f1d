/*
 * Holds a bone's set-up values and takes its image part, attachment name, additive flag and colour
 * in one call.
 */
#include "clip/SymbolData.h"

#include "clip/ClipStructureParser.h"

namespace clip {

SymbolData::SymbolData(std::string p_name, const SymbolData* p_parent)
    : m_name(std::move(p_name)), m_parent(p_parent) {}

void SymbolData::setAttachment(std::shared_ptr<RegionAttachment> p_attachment, const std::string& p_attachmentName,
                               bool p_additive, const std::string& p_color) {
    if (p_attachmentName.empty()) return;
    m_attachment = std::move(p_attachment);
    m_attachmentName = p_attachmentName;
    m_additive = p_additive;
    // Without a colour, r, g, b and a keep their earlier values, 1 by default.
    if (p_color.empty()) return;
    r = ClipStructureParser::toColor(p_color, 0);
    g = ClipStructureParser::toColor(p_color, 1);
    b = ClipStructureParser::toColor(p_color, 2);
    a = ClipStructureParser::toColor(p_color, 3);
}

// Drops the links and the attachment name; the pose numbers and the bone's name stay.
void SymbolData::dispose() {
    m_attachment.reset();
    m_attachmentName.clear();
    m_parent = nullptr;
}

}  // namespace clip
