// The set-up pose of one bone of a clip, with the image part shown on it, as
// the clip file gives them. Shared by every clip object of one clip id.
#pragma once

#include <memory>
#include <string>

#include "clip/RegionAttachment.h"

namespace clip {

class SymbolData {
public:
    SymbolData(std::string p_name, const SymbolData* p_parent);

    const std::string& name() const { return m_name; }
    const SymbolData* parent() const { return m_parent; }

    double length = 0;
    double x = 0;
    double y = 0;
    double rotation = 0;  // degrees
    double scaleX = 1;
    double scaleY = 1;
    bool inheritScale = true;
    bool inheritRotation = true;
    bool flipX = false;
    bool flipY = false;
    bool hidden = false;
    double alpha = 1;
    int drawIndex = -1;  // -1 unless a slot names this bone

    // An empty attachment name sets nothing at all; a non-empty colour must be
    // eight hexadecimal digits.
    void setAttachment(std::shared_ptr<RegionAttachment> p_attachment, const std::string& p_attachmentName,
                       bool p_additive = false, const std::string& p_color = {});
    const std::shared_ptr<RegionAttachment>& getAttachment() const { return m_attachment; }
    const std::string& attachmentName() const { return m_attachmentName; }
    bool additive() const { return m_additive; }
    double r = 1, g = 1, b = 1, a = 1;

    void dispose();

private:
    std::string m_name;
    const SymbolData* m_parent;
    std::shared_ptr<RegionAttachment> m_attachment;
    std::string m_attachmentName;
    bool m_additive = false;
};

}  // namespace clip
