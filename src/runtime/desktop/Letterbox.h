// Keeps the stage portrait inside a window of any shape. The first fit takes
// the window's whole height, at most the game's proportion wide; every later
// fit keeps the proportion of that first stage, as large as the window allows
// and centred, with bars beside or above and below it. Maps window points to
// stage pixels for the pointer.
#pragma once

namespace runtime::desktop {

class Letterbox {
public:
    // The narrowest proportion the stage keeps: the window's first size.
    static constexpr int BASE_WIDTH = 459;
    static constexpr int BASE_HEIGHT = 814;
    // The smallest window, in points: the game's 320 units across on a
    // stage of at least one point each.
    static constexpr int MIN_WINDOW_WIDTH = 320;
    static constexpr int MIN_WINDOW_HEIGHT = 568;

    // p_drawable: the surface in pixels; p_window: the same window in points
    // (they differ on a HiDPI screen).
    static Letterbox fit(int p_drawableWidth, int p_drawableHeight, int p_windowWidth, int p_windowHeight);
    // A later fit, asked of the first one: the largest stage of its
    // proportion in the window (each fit from the first, so none drifts).
    Letterbox refit(int p_drawableWidth, int p_drawableHeight, int p_windowWidth, int p_windowHeight) const;

    int x = 0;  // stage origin in the drawable, from the top-left, pixels
    int y = 0;
    int width = 1;  // stage size, pixels
    int height = 1;
    int drawableHeight = 1;
    double pixelsPerPoint = 1;

    // A pointer position in window points, in stage pixels (may lie outside the
    // stage when the pointer is over a bar).
    double toStageX(double p_windowX) const { return p_windowX * pixelsPerPoint - x; }
    double toStageY(double p_windowY) const { return p_windowY * pixelsPerPoint - y; }
    bool contains(double p_stageX, double p_stageY) const {
        return p_stageX >= 0 && p_stageY >= 0 && p_stageX < width && p_stageY < height;
    }
    // For glViewport, which counts from the bottom.
    int glOffsetY() const { return drawableHeight - y - height; }

private:
    static Letterbox measure(int p_drawableWidth, int p_drawableHeight, int p_windowWidth, int p_windowHeight);
};

}  // namespace runtime::desktop
