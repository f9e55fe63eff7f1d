// The plain display list as a list in memory: the desktop and the tests' virtual
// device both keep one, and the engine draws its items over the scene.
#pragma once

#include <vector>

#include "runtime/Device.h"

namespace runtime {

class DisplayList : public iDisplayList {
public:
    void clear() override { m_items.clear(); }
    void add(const Item& p_item) override { m_items.push_back(p_item); }
    std::vector<Item> items() const override { return m_items; }
    const std::vector<Item>& view() const { return m_items; }
    double measure(const std::string& p_text, double p_size) const override;

    // Boxes and texts drawn into an RGBA picture (rows top first), for
    // screenshots where no GPU draws.
    void paint(std::vector<std::uint8_t>& p_rgba, int p_width, int p_height) const;

private:
    std::vector<Item> m_items;
};

}  // namespace runtime
