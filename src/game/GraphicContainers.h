// The layers of the level scene that the board draws into, from the bottom up.
// The level owns them; the board and its tiles only borrow them. Any layer may
// be null (tests, headless planning), and drawing into it is then skipped.
#pragma once

namespace core {
class iDisplayObject;
}

namespace game {

struct GraphicContainers {
    core::iDisplayObject* container = nullptr;
    // Wall segments and portal ends.
    core::iDisplayObject* containerBelowTiles = nullptr;
    core::iDisplayObject* containerTiles = nullptr;
    // Stop locks.
    core::iDisplayObject* containerAfterTiles = nullptr;
    // The units, and released items of tiles first made for an obstacle.
    core::iDisplayObject* containerActors = nullptr;
    // Hit and die effects, and released items.
    core::iDisplayObject* containerParticles = nullptr;
    // Flying rewards over the game.
    core::iDisplayObject* containerGameGUI = nullptr;
};

}  // namespace game
