// Drag scrolling for the shops: on the vertical axis the content stops hard at
// both ends, while dragging and while coasting, with no spring; on the
// horizontal axis it behaves as DragController.
#pragma once

#include "gui/DragController.h"

namespace gui {

class DragController2 : public DragController {
public:
    using DragController::DragController;

protected:
    double moveVertically(double p_delta) override;
    void coastVertically() override;
};

}  // namespace gui
