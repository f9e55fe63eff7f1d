// The developer overlay's panels, one shown at a time beside its buttons: the
// running level's balance read-outs, the saved box counter, the gem counters
// and the list of levels to jump to. Each is a panel widget whose height grows
// with its rows; a row is a caption with its value or control beside it.
#pragma once

#include <array>
#include <string>

#include "base/Signal.h"
#include "gui/develop/DevelopWidget.h"

namespace gui {

class DevelopPanel {
public:
    static constexpr double ROW_HEIGHT = 14;  // units
    static constexpr double ROW_GAP = 2;
    static constexpr double PADDING = 4;

    DevelopPanel(DevelopWidget& p_parent, double p_x, double p_y, double p_width);
    virtual ~DevelopPanel() = default;

    double x() const { return m_panel->x; }
    double y() const { return m_panel->y; }
    double width() const { return m_panel->width; }
    double height() const { return m_panel->height; }
    void setVisible(bool p_visible) { m_panel->visible = p_visible; }
    bool visible() const { return m_panel->visible; }

protected:
    void addTitle(const std::string& p_title);
    // A caption and an empty value label; answers the label.
    DevelopWidget* addRow(const std::string& p_caption);
    DevelopStepper* addStepperRow(const std::string& p_caption, int p_minimum, int p_maximum);
    double captionWidth() const { return width() * 0.45; }
    double nextRowY() const { return m_panel->height; }
    void grow(double p_by) { m_panel->height += p_by; }

    DevelopWidget* m_panel;
};

class BasicPanel : public DevelopPanel {
public:
    // The rows, top to bottom.
    enum Row { VERSION, PID, DIFFICULTY, GREEN, BLUE, RED, VIOLET, YELLOW, GEM, HP, ROWS };
    static constexpr std::array<const char*, ROWS> CAPTIONS = {
        "Version:", "PID:",        "Difficulty:", "Green [5]:", "Blue [6]:",
        "Red [7]:", "Violet [8]:", "Yellow [9]:", "Gem [1]:",   "HP:"};

    BasicPanel(DevelopWidget& p_parent, double p_x, double p_y, double p_width);
    void setValue(Row p_row, const std::string& p_text) { m_values[p_row]->text = p_text; }
    const std::string& value(Row p_row) const { return m_values[p_row]->text; }
    // The row of a balance read-out's id (1 the gem, 5 to 9 the colours); ROWS for none.
    static Row balanceRow(int p_id);

private:
    std::array<DevelopWidget*, ROWS> m_values{};
};

class BoxesPanel : public DevelopPanel {
public:
    static constexpr int COOLDOWN_MAX = 1000;
    BoxesPanel(DevelopWidget& p_parent, double p_x, double p_y, double p_width);
    DevelopStepper& cooldown() { return *m_cooldown; }

private:
    DevelopStepper* m_cooldown;
};

class GemsPanel : public DevelopPanel {
public:
    static constexpr int COUNT_MAX = 10000;
    GemsPanel(DevelopWidget& p_parent, double p_x, double p_y, double p_width);
    DevelopStepper& count() { return *m_count; }
    DevelopStepper& moves() { return *m_moves; }

private:
    DevelopStepper* m_count;
    DevelopStepper* m_moves;
};

class LevelsPanel : public DevelopPanel {
public:
    static constexpr int LEVELS = 90;
    static constexpr int COLUMNS = 6;
    static constexpr int ROWS = 15;

    LevelsPanel(DevelopWidget& p_parent, double p_x, double p_y, double p_width);
    DevelopList& list() { return *m_list; }

    // The selected level's id.
    base::Signal<int> signalOnPlay;

private:
    void onPlay();

    DevelopList* m_list;
};

}  // namespace gui
