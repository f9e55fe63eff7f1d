/*
 * Keeps image parts in a list by symbol index, each place holding its own map by name. Places are
 * made on demand, so a null one simply means that the symbol has no images in this skin, and the
 * lookup and dispose both allow for it.
 */
#include "clip/AttachmentsBase.h"

#include "clip/ClipErrors.h"

namespace clip {

AttachmentsBase::AttachmentsBase(std::string p_name) : m_name(std::move(p_name)) {}

AttachmentsBase::~AttachmentsBase() = default;

void AttachmentsBase::addAttachment(int p_symbolIndex, const std::string& p_name,
                                    std::shared_ptr<RegionAttachment> p_attachment) {
    if (!p_attachment) throw ArgumentError("attachment cannot be null.");
    if (p_symbolIndex < 0) throw ArgumentError("symbolIndex cannot be negative.");
    const auto index = static_cast<std::size_t>(p_symbolIndex);
    // Adding at index 5 to an empty skin makes six places, of which the first five stay null.
    if (m_attachments.size() <= index) m_attachments.resize(index + 1);
    if (!m_attachments[index]) m_attachments[index] = std::make_unique<Entry>();
    (*m_attachments[index])[p_name] = std::move(p_attachment);
}

std::shared_ptr<RegionAttachment> AttachmentsBase::getAttachment(int p_symbolIndex, std::string_view p_name) const {
    if (p_symbolIndex < 0 || static_cast<std::size_t>(p_symbolIndex) >= m_attachments.size()) return nullptr;
    const auto& entry = m_attachments[static_cast<std::size_t>(p_symbolIndex)];
    if (!entry) return nullptr;
    const auto it = entry->find(p_name);
    return it != entry->end() ? it->second : nullptr;
}

void AttachmentsBase::dispose() {
    for (auto& entry : m_attachments) {
        if (!entry) continue;
        // The attachments are shared, so anyone still holding one is left with a disposed object,
        // not a dangling pointer.
        for (auto& [name, attachment] : *entry) attachment->dispose();
        entry->clear();
    }
    m_attachments.clear();
    m_name.clear();
    m_disposed = true;
}

}  // namespace clip
