// The developer overlay of development and test builds: a small toggle square
// at the stage's right edge opens an opaque panel over the whole stage, with a
// column of buttons (the read-outs, the box counter, the level list, the
// solver, a test video, a reset of the whole progress) and the panel chosen.
// It draws on the plain display list; the game system decides what its
// signals do. In production it is built but its toggle never appears.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/ProcessState.h"
#include "base/Signal.h"
#include "core/PlainOverlays.h"
#include "game/iDevelopScreen.h"

namespace game {
class DefinitionsSystem;
}

namespace gui {

class BasicPanel;
class BoxesPanel;
class DevelopButton;
class DevelopWidget;
class GemsPanel;
class LevelsPanel;

class DevelopScreen : public game::iDevelopScreen, public core::iPlainOverlay {
public:
    // Layout, in units.
    static constexpr double TOGGLE_SIZE = 30;
    static constexpr double TOGGLE_RIGHT = 30;  // its left edge, left of the stage's right edge
    static constexpr double TOGGLE_TOP = 120;
    static constexpr double TOGGLE_BAR = 4;  // thickness of the plus sign's bars
    static constexpr double TOGGLE_BAR_LENGTH = 18;
    static constexpr double MARGIN = 4;
    // Keeps the engine's frame counter in the top-left corner clear of the buttons.
    static constexpr double TOP = 16;
    static constexpr double BUTTON_WIDTH = 72;
    static constexpr double BUTTON_HEIGHT = 22;
    static constexpr double BUTTON_GAP = 4;
    static constexpr std::uint32_t TOGGLE_COLOUR = 0xFF3C6E9E;
    static constexpr std::uint32_t BAR_COLOUR = 0xFFFFFFFF;

    enum Button { INFO, BOXES, LEVELS, SOLVER, VIDEO, RESET, BUTTONS };
    static constexpr std::array<const char*, BUTTONS> BUTTON_TEXTS = {"Info",         "Boxes", "Levels",
                                                                      "Start Solver", "Video", "Reset"};

    explicit DevelopScreen(game::DefinitionsSystem* p_definitions = nullptr);
    ~DevelopScreen() override;

    // The read-outs of the overlay initialised last; nothing outside
    // development and test or before any overlay is initialised.
    static void setBalanceReadOut(int p_id, const std::string& p_value, const std::string& p_flag);
    static void setHPReadOut(const std::string& p_text);
    static void setDifficultyReadOut(const std::string& p_text);

    void setBalance(int p_id, const std::string& p_value, const std::string& p_flag) override {
        setBalanceReadOut(p_id, p_value, p_flag);
    }
    void setDifficulty(const std::string& p_text) override { setDifficultyReadOut(p_text); }
    void setHP(const std::string& p_text) override { setHPReadOut(p_text); }

    void setProgress(game::Progress* p_progress) override { m_progress = p_progress; }
    void setPID(const std::string& p_pid) override;
    void setVersion(const std::string& p_version) override;
    void init(int p_width, int p_height) override;
    void start() override;
    void onChangeCooldown(int p_value) override;
    void onChangeGems(int p_value) override;
    void onChangeMoves(int p_value) override;
    bool shown() const override { return m_initialized && !m_destroyed && !m_hidden; }
    void destroy() override;

    void show();
    void hide();

    // iPlainOverlay
    void draw(runtime::iDisplayList& p_list, double p_scale) const override;
    bool onPointer(const runtime::PointerEvent& p_event, double p_scale) override;

    // What a tester sees.
    bool toggleVisible() const;
    bool plusSign() const;
    BasicPanel* basicPanel() const { return m_basic.get(); }
    BoxesPanel* boxesPanel() const { return m_boxes.get(); }
    GemsPanel* gemsPanel() const { return m_gems.get(); }
    LevelsPanel* levelsPanel() const { return m_levels.get(); }
    // Where a button lies, its centre in units.
    std::pair<double, double> buttonCentre(Button p_button) const;
    std::pair<double, double> toggleCentre() const;

    // The gems panel's hand changes (written into the progress too).
    base::Signal<int> signalOnGemsSet;
    base::Signal<int> signalOnMovesSet;

private:
    DevelopWidget* hitAt(double p_x, double p_y) const;
    void choose(Button p_panel);
    void onInfo();
    void onBoxes();
    void onLevels();
    void onToggle();
    void onSolver();
    void onVideo();
    void onReset();
    void onPlay(int p_id);
    void onGemsSet(int p_value);
    void onMovesSet(int p_value);
    bool live() const { return m_initialized && !m_destroyed; }

    static inline DevelopScreen* s_current = nullptr;

    game::DefinitionsSystem* m_definitions;
    game::Progress* m_progress = nullptr;
    std::unique_ptr<DevelopWidget> m_overlay;
    std::unique_ptr<DevelopWidget> m_toggle;
    DevelopWidget* m_verticalBar = nullptr;
    std::array<DevelopButton*, BUTTONS> m_buttons{};
    std::unique_ptr<BasicPanel> m_basic;
    std::unique_ptr<BoxesPanel> m_boxes;
    std::unique_ptr<GemsPanel> m_gems;
    std::unique_ptr<LevelsPanel> m_levels;
    DevelopWidget* m_pressed = nullptr;
    bool m_initialized = false;
    bool m_destroyed = false;
    bool m_hidden = true;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"gui::DevelopScreen", [] { s_current = nullptr; }};
};

}  // namespace gui
