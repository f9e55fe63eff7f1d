/*
 * Builds the panels by stacking rows downwards, with the panel's own height serving as the cursor.
 * It starts at PADDING, each row is placed at nextRowY, and grow then moves the cursor on, so rows
 * must be added in the order they are to appear. The row widgets belong to the panel widget, and
 * the classes keep plain pointers to those they change later.
 */
#include "gui/develop/DevelopPanels.h"

namespace gui {

// --- the base ---

DevelopPanel::DevelopPanel(DevelopWidget& p_parent, double p_x, double p_y, double p_width)
    : m_panel(p_parent.add<DevelopWidget>(p_x, p_y, p_width, PADDING, DevelopTheme::PANEL)) {}

// In a fresh panel the title sits at y 4 and grow adds 14 + 2, so the next row starts at 20.
void DevelopPanel::addTitle(const std::string& p_title) {
    auto* title = m_panel->add<DevelopWidget>(PADDING, nextRowY(), width() - 2 * PADDING, ROW_HEIGHT,
                                              DevelopTheme::NONE, p_title);
    title->centred = true;
    grow(ROW_HEIGHT + ROW_GAP);
}

DevelopWidget* DevelopPanel::addRow(const std::string& p_caption) {
    m_panel->add<DevelopWidget>(PADDING, nextRowY(), captionWidth(), ROW_HEIGHT, DevelopTheme::NONE, p_caption);
    // The value takes what the caption leaves between the two paddings: in a panel 200 wide the
    // caption covers 4 to 94, and the value is 102 wide and ends at 196. grow waits until both are
    // placed, which keeps them on one line.
    auto* value = m_panel->add<DevelopWidget>(PADDING + captionWidth(), nextRowY(),
                                              width() - captionWidth() - 2 * PADDING, ROW_HEIGHT);
    grow(ROW_HEIGHT + ROW_GAP);
    return value;
}

DevelopStepper* DevelopPanel::addStepperRow(const std::string& p_caption, int p_minimum, int p_maximum) {
    m_panel->add<DevelopWidget>(PADDING, nextRowY(), captionWidth(), ROW_HEIGHT, DevelopTheme::NONE, p_caption);
    auto* stepper = m_panel->add<DevelopStepper>(
        PADDING + captionWidth(), nextRowY(), width() - captionWidth() - 2 * PADDING, ROW_HEIGHT, p_minimum, p_maximum);
    grow(ROW_HEIGHT + ROW_GAP);
    return stepper;
}

// --- read-outs ---

BasicPanel::BasicPanel(DevelopWidget& p_parent, double p_x, double p_y, double p_width)
    : DevelopPanel(p_parent, p_x, p_y, p_width) {
    // The row number indexes both arrays, so CAPTIONS must keep the order of the Row enum.
    for (int row = 0; row < ROWS; ++row) m_values[row] = addRow(CAPTIONS[row]);
}

BasicPanel::Row BasicPanel::balanceRow(int p_id) {
    if (p_id == 1) return GEM;
    // Relies on the five colour rows standing together in id order: id 7 gives GREEN + 2, which is
    // RED.
    if (p_id >= 5 && p_id <= 9) return static_cast<Row>(GREEN + (p_id - 5));
    return ROWS;
}

// --- counters ---

BoxesPanel::BoxesPanel(DevelopWidget& p_parent, double p_x, double p_y, double p_width)
    : DevelopPanel(p_parent, p_x, p_y, p_width) {
    addTitle("BOXES");
    m_cooldown = addStepperRow("Cooldown:", 0, COOLDOWN_MAX);
}

GemsPanel::GemsPanel(DevelopWidget& p_parent, double p_x, double p_y, double p_width)
    : DevelopPanel(p_parent, p_x, p_y, p_width) {
    addTitle("GEMS");
    m_count = addStepperRow("Count:", 0, COUNT_MAX);
    m_moves = addStepperRow("Moves to next:", 0, COUNT_MAX);
}

// --- levels ---

LevelsPanel::LevelsPanel(DevelopWidget& p_parent, double p_x, double p_y, double p_width)
    : DevelopPanel(p_parent, p_x, p_y, p_width) {
    addTitle("LEVELS");
    // Room for 15 rows of entries with a gap after each and one more gap, which fits the 90 levels
    // in 6 columns exactly. A change to one of the three constants needs the others to follow.
    const double listHeight = ROWS * (DevelopList::ENTRY_HEIGHT + DevelopList::ENTRY_GAP) + DevelopList::ENTRY_GAP;
    m_list = m_panel->add<DevelopList>(PADDING, nextRowY(), width() - 2 * PADDING, listHeight, COLUMNS);
    for (int id = 1; id <= LEVELS; ++id) m_list->addEntry(std::to_string(id), id);
    m_list->select(0);
    grow(listHeight + ROW_GAP);
    auto* play = m_panel->add<DevelopButton>(PADDING, nextRowY(), width() - 2 * PADDING, ROW_HEIGHT + 4, "Play");
    play->signalOnClick.add(this, &LevelsPanel::onPlay);
    grow(ROW_HEIGHT + 4 + PADDING);
}

void LevelsPanel::onPlay() {
    // With nothing selected the click is dropped, so listeners get a real id each time.
    if (const std::optional<int> id = m_list->selectedId()) signalOnPlay.dispatch(*id);
}

}  // namespace gui
