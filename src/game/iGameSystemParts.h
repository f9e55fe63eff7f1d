// What the game system gets from the layers above it: the GUI controller's
// game-side face, the tutorial, the developer panel, the wheel of fortune, the
// solver and the parts of each played level. The program's composition root
// provides them.
#pragma once

#include <memory>

#include "base/Object.h"

namespace core {
class iGuiSystem;
struct AppServices;
}  // namespace core

namespace game {

class DefinitionsSystem;
class iDevelopScreen;
class iFlyingResources;
class iGameGui;
class iLevelParts;
class iResourceEffects;
class iSolver;
class iTutorial;
class Progress;

// The wheel of fortune's geometry, which the GUI reads through the game system.
class iWheelSystem {
public:
    virtual ~iWheelSystem() = default;
    virtual void init() = 0;
    virtual void destroy() = 0;
    // The centre of sector p_index, clockwise from the top, plus p_offset;
    // p_offset alone for an index that is no sector.
    virtual double rewardDeg(int p_index, double p_offset = 0) const = 0;
    virtual double rewardRad(int p_index, double p_offset = 0) const = 0;
};

class iGameSystemParts {
public:
    virtual ~iGameSystemParts() = default;
    // The game side of the application's GUI controller; null when it has none.
    virtual iGameGui* gameGui(core::iGuiSystem& p_gui) = 0;
    // The guide draws, measures and reports through the application's services.
    virtual std::unique_ptr<iTutorial> createTutorial(const core::AppServices& p_services) = 0;
    virtual std::unique_ptr<iDevelopScreen> createDevelopScreen() = 0;
    virtual std::unique_ptr<iWheelSystem> createWheelSystem() = 0;
    virtual std::unique_ptr<iSolver> createSolver() = 0;
    virtual iLevelParts& levelParts() = 0;
    // The reward flights of levels; null when nothing draws.
    virtual iFlyingResources* flyingResources() = 0;
    // The pictures of the player's resources (a box picked up, a gift's count);
    // null when nothing draws.
    virtual iResourceEffects* resourceEffects() { return nullptr; }
};

}  // namespace game
