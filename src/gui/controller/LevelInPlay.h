// The level on its way in and the level running, as the GUI controller and its
// two level flows share them: the level made for the boost choice (until the
// game system takes it over), the level the game system runs, that level's
// layers and the screen around it.
#pragma once

#include "base/Object.h"

namespace game {
class GameLevel;
struct GraphicContainers;
}  // namespace game

namespace gui {

class iGameScreen;

struct LevelInPlay {
    // Made here; handed to the game system when the level starts, which then owns it.
    base::Owned<game::GameLevel> made;
    base::Ref<game::GameLevel> running;
    // The running level's layers: the controller makes them for the game system
    // and lets them go when the level ends; the level screen only draws in them.
    base::Owned<game::GraphicContainers> containers;
    // The level screen; the element list owns it, and lets it go when the way
    // back to the map begins.
    base::Ref<iGameScreen> screen;
};

}  // namespace gui
