/*
 * Draws a tree of widgets and finds the one under a pointer, then builds a button, a stepper and a
 * selectable list on that base. Both walks go from parent to child and turn positions into the
 * child's own frame, so a child moves and hides with its parent. Children are owned by the widget
 * that added them, which is why the stepper and the list may keep plain pointers to theirs. A
 * click on a stepper's button or a list entry comes back to its owner as a step or a selection.
 */
#include "gui/develop/DevelopWidget.h"

#include <algorithm>

#include "runtime/BuiltinFont.h"

namespace gui {

DevelopWidget::DevelopWidget(double p_x, double p_y, double p_width, double p_height, std::uint32_t p_fill,
                             std::string p_text)
    : x(p_x), y(p_y), width(p_width), height(p_height), fill(p_fill), text(std::move(p_text)) {}

// Corners add up in units down the tree, and the scale is applied just as an item is emitted. An
// invisible widget leaves out its whole subtree.
void DevelopWidget::draw(runtime::iDisplayList& p_list, double p_x, double p_y, double p_scale) const {
    if (!visible) return;
    using Item = runtime::iDisplayList::Item;
    const double left = p_x + x;
    const double top = p_y + y;
    if (fill != DevelopTheme::NONE) {
        p_list.add(
            Item{Item::Kind::Box, left * p_scale, top * p_scale, width * p_scale, height * p_scale, fill, {}, 0});
    }
    if (!text.empty()) {
        const double size = textSize * p_scale;
        const double textWidth = p_list.measure(text, size);
        // Centring works on scaled sizes: a box 72 units wide at scale 2 spans 144, so a text
        // measuring 60 starts 42 in from the left. Otherwise the text gets a two-unit indent.
        const double textX = centred ? left * p_scale + (width * p_scale - textWidth) / 2 : (left + 2) * p_scale;
        // The floor of zero keeps a text taller than its box at the box's top instead of starting
        // above it.
        const double textY = top * p_scale + std::max(0.0, (height * p_scale - size) / 2);
        p_list.add(Item{Item::Kind::Text, textX, textY, textWidth, size, textColour, text, size});
    }
    for (const auto& child : m_children) child->draw(p_list, left, top, p_scale);
}

DevelopWidget* DevelopWidget::hit(double p_x, double p_y) {
    if (!visible) return nullptr;
    const double lx = p_x - x;
    const double ly = p_y - y;
    // The right and bottom edges are exclusive, so of two adjoining widgets just one takes a point
    // on their border. A child reaching outside this rectangle is drawn there but cannot be hit.
    if (lx < 0 || ly < 0 || lx >= width || ly >= height) return nullptr;
    // Children are drawn first to last, so the search runs backwards to meet the top-most first.
    // One that takes no clicks returns null and lets the search go on to those beneath it.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        if (DevelopWidget* found = (*it)->hit(lx, ly)) return found;
    }
    return clickable() ? this : nullptr;
}

// --- button ---

DevelopButton::DevelopButton(double p_x, double p_y, double p_width, double p_height, std::string p_text)
    : DevelopWidget(p_x, p_y, p_width, p_height, DevelopTheme::BUTTON, std::move(p_text)) {
    centred = true;
}

// --- stepper ---

DevelopStepper::DevelopStepper(double p_x, double p_y, double p_width, double p_height, int p_minimum, int p_maximum)
    : DevelopWidget(p_x, p_y, p_width, p_height),
      m_minimum(p_minimum),
      m_maximum(std::max(p_minimum, p_maximum)),
      m_value(p_minimum) {
    auto* minus = add<DevelopButton>(0, 0, CONTROL_WIDTH, p_height, "-");
    minus->signalOnClick.add(this, &DevelopStepper::onMinus);
    // The field fills what the two buttons leave, with a gap of one unit on each side: a width of
    // 80 gives 80 - 2 * 17 = 46.
    m_field = add<DevelopWidget>(CONTROL_WIDTH + 1, 0, p_width - 2 * (CONTROL_WIDTH + 1), p_height, DevelopTheme::ENTRY,
                                 std::to_string(m_value));
    m_field->centred = true;
    auto* plus = add<DevelopButton>(p_width - CONTROL_WIDTH, 0, CONTROL_WIDTH, p_height, "+");
    plus->signalOnClick.add(this, &DevelopStepper::onPlus);
}

void DevelopStepper::setValue(int p_value) {
    // std::clamp needs the minimum not to exceed the maximum, which the constructor ensures by
    // raising the maximum.
    m_value = std::clamp(p_value, m_minimum, m_maximum);
    m_field->text = std::to_string(m_value);
}

void DevelopStepper::step(int p_by) {
    const int before = m_value;
    setValue(m_value + p_by);
    // Compared after clamping, so pressing plus at the maximum changes nothing and raises no
    // signal.
    if (m_value != before) signalOnChange.dispatch(m_value);
}

// --- list ---

class DevelopList::Entry : public DevelopWidget {
public:
    Entry(double p_x, double p_y, double p_width, double p_height, std::string p_label, int p_id, DevelopList& p_list,
          std::size_t p_index)
        : DevelopWidget(p_x, p_y, p_width, p_height, DevelopTheme::ENTRY, std::move(p_label)),
          id(p_id),
          m_list(&p_list),
          m_index(p_index) {}
    bool clickable() const override { return true; }
    void click() override { m_list->select(m_index); }

    const int id;

private:
    // The list owns its entries as children, so this pointer stays valid for the entry's whole
    // life.
    DevelopList* m_list;
    std::size_t m_index;
};

DevelopList::DevelopList(double p_x, double p_y, double p_width, double p_height, int p_columns)
    : DevelopWidget(p_x, p_y, p_width, p_height, DevelopTheme::PANEL), m_columns(std::max(1, p_columns)) {}

void DevelopList::addEntry(const std::string& p_label, int p_id) {
    // At least one row, since the row count divides the index below. With a height of 100 and a
    // pitch of 14 there are 7 rows, so index 9 lands in column 1, row 2, at y = 2 * 14 + 1 = 29.
    const int rows = std::max(1, static_cast<int>(height / (ENTRY_HEIGHT + ENTRY_GAP)));
    const int index = static_cast<int>(m_entries.size());
    const double columnWidth = width / m_columns;
    const double entryX = (index / rows) * columnWidth + ENTRY_GAP;
    const double entryY = (index % rows) * (ENTRY_HEIGHT + ENTRY_GAP) + ENTRY_GAP;
    // The size is read before the push, so it equals the new entry's own index, which the entry
    // later hands to select().
    m_entries.push_back(
        add<Entry>(entryX, entryY, columnWidth - 2 * ENTRY_GAP, ENTRY_HEIGHT, p_label, p_id, *this, m_entries.size()));
}

std::optional<int> DevelopList::selectedId() const {
    if (!m_selected || *m_selected >= m_entries.size()) return std::nullopt;
    return m_entries[*m_selected]->id;
}

void DevelopList::select(std::size_t p_index) {
    if (p_index >= m_entries.size()) return;
    // The old highlight is cleared before the new one is set; the other way round, selecting the
    // same entry again would leave it unhighlighted.
    if (m_selected && *m_selected < m_entries.size()) m_entries[*m_selected]->fill = DevelopTheme::ENTRY;
    m_selected = p_index;
    m_entries[p_index]->fill = DevelopTheme::SELECTED;
}

}  // namespace gui
