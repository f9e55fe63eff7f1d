/*
 * Keeps a queue of events in memory beside the JSON text of each one, and writes the file by
 * joining those texts. The constructor loads the file; add_action only marks the queue unsaved,
 * and save writes it if marked, while flush writes at once. Entry i of m_texts must belong to
 * entry i of m_actions, so both are trimmed together.
 */
#include "core/server/stats/FilePacketBuffer.h"

#include "base/Json.h"
#include "core/utils/FileUtil.h"

namespace core {

FilePacketBuffer::FilePacketBuffer(std::string p_fileName, std::size_t p_maxCount)
    : m_fileName(std::move(p_fileName)), m_maxCount(p_maxCount) {
    load();
}

void FilePacketBuffer::load() {
    // Empty text, text that is no JSON, or JSON that is no list: nothing to load.
    const std::optional<base::json::Json> list = base::json::parse(FileUtil::readText(m_fileName));
    if (!list || !list->is_array()) return;
    for (const base::json::Json& entry : *list) {
        const base::json::Json* data = base::json::find(entry, "data");
        m_actions.emplace_back(base::json::text(entry, "action"), data != nullptr ? *data : base::json::Json::object(),
                               static_cast<std::int64_t>(base::json::number(entry, "time")));
    }
    // The newest entries stand at the end, so the surplus goes from the front: with 5 loaded and a
    // bound of 3, the first 2 are erased. The shorter list reaches the file at the next save.
    if (m_maxCount != NO_BOUND && m_actions.size() > m_maxCount) {
        m_actions.erase(m_actions.begin(), m_actions.end() - static_cast<std::ptrdiff_t>(m_maxCount));
        m_unsaved = true;
    }
    for (const GameAction& entry : m_actions) m_texts.push_back(base::json::dump(entry.toObject()));
}

void FilePacketBuffer::add_action(const nlohmann::ordered_json& p_data, const std::string& p_action) {
    PacketBuffer::add_action(p_data, p_action);
    // The new event has no text yet, so the texts should be exactly one short; any other
    // difference means they no longer match the queue, and all but the last are made again.
    if (m_texts.size() + 1 != m_actions.size()) {
        m_texts.clear();
        for (std::size_t i = 0; i + 1 < m_actions.size(); ++i)
            m_texts.push_back(base::json::dump(m_actions[i].toObject()));
    }
    m_texts.push_back(base::json::dump(m_actions.back().toObject()));
    while (m_maxCount != NO_BOUND && m_actions.size() > m_maxCount) {
        m_actions.pop_front();
        m_texts.pop_front();
    }
    m_unsaved = true;
}

nlohmann::ordered_json FilePacketBuffer::flush() {
    nlohmann::ordered_json list = PacketBuffer::flush();
    m_texts.clear();
    write();
    return list;
}

void FilePacketBuffer::save() {
    if (m_unsaved) write();
}

void FilePacketBuffer::write() {
    if (m_texts.size() != m_actions.size()) {
        m_texts.clear();
        for (const GameAction& entry : m_actions) m_texts.push_back(base::json::dump(entry.toObject()));
    }
    // Two brackets, and for each text its length and a comma, which is one character more than
    // needed when there are entries.
    std::size_t size = 2;
    for (const std::string& text : m_texts) size += text.size() + 1;
    std::string file;
    file.reserve(size);
    file.push_back('[');
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        if (i > 0) file.push_back(',');
        file += m_texts[i];
    }
    file.push_back(']');
    FileUtil::saveText(m_fileName, file);
    m_unsaved = false;
}

void FilePacketBuffer::destroy() {
    // Saving comes first, while the queue still holds the events; nothing is written after it is
    // emptied.
    save();
    PacketBuffer::destroy();
    m_texts.clear();
}

}  // namespace core
