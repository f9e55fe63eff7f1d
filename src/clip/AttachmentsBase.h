// A skin of a clip: the image parts each symbol may show, by symbol index and
// attachment name. Clips look every image up in their "default" skin.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "clip/RegionAttachment.h"

namespace clip {

class AttachmentsBase {
public:
    using Entry = std::map<std::string, std::shared_ptr<RegionAttachment>, std::less<>>;

    explicit AttachmentsBase(std::string p_name);
    ~AttachmentsBase();
    AttachmentsBase(const AttachmentsBase&) = delete;
    AttachmentsBase& operator=(const AttachmentsBase&) = delete;

    // Replaces one of the same index and name.
    void addAttachment(int p_symbolIndex, const std::string& p_name, std::shared_ptr<RegionAttachment> p_attachment);
    // nullptr when the index, the entry or the name is missing.
    std::shared_ptr<RegionAttachment> getAttachment(int p_symbolIndex, std::string_view p_name) const;

    const std::vector<std::unique_ptr<Entry>>& attachments() const { return m_attachments; }
    const std::string& name() const { return m_name; }
    std::string toString() const { return m_name; }
    bool disposed() const { return m_disposed; }
    void dispose();

private:
    std::string m_name;
    std::vector<std::unique_ptr<Entry>> m_attachments;
    bool m_disposed = false;
};

}  // namespace clip
