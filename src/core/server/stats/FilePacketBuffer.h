// A queue of statistics events kept in one named file of the game's storage,
// so events not yet sent survive until the next start. It keeps the newest
// events up to its bound, and the file is rewritten whole, never in part.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "core/server/PacketBuffer.h"

namespace core {

class FilePacketBuffer final : public PacketBuffer {
public:
    static constexpr std::size_t NO_BOUND = 0;

    // Loads the file at once. With a bound, the oldest events give way to new
    // ones beyond it.
    explicit FilePacketBuffer(std::string p_fileName, std::size_t p_maxCount = NO_BOUND);

    // Appends in memory; the file follows at the next save() so that a burst of
    // events costs one write.
    void add_action(const nlohmann::ordered_json& p_data, const std::string& p_action) override;
    // Empties the queue and the file at once.
    nlohmann::ordered_json flush() override;
    // Writes the file when the queue changed since the last write.
    void save();
    bool unsaved() const { return m_unsaved; }
    // Writes what is unsaved, then empties the queue in memory only: the file keeps
    // the events for the next start.
    void destroy() override;

private:
    void load();
    void write();

    std::string m_fileName;
    std::size_t m_maxCount;
    // Each entry as JSON, kept beside it, so a rewrite joins texts and a full
    // buffer costs no more than a copy.
    std::deque<std::string> m_texts;
    bool m_unsaved = false;
};

}  // namespace core
