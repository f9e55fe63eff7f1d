// The contact sheet of the campaign's start boards: each level's first board,
// as the level screen draws it, shrunk into one cell of a grid and labelled
// with the level's number, so a designer sees all boards at a glance.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace report {

class StartBoardSheet {
public:
    // RGBA pixels, rows from the top.
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels;
    };

    StartBoardSheet(int p_columns, int p_cellSize);

    // The part of p_screen from (p_left, p_top), p_size pixels square, shrunk
    // into the next cell under the label p_level.
    void add(int p_level, const Picture& p_screen, int p_left, int p_top, int p_size);
    const Picture& picture() const { return m_sheet; }
    bool writePng(const std::string& p_path) const;

private:
    static constexpr int LABEL_HEIGHT = 24;
    static constexpr int GAP = 6;

    void grow(int p_rows);
    void label(int p_x, int p_y, int p_number);
    void fill(int p_x, int p_y, int p_width, int p_height, std::uint32_t p_rgba);

    int m_columns;
    int m_cellSize;
    int m_count = 0;
    Picture m_sheet;
};

}  // namespace report
