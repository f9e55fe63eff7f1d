// The screen the report plays on: a 16:9 phone's game area, 320 x 566 units
// at scale 1, where units fly from the board to the germs above it.
#pragma once

#include "core/render/iScreen.h"

namespace report {

class PhoneScreen : public core::iScreen {
public:
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 566;
    static constexpr int DIAGONAL_INCHES = 5;

    int displaySize() const override { return DIAGONAL_INCHES; }
    int appWidth() const override { return WIDTH; }
    int appHeight() const override { return HEIGHT; }
    double appScale() const override { return 1; }
    double assetsScale() const override { return 0.5; }
    double guiScale() const override { return 1; }
    double transformScale() const override { return 1; }
    int gameOffsetY() const override { return 0; }
    int gameWidth() const override { return WIDTH; }
    int gameHeight() const override { return HEIGHT; }
};

}  // namespace report
