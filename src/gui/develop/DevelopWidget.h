// The developer panels' small widget kit on the plain display list: boxes and
// texts in the built-in font, in a dark theme, laid out in units from their
// parent's top-left corner. A plain widget is a panel or a label; buttons,
// steppers and lists build on it. Values set by the program raise no change.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Signal.h"
#include "runtime/Device.h"

namespace gui {

struct DevelopTheme {
    static constexpr std::uint32_t BACKDROP = 0xFF101418;
    static constexpr std::uint32_t PANEL = 0xFF1E252C;
    static constexpr std::uint32_t BUTTON = 0xFF34404C;
    static constexpr std::uint32_t ENTRY = 0xFF28313A;
    static constexpr std::uint32_t SELECTED = 0xFF3C6E9E;
    static constexpr std::uint32_t TEXT = 0xFFE8ECF0;
    static constexpr std::uint32_t NONE = 0;
    static constexpr double TEXT_SIZE = 9;  // units
};

class DevelopWidget {
public:
    DevelopWidget(double p_x, double p_y, double p_width, double p_height, std::uint32_t p_fill = DevelopTheme::NONE,
                  std::string p_text = {});
    virtual ~DevelopWidget() = default;
    DevelopWidget(const DevelopWidget&) = delete;
    DevelopWidget& operator=(const DevelopWidget&) = delete;

    template <class T, class... A>
    T* add(A&&... p_args) {
        auto child = std::make_unique<T>(std::forward<A>(p_args)...);
        T* raw = child.get();
        m_children.push_back(std::move(child));
        return raw;
    }

    // Boxes, then the text, then the children; p_x, p_y the parent's corner in units.
    void draw(runtime::iDisplayList& p_list, double p_x, double p_y, double p_scale) const;
    // The top-most visible widget under a point of the parent's units that takes clicks.
    DevelopWidget* hit(double p_x, double p_y);
    virtual bool clickable() const { return false; }
    virtual void click() {}

    double x, y, width, height;
    bool visible = true;
    std::uint32_t fill;
    std::string text;
    std::uint32_t textColour = DevelopTheme::TEXT;
    double textSize = DevelopTheme::TEXT_SIZE;
    bool centred = false;

private:
    std::vector<std::unique_ptr<DevelopWidget>> m_children;
};

// A push button with a text.
class DevelopButton : public DevelopWidget {
public:
    DevelopButton(double p_x, double p_y, double p_width, double p_height, std::string p_text);
    bool clickable() const override { return true; }
    void click() override { signalOnClick.dispatch(); }

    base::Signal<> signalOnClick;
};

// A whole number between a minimum and a maximum, with minus and plus.
class DevelopStepper : public DevelopWidget {
public:
    static constexpr double CONTROL_WIDTH = 16;  // units

    DevelopStepper(double p_x, double p_y, double p_width, double p_height, int p_minimum, int p_maximum);
    int value() const { return m_value; }
    // Clamped; notifies nobody.
    void setValue(int p_value);

    // A change made on the stepper by hand.
    base::Signal<int> signalOnChange;

private:
    void onMinus() { step(-1); }
    void onPlus() { step(1); }
    void step(int p_by);

    int m_minimum, m_maximum, m_value;
    DevelopWidget* m_field;
};

// Text entries with ids, one of them selected, flowing down columns.
class DevelopList : public DevelopWidget {
public:
    static constexpr double ENTRY_HEIGHT = 13;  // units
    static constexpr double ENTRY_GAP = 1;

    DevelopList(double p_x, double p_y, double p_width, double p_height, int p_columns);
    void addEntry(const std::string& p_label, int p_id);
    // The selected entry's id; none while nothing is selected.
    std::optional<int> selectedId() const;
    void select(std::size_t p_index);
    std::size_t size() const { return m_entries.size(); }

private:
    class Entry;

    int m_columns;
    std::vector<Entry*> m_entries;
    std::optional<std::size_t> m_selected;
};

}  // namespace gui
