// Software GL on X draws the window's picture in the game's own memory, and
// its swap writes all of it into the X server's socket, however little of it
// changed: 1.5 MB a frame for a portrait window, in the game's own time. With
// a buffer that keeps its picture, the changed rectangles can be read back and
// put into the window instead, and the buffer is never swapped while only
// parts change. Only for software GL: with a GPU the swap costs little and a
// read back would wait for it.
#pragma once

#include <memory>
#include <vector>

struct SDL_Window;

namespace runtime::desktop {

class PartPut {
public:
    // A rectangle of the window's drawable in GL's pixels, from its bottom-left.
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // None where the window is not an X window of 32-bit pixels in
    // blue-green-red order, or its libraries lack what this needs. The
    // window's GL context must be current.
    static std::unique_ptr<PartPut> open(SDL_Window* p_window);
    ~PartPut();
    PartPut(const PartPut&) = delete;
    PartPut& operator=(const PartPut&) = delete;

    // Reads these rectangles of the GL buffer, whose drawable is p_drawableHeight
    // pixels high, and puts them into the window, each where it lies. False
    // when it could not: the caller swaps instead.
    bool put(const std::vector<Rect>& p_rects, int p_drawableHeight);

    // Rectangles put since the window opened.
    long long rectsPut() const { return m_rectsPut; }

private:
    struct X;
    explicit PartPut(std::unique_ptr<X> p_x);
    std::unique_ptr<X> m_x;
    std::vector<unsigned char> m_read, m_rows;
    long long m_rectsPut = 0;
};

}  // namespace runtime::desktop
