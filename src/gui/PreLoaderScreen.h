// What the player sees in the first moments of a start, before the GPU scene
// can draw and the loading screen's pictures have arrived: a white page with
// the game's name and a row of bouncing pills, drawn on the plain display list
// and always filling the height of the screen.
#pragma once

#include <cstdint>

#include "core/gui/iPreLoaderScreen.h"

namespace gui {

class PreLoaderScreen : public core::iPreLoaderScreen {
public:
    static constexpr std::uint32_t DEFAULT_BG_COLOR = 0xFFFFFFFF;
    static constexpr std::uint32_t TITLE_COLOR = 0xFF2E7D5B;
    static constexpr std::uint32_t PILL_COLORS[] = {0xFF4CAF50, 0xFF2F80ED, 0xFFE53935, 0xFF8E44AD, 0xFFF2C94C};
    static constexpr const char* TITLE = "Quillomar";
    // The picture is laid out for a screen this high and scaled to the real one.
    static constexpr double DESIGN_HEIGHT = 566;
    static constexpr double TITLE_SIZE = 34;
    static constexpr double PILL_SIZE = 14;
    static constexpr double PILL_GAP = 10;
    static constexpr double PILL_HOP = 10;
    static constexpr double PILLS_BELOW_CENTRE = 40;
    // Frames one pill takes to hop; the row's wave runs along it.
    static constexpr int HOP_FRAMES = 24;
    // The background reaches below the stage, for a bar that slides in under it.
    static constexpr int BG_EXTRA_HEIGHT = 100;

    void init(runtime::iStage& p_stage) override;
    void resizeBGWithStage() override;
    void draw(runtime::iDisplayList& p_list) const override;

    double scale() const { return m_scale; }
    bool hasBackground() const { return m_bgWidth > 0; }

private:
    void fit();

    runtime::iStage* m_stage = nullptr;
    double m_bgWidth = 0;
    double m_bgHeight = 0;
    double m_scale = 1;
    double m_centreX = 0;
    double m_centreY = 0;
    // The loading animation moves on with every frame drawn.
    mutable int m_frame = 0;
};

}  // namespace gui
