// What every enemy order borrows from the running level: the sounds, the
// render system and screen it draws the spits with, the scene layers, the
// enemy side, the level and its turn state. The level owns them all.
#pragma once

namespace core {
class iRenderSystem;
class iScreen;
}  // namespace core

namespace game {

class iGameLevel;
class iEnemyOrderFactory;
class iGridSounds;
struct GameTurn;
struct GraphicContainers;

struct EnemyOrderServices {
    iGridSounds* sounds = nullptr;
    core::iRenderSystem* renderSystem = nullptr;
    const core::iScreen* screen = nullptr;
    const GraphicContainers* containers = nullptr;
    iEnemyOrderFactory* factory = nullptr;
    iGameLevel* level = nullptr;
    GameTurn* gameTurn = nullptr;
};

}  // namespace game
