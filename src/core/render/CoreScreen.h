// The screen metrics of the whole game: a logical world 320 units across the
// short side of the stage, the scales that take it to device pixels, to art
// drawn at half size and to the interface, and the game area of 320 x 566
// units that the board and the level scene are laid out in. Recomputed
// together on a phone's resize; a desktop's resize only zooms the layout the
// first computation gave. s_onResize tells everyone.
#pragma once

#include "base/Object.h"
#include "base/Signal.h"
#include "core/render/iScreen.h"
#include "runtime/Device.h"

namespace core {

class CoreScreen : public base::Object, public iScreen {
public:
    static constexpr int APP_WIDTH = 320;
    static constexpr int GAME_WIDTH = 320;
    static constexpr int GAME_HEIGHT = 566;
    static constexpr double ASSETS_SCALE = 0.5;
    static constexpr double BUTTONS_SCALE = 1 * ASSETS_SCALE;
    // A 16:9 screen's long side over its short side, in hundredths, cut.
    static constexpr int RATIO_16_9 = 177;
    // The window a Windows desktop opens, and what an empty stage (no window)
    // is measured as.
    static constexpr int WINDOW_HEIGHT = 814;
    static constexpr int WINDOW_WIDTH = 459;  // 814 / 1.77, cut

    // Keeps the stage and the device's display, and computes the metrics.
    void init(const runtime::iStage& p_stage, const runtime::SystemInfo& p_system);
    // Recomputes everything from the stage. On a desktop a resize (p_resize)
    // keeps the layout (appHeight, ratio, guiScale) and follows the stage's
    // size with appScale and transformScale alone.
    void initFromStage(bool p_resize);

    // The physical diagonal in whole inches: the display's diagonal in pixels
    // over its DPI, rounded to tenths (halves up) and then cut. 0 when the
    // device reports no DPI.
    int displaySize() const override;
    // On a phone or tablet the short side in inches; elsewhere 0.
    double getScreenWidthInches() const;

    // The density the device reports, in pixels per inch (never 0).
    double dpi() const { return m_system.dpi; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int appWidth() const override { return APP_WIDTH; }
    int appHeight() const override { return m_appHeight; }
    double appScale() const override { return m_appScale; }
    double assetsScale() const override { return ASSETS_SCALE; }
    double buttonsScale() const { return BUTTONS_SCALE; }
    int ratio() const { return m_ratio; }
    double guiScale() const override { return m_guiScale; }
    double transformScale() const override { return m_transformScale; }
    int gameOffsetY() const override { return GAME_HEIGHT - m_appHeight; }
    int gameWidth() const override { return GAME_WIDTH; }
    int gameHeight() const override { return GAME_HEIGHT; }

    base::Signal<> s_onResize;

protected:
    void _destroy() override;

private:
    const runtime::iStage* m_stage = nullptr;
    runtime::SystemInfo m_system;
    int m_width = WINDOW_WIDTH;
    int m_height = WINDOW_HEIGHT;
    int m_appHeight = GAME_HEIGHT;
    double m_appScale = 1;
    int m_ratio = RATIO_16_9;
    double m_guiScale = 1;
    double m_transformScale = 1;
    bool m_measured = false;
};

}  // namespace core
