// The overlay that shows a fatal error over everything and stops the game's
// ticks. Outside production it offers "CLICK TO RESTART"; in production the
// player sees only a fixed plea to restart, and the real message goes to the log.
// It draws on the plain display list, so it works before any atlas is loaded and
// after every texture is gone.
#pragma once

#include <string>

#include "base/Object.h"
#include "base/ProcessState.h"
#include "base/Signal.h"
#include "runtime/Device.h"

namespace core {

class AppTimer;

class ErrorScreen : public base::Object {
public:
    static constexpr const char* RESTART_TEXT = "CLICK TO RESTART";
    static constexpr const char* PRODUCTION_TEXT = "ERROR, PLEASE RESTART THE GAME";
    static constexpr double RESTART_WIDTH = 180;  // units
    static constexpr double RESTART_BOTTOM_GAP = 30;
    static constexpr double TEXT_SIZE_START = 18;
    static constexpr double TEXT_SIZE_DEVELOPMENT = 10;
    static constexpr double TEXT_SIZE_OTHER = 16;
    static constexpr std::uint32_t TEXT_COLOUR = 0xFFFFFFFF;
    static constexpr std::uint32_t RESTART_COLOUR = 0xFF00FF00;
    static constexpr std::uint32_t BACKGROUND_COLOUR = 0xFF000000;

    // The one overlay; the entry point makes it in its init and owns it.
    ErrorScreen();
    ~ErrorScreen() override;
    static ErrorScreen* instance() { return s_instance; }

    // Added to the stage: remembers it for sizes and positions.
    void init(runtime::iStage& p_stage);
    // The timer a fatal error stops (the application's; it may go with a restart).
    void setTimer(base::Ref<AppTimer> p_timer) { m_timer = std::move(p_timer); }
    // Whether the entry point has finished its init: the text size follows then.
    void setHostInitialized(bool p_initialized) { m_hostInitialized = p_initialized; }
    // The entry point's scale from its units to device pixels.
    void setScale(double p_scaleX, double p_scaleY);

    // Logs the message as critical, stops the ticks and shows it.
    static void showError(const std::string& p_message);
    // Shows the message; stops and logs nothing.
    static void showInfo(const std::string& p_message);

    // Appends the overlay, when shown, to the display list.
    void draw(runtime::iDisplayList& p_list) const;
    // A click on the restart label restarts the game. True when it was taken.
    bool onPointer(const runtime::PointerEvent& p_event);

    bool shown() const { return m_shown; }
    bool restartVisible() const { return m_restartVisible; }
    const std::string& message() const { return m_text; }
    double textSize() const { return m_textSize; }
    bool centred() const { return m_centred; }

    // The entry point restarts the game on this (after the overlay has hidden).
    base::Signal<> signalOnRestart;
    // The entry point removes its preloader screen on this.
    base::Signal<> signalOnFatal;

private:
    void show(const std::string& p_message);
    void onBtnRestart();
    double stageWidth() const;
    double stageHeight() const;

    static inline ErrorScreen* s_instance = nullptr;

    runtime::iStage* m_stage = nullptr;  // STAGE
    base::Ref<AppTimer> m_timer;
    bool m_hostInitialized = false;
    double m_scaleX = 1;
    double m_scaleY = 1;
    bool m_shown = false;
    bool m_restartVisible = false;
    bool m_centred = false;
    bool m_fieldCentredOnStage = false;
    std::string m_text;
    double m_textSize = TEXT_SIZE_START;
    // The restart label's place, in units; set by a fatal error.
    double m_restartX = 0;
    double m_restartY = 0;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::ErrorScreen", [] { s_instance = nullptr; }};
};

}  // namespace core
