#include "core/render/CoreScreen.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/Session.h"
#include "core/Switches.h"

namespace core {

namespace {
// Below this stage height an iPad has too little power for the effects.
constexpr int IPAD_EFFECTS_MIN_HEIGHT = 2048;
}  // namespace

void CoreScreen::init(const runtime::iStage& p_stage, const runtime::SystemInfo& p_system) {
    m_stage = &p_stage;
    m_system = p_system;
    Debug::info("[Appl] OS version: " + p_system.runtimeVersion);
    initFromStage(false);
}

void CoreScreen::_destroy() {
    s_onResize.removeAll();
    base::Object::_destroy();
}

void CoreScreen::initFromStage(bool p_resize) {
    int w = m_stage != nullptr ? m_stage->width() : 0;
    int h = m_stage != nullptr ? m_stage->height() : 0;
    // A Windows desktop opens its window at this size; a stage without a window
    // (solver runs) is measured as if it had one, so no metric divides by zero.
    if (Session::isWIN() || w <= 0 || h <= 0) {
        w = WINDOW_WIDTH;
        h = WINDOW_HEIGHT;
    }
    const int shortSide = std::min(w, h);
    const int longSide = std::max(w, h);
    // A phone's screen keeps its size, and a resize there lays nothing out
    // again. A desktop window is resized at any moment: in a level, under a
    // popup, during a flight or a tween. Its stage keeps the proportion it
    // started with, so the metrics keep the layout every screen was built
    // in and only the zoom follows the window.
    if (p_resize && m_measured && !Session::isMobile()) {
        m_width = shortSide;
        m_height = longSide;
        // The main camera's own fit of the 320 x appHeight world.
        m_appScale = std::min(static_cast<double>(m_width) / APP_WIDTH, static_cast<double>(m_height) / m_appHeight);
        m_transformScale = m_appScale / m_guiScale;
        s_onResize.dispatch();
        return;
    }
    m_measured = true;
    Switches::GAME_ENABLED = true;
    if (m_system.osText.find("iPad") != std::string::npos && h < IPAD_EFFECTS_MIN_HEIGHT) {
        Switches::EFFECTS_ENABLED = false;
    }
    m_width = shortSide;
    m_height = longSide;
    const double proportion = static_cast<double>(m_height) / m_width;
    m_appHeight = base::truncate(APP_WIDTH * proportion);
    m_appScale = static_cast<double>(m_width) / APP_WIDTH;
    m_ratio = base::roundHalfUp(proportion * 100);
    m_guiScale = static_cast<double>(RATIO_16_9) / m_ratio;
    m_transformScale = m_appScale / m_guiScale;
    s_onResize.dispatch();
}

int CoreScreen::displaySize() const {
    if (!(m_system.dpi > 0)) return 0;
    const double inches = std::hypot(double(m_system.screenWidth), double(m_system.screenHeight)) / m_system.dpi;
    return base::truncate(base::roundHalfUp(inches * 10) / 10.0);
}

double CoreScreen::getScreenWidthInches() const {
    if (!Session::isMobile() || !(m_system.dpi > 0)) return 0;
    return m_width / m_system.dpi;
}

}  // namespace core
