// What the parts of the level screen use of the screen itself: the service
// bags, the maker of the heads-up widgets, the running level with its layer
// tree and attack point, the sizes the parts lay themselves out by, the
// screen's own tweens and content, and the few things a part asks the screen
// to do. The level screen is the one implementation; a part sees nothing else
// of it.
#pragma once

namespace core {
class Actuators;
class Button;
class iDisplayObject;
class iGuiModules;
}  // namespace core

namespace game {
class Game;
class GameLevel;
struct GraphicContainers;
}  // namespace game

namespace gui {

class GuiRequirements;
class iLevelHudFactory;

class iLevelHost {
public:
    virtual ~iLevelHost() = default;

    // The engine's bag the screen was made with, and the game's bag over it
    // (none while the engine's is none).
    virtual core::iGuiModules* engine() const = 0;
    virtual GuiRequirements* services() const = 0;
    // None when the screen was made without heads-up widgets.
    virtual iLevelHudFactory* hud() const = 0;

    // Each none between levels.
    virtual game::Game* game() const = 0;
    virtual game::GameLevel* level() const = 0;
    virtual game::GraphicContainers* containers() const = 0;
    virtual int levelId() const = 0;
    // The level's attack point, in the game's units; (0, 0) between levels.
    virtual double spawnX() const = 0;
    virtual double spawnY() const = 0;

    // The game area and the whole app, in the game's units.
    virtual double gameWidth() const = 0;
    virtual double gameHeight() const = 0;
    virtual double appHeight() const = 0;
    // The screen's own area, in interface units.
    virtual double screenWidth() const = 0;
    virtual double screenHeight() const = 0;
    // The screen's content layer, where the goal rows and the win animation go.
    virtual core::iDisplayObject* content() const = 0;
    // The goals panel at the top left and the moves panel at the top right.
    virtual const core::Button* goalsPanel() const = 0;
    virtual const core::Button* movesPanel() const = 0;
    // The screen's tick tweens: they stop when the screen is no longer updated.
    virtual core::Actuators& tweens() = 0;

    // Opens the packs popup over the level for a power-up the player has none of.
    virtual void offerPowerUp(int p_id) = 0;
    // Power-up presses are still ignored just after the goals table.
    virtual bool powerUpsGuarded() const = 0;
    // The level runs again after something stood over it: what waited opens now.
    virtual void onPauseEnded() = 0;
};

}  // namespace gui
