/*
 * Builds one RGBA image, a grid of labelled cells, and saves it as a PNG. Each add takes the next
 * cell in row order, has the sheet grown to hold that row, draws the number and then averages a
 * square of the given screen into the cell. Labels and background both go through fill, which
 * clips to the sheet, so growth has to come before drawing. The width is fixed at construction;
 * only the height changes.
 */
#include "StartBoardSheet.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>

namespace report {

namespace {

// Colours are packed with red in the top byte and alpha in the lowest, the order fill unpacks.
constexpr std::uint32_t BACKGROUND = 0x202028ff;
constexpr std::uint32_t INK = 0xf4f4f4ff;
constexpr int DIGIT_COLUMNS = 3;
constexpr int DIGIT_ROWS = 5;
constexpr int DIGIT_SCALE = 4;  // pixels a dot of a digit

// Digits on a 3 x 5 grid of dots, a row to three bits, top row first.
constexpr std::array<std::array<std::uint8_t, DIGIT_ROWS>, 10> DIGITS = {{
    {7, 5, 5, 5, 7},  // 0
    {2, 6, 2, 2, 7},  // 1
    {7, 1, 7, 4, 7},  // 2
    {7, 1, 7, 1, 7},  // 3
    {5, 5, 7, 1, 1},  // 4
    {7, 4, 7, 1, 7},  // 5
    {7, 4, 7, 5, 7},  // 6
    {7, 1, 2, 2, 2},  // 7
    {7, 5, 7, 5, 7},  // 8
    {7, 5, 7, 1, 7},  // 9
}};

}  // namespace

StartBoardSheet::StartBoardSheet(int p_columns, int p_cellSize)
    : m_columns(std::max(1, p_columns)), m_cellSize(std::max(1, p_cellSize)) {
    m_sheet.width = m_columns * (m_cellSize + GAP) + GAP;
}

void StartBoardSheet::grow(int p_rows) {
    const int height = p_rows * (m_cellSize + LABEL_HEIGHT + GAP) + GAP;
    if (height <= m_sheet.height) return;
    const int from = m_sheet.height;
    m_sheet.height = height;
    // Rows are stored one after another at a constant width, so a longer buffer leaves the drawn
    // rows in place and only the new ones need the background. With cells of 128 the height goes
    // from 164 for one row to 322 for two.
    m_sheet.pixels.resize(static_cast<std::size_t>(m_sheet.width) * height * 4);
    fill(0, from, m_sheet.width, height - from, BACKGROUND);
}

void StartBoardSheet::fill(int p_x, int p_y, int p_width, int p_height, std::uint32_t p_rgba) {
    for (int y = std::max(0, p_y); y < std::min(m_sheet.height, p_y + p_height); ++y) {
        for (int x = std::max(0, p_x); x < std::min(m_sheet.width, p_x + p_width); ++x) {
            std::uint8_t* pixel = &m_sheet.pixels[(static_cast<std::size_t>(y) * m_sheet.width + x) * 4];
            pixel[0] = static_cast<std::uint8_t>(p_rgba >> 24);
            pixel[1] = static_cast<std::uint8_t>(p_rgba >> 16);
            pixel[2] = static_cast<std::uint8_t>(p_rgba >> 8);
            pixel[3] = static_cast<std::uint8_t>(p_rgba);
        }
    }
}

void StartBoardSheet::label(int p_x, int p_y, int p_number) {
    const std::string digits = std::to_string(p_number);
    int x = p_x;
    for (const char digit : digits) {
        const auto& rows = DIGITS[static_cast<std::size_t>(digit - '0')];
        for (int row = 0; row < DIGIT_ROWS; ++row) {
            for (int column = 0; column < DIGIT_COLUMNS; ++column) {
                // The highest of the three bits is the left dot: 6 is 110, which inks the left and
                // middle columns.
                if ((rows[static_cast<std::size_t>(row)] >> (DIGIT_COLUMNS - 1 - column) & 1) == 0) continue;
                fill(x + column * DIGIT_SCALE, p_y + row * DIGIT_SCALE, DIGIT_SCALE, DIGIT_SCALE, INK);
            }
        }
        x += (DIGIT_COLUMNS + 1) * DIGIT_SCALE;
    }
}

void StartBoardSheet::add(int p_level, const Picture& p_screen, int p_left, int p_top, int p_size) {
    const int column = m_count % m_columns;
    const int row = m_count / m_columns;
    // Counted before the early return below, so a level without a picture still keeps its cell,
    // with label and plain background.
    ++m_count;
    grow(row + 1);
    const int cellX = GAP + column * (m_cellSize + GAP);
    const int cellY = GAP + row * (m_cellSize + LABEL_HEIGHT + GAP);
    label(cellX, cellY + (LABEL_HEIGHT - DIGIT_ROWS * DIGIT_SCALE) / 2, p_level);
    if (p_size <= 0 || p_screen.pixels.empty()) return;
    // Each pixel of the cell is the mean of the screen's pixels it covers.
    const double step = static_cast<double>(p_size) / m_cellSize;
    for (int y = 0; y < m_cellSize; ++y) {
        for (int x = 0; x < m_cellSize; ++x) {
            const int left = p_left + static_cast<int>(x * step);
            const int top = p_top + static_cast<int>(y * step);
            // At least one source pixel, even when the square is smaller than the cell. A size of
            // 700 into 128 gives a step of 5.47, so x = 1 averages columns 5 to 9; a size of 64
            // gives 0.5, and x = 0 and x = 1 both read column 0.
            const int right = std::max(left + 1, p_left + static_cast<int>((x + 1) * step));
            const int bottom = std::max(top + 1, p_top + static_cast<int>((y + 1) * step));
            std::array<unsigned, 4> sum{};
            unsigned count = 0;
            for (int sy = std::max(0, top); sy < std::min(p_screen.height, bottom); ++sy) {
                for (int sx = std::max(0, left); sx < std::min(p_screen.width, right); ++sx) {
                    const std::uint8_t* source =
                        &p_screen.pixels[(static_cast<std::size_t>(sy) * p_screen.width + sx) * 4];
                    for (std::size_t k = 0; k < 4; ++k) sum[k] += source[k];
                    ++count;
                }
            }
            // Wholly outside the screen: the background stays, and the division below never sees
            // zero.
            if (count == 0) continue;
            std::uint8_t* target =
                &m_sheet.pixels[(static_cast<std::size_t>(cellY + LABEL_HEIGHT + y) * m_sheet.width + cellX + x) * 4];
            for (std::size_t k = 0; k < 3; ++k) target[k] = static_cast<std::uint8_t>(sum[k] / count);
            target[3] = 255;
        }
    }
}

bool StartBoardSheet::writePng(const std::string& p_path) const {
    if (m_sheet.pixels.empty()) return false;
    std::vector<std::uint8_t> pixels = m_sheet.pixels;
    // The surface borrows this buffer instead of copying it, so the vector must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), m_sheet.width, m_sheet.height, 32,
                                                              m_sheet.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    // Written beside and renamed, so a broken run leaves the old sheet.
    const std::string partial = p_path + ".part";
    const bool written = IMG_SavePNG(surface, partial.c_str()) == 0;
    SDL_FreeSurface(surface);
    return written && std::rename(partial.c_str(), p_path.c_str()) == 0;
}

}  // namespace report
