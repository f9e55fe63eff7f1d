// What the game system of the shipped program is made with: the real parts
// of every played level, the GUI controller's game side when the program has
// one, and the solver that plays a handed-in level by itself.
#pragma once

#include <memory>

#include "app/LevelAssets.h"
#include "base/Object.h"
#include "core/AppServices.h"
#include "game/iGameSystemParts.h"
#include "game/parts/LevelParts.h"
#include "game/parts/PowerUpParticles.h"

namespace game {
class GameSystem;
}
namespace gui {
class FlyingResources;
}

namespace app {

class LiveGameParts : public base::Object, public game::iGameSystemParts {
public:
    LiveGameParts();
    ~LiveGameParts() override;

    // The systems the solver plays with; the game system that starts it.
    void setServices(const core::AppServices& p_services, game::GameSystem& p_system);

    game::iGameGui* gameGui(core::iGuiSystem& p_gui) override;
    // The tutorial, developer panel and wheel belong to the GUI; none without it.
    std::unique_ptr<game::iTutorial> createTutorial(const core::AppServices& p_services) override;
    std::unique_ptr<game::iDevelopScreen> createDevelopScreen() override;
    std::unique_ptr<game::iWheelSystem> createWheelSystem() override;
    std::unique_ptr<game::iSolver> createSolver() override;
    game::iLevelParts& levelParts() override { return *m_levelParts; }
    // The GUI's shared reward show; none without a GUI that draws.
    game::iFlyingResources* flyingResources() override;
    game::iResourceEffects* resourceEffects() override;

private:
    // In solver mode the program has no window to close: it ends after the summary.
    void onSolverDone();
    gui::FlyingResources* guiFlights() const;

    core::AppServices m_services;
    game::GameSystem* m_system = nullptr;
    game::iGameGui* m_gui = nullptr;
    LevelAssets m_assets;
    std::unique_ptr<game::PowerUpParticles> m_powerUpParticles;
    std::unique_ptr<game::LevelParts> m_levelParts;
};

}  // namespace app
