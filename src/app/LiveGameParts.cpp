/*
 * Wires the running program's services into the parts that the game system asks for. The
 * constructor makes level parts without assets, and setServices replaces them with parts backed by
 * the level assets, the renderer and the particles. gameGui remembers the GUI's game side, which
 * the reward show and the solver later read. The solver therefore gets its full set of services
 * only after both calls.
 */
#include "app/LiveGameParts.h"

#include "core/Renderer.h"
#include "core/Switches.h"
#include "core/gui/iGuiSystem.h"
#include "core/render/CoreScreen.h"
#include "game/GameSystem.h"
#include "game/StatsSystem.h"
#include "game/WheelSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/iDevelopScreen.h"
#include "game/iGameGui.h"
#include "game/iTutorial.h"
#include "game/solver/Solver.h"
#include "gui/FlyingResources.h"
#include "gui/GUISystem.h"
#include "gui/GuiRequirements.h"
#include "gui/develop/DevelopScreen.h"
#include "gui/tutorial/Tutorial.h"
#include "runtime/Device.h"

namespace app {

// Level parts exist from the start because levelParts() dereferences the pointer without a check.
LiveGameParts::LiveGameParts() : m_levelParts(std::make_unique<game::LevelParts>()) {}

LiveGameParts::~LiveGameParts() = default;

void LiveGameParts::setServices(const core::AppServices& p_services, game::GameSystem& p_system) {
    m_services = p_services;
    m_system = &p_system;
    m_assets.setSounds(p_services.sounds);
    game::LevelParts::Assets assets;
    // Without graphics no clip page is fetched: the level's parts then build
    // no clips at all, as in the level report's headless play.
    assets.clips = core::Switches::isGRAPHIC_ON ? &m_assets : nullptr;
    assets.presets = &m_assets;
    assets.gridSounds = &m_assets;
    // The level parts get only a raw pointer, so this object owns the particles. The member is
    // declared before m_levelParts and is thus destroyed after it.
    m_powerUpParticles = std::make_unique<game::PowerUpParticles>(p_services.renderSystem, &m_assets);
    assets.powerUpParticles = m_powerUpParticles.get();
    // Another kind of screen, or none, leaves the default dpi of the assets in place.
    if (const auto* screen = dynamic_cast<const core::CoreScreen*>(p_services.screen)) assets.dpi = screen->dpi();
    assets.effects.renderSystem = p_services.renderSystem;
    assets.effects.screen = p_services.screen;
    assets.effects.particles = p_services.particles;
    // This destroys the previous level parts, so a reference taken from levelParts() before this
    // call must not be kept.
    m_levelParts = std::make_unique<game::LevelParts>(assets);
}

game::iGameGui* LiveGameParts::gameGui(core::iGuiSystem& p_gui) {
    // A GUI without a game side gives null here, and that null is stored as well.
    m_gui = dynamic_cast<game::iGameGui*>(&p_gui);
    return m_gui;
}

// Goes from the remembered game side to the concrete GUI system, then to its modules. A gap at any
// step gives null. flyingResources() and resourceEffects() return this same object through
// different interfaces.
gui::FlyingResources* LiveGameParts::guiFlights() const {
    const auto* system = dynamic_cast<const gui::GUISystem*>(m_gui);
    const gui::GuiRequirements* bag = system != nullptr ? system->modules() : nullptr;
    return bag != nullptr ? bag->flyingResources() : nullptr;
}

game::iFlyingResources* LiveGameParts::flyingResources() { return guiFlights(); }

game::iResourceEffects* LiveGameParts::resourceEffects() { return guiFlights(); }

std::unique_ptr<game::iTutorial> LiveGameParts::createTutorial(const core::AppServices& p_services) {
    return gui::Tutorial::create(p_services);
}

std::unique_ptr<game::iDevelopScreen> LiveGameParts::createDevelopScreen() {
    // Built in every environment; it opens only outside production.
    return std::make_unique<gui::DevelopScreen>();
}

std::unique_ptr<game::iWheelSystem> LiveGameParts::createWheelSystem() { return std::make_unique<game::WheelSystem>(); }

std::unique_ptr<game::iSolver> LiveGameParts::createSolver() {
    // The game system is known only once setServices has run; before that there is no solver.
    if (m_system == nullptr) return nullptr;
    game::Solver::Services services;
    services.gameContainer = m_services.renderer != nullptr ? m_services.renderer->gameContainer() : nullptr;
    services.screen = m_services.screen;
    services.definitions = dynamic_cast<game::DefinitionsSystem*>(m_services.definitions);
    services.progress = m_system->gameProgress();
    services.renderSystem = m_services.renderSystem;
    services.sounds = m_services.sounds;
    services.network = m_services.network;
    services.tutorial = m_system->tutorial();
    services.stats = m_services.stats;
    // The counters exist only on the game's own statistics class; with another one the field keeps
    // its default.
    if (auto* stats = dynamic_cast<game::StatsSystem*>(m_services.stats)) services.counters = &stats->stateData();
    services.gui = m_gui;
    services.parts = m_levelParts.get();
    services.clock = m_services.device != nullptr ? &m_services.device->clock() : nullptr;
    auto solver = std::make_unique<game::Solver>(services);
    // Connected before the solver is handed out, so the caller cannot start it unheard.
    solver->signalOnDone.add(this, &LiveGameParts::onSolverDone);
    return solver;
}

void LiveGameParts::onSolverDone() {
    // Outside solver mode a finished solver leaves the program running.
    if (core::Switches::isSOLVER && m_services.device != nullptr) m_services.device->quit(0);
}

}  // namespace app
