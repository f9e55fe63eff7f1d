// What the game system sees of the renderer: the layer its level scene goes in
// and the tutorial's layer.
#pragma once

namespace core {

class iDisplayObject;

class iRenderer {
public:
    virtual ~iRenderer() = default;
    virtual iDisplayObject* gameContainer() const = 0;
    virtual iDisplayObject* tutorialContainer() const = 0;
};

}  // namespace core
