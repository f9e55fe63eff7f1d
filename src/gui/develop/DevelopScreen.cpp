/*
 * Runs the developer overlay drawn over the game: a backdrop with buttons and panels, and a
 * separate toggle that opens and closes it. The constructor registers it for drawing, init builds
 * the widgets, and start reveals the toggle. Pointer events are hit-tested against the widgets,
 * whose clicks switch panels or go out as signals to the owner. Read-outs from the game travel the
 * other way, reaching the most recently initialised overlay through s_current. destroy may be
 * called early and again by the destructor.
 */
#include "gui/develop/DevelopScreen.h"

#include <algorithm>

#include "core/Switches.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressRewards.h"
#include "gui/develop/DevelopPanels.h"
#include "gui/develop/DevelopWidget.h"

namespace gui {

namespace {
// Gates the balance, HP and difficulty read-outs, which are dropped in other environments; the PID
// and the version do not pass through here.
bool readOutsOn() {
    return core::Switches::ENVIRONMENT == core::Switches::DEVELOPMENT ||
           core::Switches::ENVIRONMENT == core::Switches::TEST;
}
}  // namespace

DevelopScreen::DevelopScreen(game::DefinitionsSystem* p_definitions) : m_definitions(p_definitions) {
    // Drawn over the scene from now on; nothing shows until init and start.
    core::PlainOverlays::add(this);
}

DevelopScreen::~DevelopScreen() { destroy(); }

void DevelopScreen::destroy() {
    if (m_destroyed) return;
    // Raised first, so the destructor's later call finds the work done and init cannot build the
    // overlay again.
    m_destroyed = true;
    core::PlainOverlays::remove(this);
    // A newer overlay may have taken the place since, and it must keep receiving the read-outs.
    if (s_current == this) s_current = nullptr;
    // The widgets stay until the destructor: this may run inside one of their clicks.
    m_pressed = nullptr;
    m_progress = nullptr;
    m_definitions = nullptr;
    signalOnPlay.removeAll();
    signalOnReset.removeAll();
    signalOnVideo.removeAll();
    signalOnToggle.removeAll();
    signalOnSolveStartClick.removeAll();
    signalOnGemsSet.removeAll();
    signalOnMovesSet.removeAll();
}

// --- read-outs ---

void DevelopScreen::setBalanceReadOut(int p_id, const std::string& p_value, const std::string& p_flag) {
    if (!readOutsOn() || s_current == nullptr) return;
    const BasicPanel::Row row = BasicPanel::balanceRow(p_id);
    // ROWS is the answer for an id without a row; as an index it would lie one past the last
    // label.
    if (row != BasicPanel::ROWS) s_current->m_basic->setValue(row, p_value + " " + p_flag);
}

void DevelopScreen::setHPReadOut(const std::string& p_text) {
    if (readOutsOn() && s_current != nullptr) s_current->m_basic->setValue(BasicPanel::HP, p_text);
}

void DevelopScreen::setDifficultyReadOut(const std::string& p_text) {
    if (readOutsOn() && s_current != nullptr) s_current->m_basic->setValue(BasicPanel::DIFFICULTY, p_text);
}

void DevelopScreen::setPID(const std::string& p_pid) {
    if (live()) m_basic->setValue(BasicPanel::PID, p_pid);
}

void DevelopScreen::setVersion(const std::string& p_version) {
    if (live()) m_basic->setValue(BasicPanel::VERSION, p_version);
}

void DevelopScreen::onChangeCooldown(int p_value) {
    if (live()) m_boxes->cooldown().setValue(p_value);
}

void DevelopScreen::onChangeGems(int p_value) {
    if (live()) m_gems->count().setValue(p_value);
}

void DevelopScreen::onChangeMoves(int p_value) {
    if (live()) m_gems->moves().setValue(p_value);
}

// --- building ---

void DevelopScreen::init(int p_width, int p_height) {
    if (m_destroyed || m_initialized) return;
    const double width = p_width;
    const double height = p_height;
    // Made before the buttons and panels because they are added to it as children and share its
    // coordinates, which start at the stage corner.
    m_overlay = std::make_unique<DevelopWidget>(0, 0, width, height, DevelopTheme::BACKDROP);

    double buttonY = TOP;
    for (int b = 0; b < BUTTONS; ++b) {
        m_buttons[b] = m_overlay->add<DevelopButton>(MARGIN, buttonY, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_TEXTS[b]);
        buttonY += BUTTON_HEIGHT + BUTTON_GAP;
    }
    m_buttons[INFO]->signalOnClick.add(this, &DevelopScreen::onInfo);
    m_buttons[BOXES]->signalOnClick.add(this, &DevelopScreen::onBoxes);
    m_buttons[LEVELS]->signalOnClick.add(this, &DevelopScreen::onLevels);
    m_buttons[SOLVER]->signalOnClick.add(this, &DevelopScreen::onSolver);
    m_buttons[VIDEO]->signalOnClick.add(this, &DevelopScreen::onVideo);
    m_buttons[RESET]->signalOnClick.add(this, &DevelopScreen::onReset);

    // The panels share one place; the toggle keeps a strip of its own at the right.
    const double panelX = MARGIN + BUTTON_WIDTH + MARGIN;
    // Leaves room for the toggle's strip, but on a narrow stage the panels keep at least a
    // button's width.
    const double panelWidth = std::max(BUTTON_WIDTH, width - panelX - TOGGLE_RIGHT - 2 * MARGIN);
    m_basic = std::make_unique<BasicPanel>(*m_overlay, panelX, TOP, panelWidth);
    m_boxes = std::make_unique<BoxesPanel>(*m_overlay, panelX, TOP, panelWidth);
    m_gems = std::make_unique<GemsPanel>(*m_overlay, panelX, TOP, panelWidth);
    m_levels = std::make_unique<LevelsPanel>(*m_overlay, panelX, TOP, panelWidth);
    m_boxes->setVisible(false);
    m_gems->setVisible(false);
    m_levels->setVisible(false);
    m_levels->signalOnPlay.add(this, &DevelopScreen::onPlay);
    m_gems->count().signalOnChange.add(this, &DevelopScreen::onGemsSet);
    m_gems->moves().signalOnChange.add(this, &DevelopScreen::onMovesSet);
    // Fills the strip to the right of the panels. On a wide stage the widths cancel out and the
    // filler is exactly TOGGLE_RIGHT wide; on a narrow one the remainder may be negative, so it is
    // held at zero.
    const double fillerX = panelX + panelWidth + MARGIN;
    m_overlay->add<DevelopWidget>(fillerX, TOP, std::max(0.0, width - fillerX - MARGIN), height - TOP - MARGIN,
                                  DevelopTheme::PANEL);

    // Kept outside the overlay widget, so that hiding the overlay leaves the toggle on the stage
    // to open it again. It stays invisible until start.
    m_toggle = std::make_unique<DevelopButton>(width - TOGGLE_RIGHT, TOGGLE_TOP, TOGGLE_SIZE, TOGGLE_SIZE, "");
    m_toggle->fill = TOGGLE_COLOUR;
    // Two offsets centre both bars: across for a bar's long side and middle for its short side.
    // The vertical bar uses them swapped, which makes a plus with the horizontal one.
    const double across = (TOGGLE_SIZE - TOGGLE_BAR_LENGTH) / 2;
    const double middle = (TOGGLE_SIZE - TOGGLE_BAR) / 2;
    m_toggle->add<DevelopWidget>(across, middle, TOGGLE_BAR_LENGTH, TOGGLE_BAR, BAR_COLOUR);
    m_verticalBar = m_toggle->add<DevelopWidget>(middle, across, TOGGLE_BAR, TOGGLE_BAR_LENGTH, BAR_COLOUR);
    m_toggle->visible = false;
    // The cast holds because the object was made as a DevelopButton just above; the click signal
    // belongs to that type.
    static_cast<DevelopButton*>(m_toggle.get())->signalOnClick.add(this, &DevelopScreen::onToggle);

    m_initialized = true;
    // Published after the panels exist, since the read-outs use m_basic without checking it.
    s_current = this;
    // Puts the widgets, the flag and the toggle's sign into the closed state together. It also
    // dispatches signalOnToggle with false, so listeners connected before init hear it.
    hide();
}

void DevelopScreen::start() {
    // A production build never offers the overlay, whoever asks.
    if (!live() || core::Switches::isProduction()) return;
    m_toggle->visible = true;
}

// --- showing ---

void DevelopScreen::show() {
    if (!live()) return;
    m_overlay->visible = true;
    m_hidden = false;
    // Without its vertical bar the plus turns into a minus, the sign for closing.
    m_verticalBar->visible = false;
    signalOnToggle.dispatch(true);
}

void DevelopScreen::hide() {
    if (!live()) return;
    m_overlay->visible = false;
    m_hidden = true;
    m_verticalBar->visible = true;
    signalOnToggle.dispatch(false);
}

void DevelopScreen::onToggle() {
    if (m_hidden) {
        show();
    } else {
        hide();
    }
}

// The panels lie on the same spot, so each choice sets the visibility of all four and leaves at
// most one showing.
void DevelopScreen::choose(Button p_panel) {
    m_basic->setVisible(p_panel == INFO);
    m_boxes->setVisible(p_panel == BOXES);
    m_gems->setVisible(false);
    m_levels->setVisible(p_panel == LEVELS);
}

void DevelopScreen::onInfo() { choose(INFO); }
void DevelopScreen::onBoxes() { choose(BOXES); }
void DevelopScreen::onLevels() { choose(LEVELS); }

void DevelopScreen::onSolver() {
    // Closed before the signal goes out, so the listeners run with the overlay already out of the
    // way. The dispatch comes last because a listener may destroy this overlay.
    hide();
    signalOnSolveStartClick.dispatch();
}

void DevelopScreen::onVideo() { signalOnVideo.dispatch(); }
void DevelopScreen::onReset() { signalOnReset.dispatch(); }

void DevelopScreen::onPlay(int p_id) {
    hide();
    signalOnPlay.dispatch(p_id);
}

void DevelopScreen::onGemsSet(int p_value) {
    // The progress is written before the signal, so a listener that reads it finds the new count.
    // With no progress set, the signal still goes out.
    if (m_progress != nullptr) m_progress->rewards().setGems(p_value);
    signalOnGemsSet.dispatch(p_value);
}

void DevelopScreen::onMovesSet(int p_value) {
    if (m_progress != nullptr) m_progress->rewards().setMoves_to_gem(p_value);
    signalOnMovesSet.dispatch(p_value);
}

// --- drawing and the pointer ---

bool DevelopScreen::toggleVisible() const { return live() && m_toggle->visible; }
bool DevelopScreen::plusSign() const { return live() && m_verticalBar->visible; }

// Answers in stage units, before the drawing scale: a button at x 10 and 40 wide has its centre at
// 30. Before init there are no buttons, and the answer is the corner.
std::pair<double, double> DevelopScreen::buttonCentre(Button p_button) const {
    if (!m_initialized) return {0, 0};
    const DevelopWidget& button = *m_buttons[p_button];
    return {button.x + button.width / 2, button.y + button.height / 2};
}

std::pair<double, double> DevelopScreen::toggleCentre() const {
    if (!m_initialized) return {0, 0};
    return {m_toggle->x + TOGGLE_SIZE / 2, m_toggle->y + TOGGLE_SIZE / 2};
}

void DevelopScreen::draw(runtime::iDisplayList& p_list, double p_scale) const {
    if (!live()) return;
    m_overlay->draw(p_list, 0, 0, p_scale);
    // Drawn after the overlay so that it lies on top; hitAt tests it first for the same reason.
    m_toggle->draw(p_list, 0, 0, p_scale);
}

DevelopWidget* DevelopScreen::hitAt(double p_x, double p_y) const {
    if (DevelopWidget* toggle = m_toggle->hit(p_x, p_y)) return toggle;
    return m_overlay->hit(p_x, p_y);
}

bool DevelopScreen::onPointer(const runtime::PointerEvent& p_event, double p_scale) {
    if (!live()) return false;
    // Events come in scaled coordinates while the widgets are laid out in units: at a scale of 2,
    // a press at 300 falls on unit 150.
    const double x = p_event.x / p_scale;
    const double y = p_event.y / p_scale;
    DevelopWidget* target = hitAt(x, y);
    // The open overlay covers the whole stage; a hidden one only a press that
    // began on its toggle, so a drag of the game's that ends there still ends.
    const bool onToggle = p_event.phase == runtime::PointerPhase::Down ? target != nullptr : m_pressed != nullptr;
    // Worked out before the click below, which may flip m_hidden: the release that closes the
    // overlay is still reported as taken and does not reach the game.
    const bool taken = !m_hidden || onToggle;
    switch (p_event.phase) {
        case runtime::PointerPhase::Down:
            // A press on empty space stores null, which also forgets an earlier press whose
            // release did not arrive.
            m_pressed = target;
            break;
        case runtime::PointerPhase::Up: {
            DevelopWidget* pressed = m_pressed;
            m_pressed = nullptr;
            // Last: the click may destroy this overlay (a reset).
            if (target != nullptr && target == pressed) target->click();
            break;
        }
        case runtime::PointerPhase::Move:
            break;
    }
    return taken;
}

}  // namespace gui
