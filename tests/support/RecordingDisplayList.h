// The virtual device's plain display list: keeps what the game put on it, for a
// test to read. Text is measured at a fixed advance per character.
#pragma once

#include "base/Utf8.h"
#include "runtime/Device.h"

namespace support {

class RecordingDisplayList : public runtime::iDisplayList {
public:
    static constexpr double ADVANCE = 0.6;  // of the text size, per character

    void clear() override { m_items.clear(); }
    void add(const Item& p_item) override { m_items.push_back(p_item); }
    std::vector<Item> items() const override { return m_items; }
    double measure(const std::string& p_text, double p_size) const override;

private:
    std::vector<Item> m_items;
};

}  // namespace support
