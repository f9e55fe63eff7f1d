// The one bag of services every screen, popup and widget of the game receives:
// drawing, screen metrics, sounds, the server and statistics, the tutorial, the
// player's progress and the definitions, friends and platform, texts, the shared
// particle host, videos and level locks, and the four shared effects the GUI
// controller makes once. It owns none of them. It also registers the popups'
// atlas once and sends the player's settings to the server.
#pragma once

#include "base/Object.h"
#include "core/gui/iGuiModules.h"

namespace core {
class Friends;
class GParticlesComponent;
class iAdsSystem;
class iStatsSystem;
class NetworkSystem;
class Platform;
}  // namespace core

namespace game {
class DefinitionsSystem;
class PackageStore;
class PrerequisitesSystem;
class Progress;
class StatsSystem;
}  // namespace game

namespace gui {

class ExplosionEffect;
class FireWorkEffect;
class FlyingResources;
class iTutorial;
class PlasmaEffect;

class GuiRequirements : public base::Object, public core::iGuiModules {
public:
    static constexpr const char* POPUPS_ATLAS = "ui_popups.png";
    static constexpr const char* POPUPS_BITMAP = "exports/ATLASES/ui_popups";
    static constexpr const char* POPUPS_XML = "exports/ATLASES/ui_popups.xml";
    static constexpr const char* ACTION_SAVE_SETTINGS = "game:act_save_settings";

    // Statistics are kept only when they are the game's own system.
    GuiRequirements(core::iRenderSystem* p_renderSystem, core::CoreScreen* p_screen, core::SoundsSystem* p_soundSystem,
                    core::NetworkSystem* p_networkSystem, core::iStatsSystem* p_statsSystem, iTutorial* p_tutorial,
                    game::Progress* p_progress, game::DefinitionsSystem* p_definitionsSystem, core::Friends* p_friends,
                    core::Platform* p_platform, core::LocalizationSystem* p_localizationSystem,
                    core::GParticlesComponent* p_particlesSystem, core::iAdsSystem* p_adsSystem,
                    game::PrerequisitesSystem* p_prerequisitesSystem);

    core::iRenderSystem* renderSystem() const override { return m_renderSystem; }
    core::CoreScreen* screen() const override { return m_screen; }
    core::SoundsSystem* soundSystem() const override { return m_soundSystem; }
    core::LocalizationSystem* localizationSystem() const override { return m_localizationSystem; }
    core::NetworkSystem* networkSystem() const { return m_networkSystem; }
    game::StatsSystem* statsSystem() const { return m_statsSystem; }
    iTutorial* tutorial() const { return m_tutorial; }
    game::Progress* progress() const { return m_progress; }
    game::DefinitionsSystem* definitionsSystem() const { return m_definitionsSystem; }
    core::Friends* friends() const { return m_friends; }
    core::Platform* platform() const { return m_platform; }
    core::GParticlesComponent* particlesSystem() const { return m_particlesSystem; }
    core::iAdsSystem* adsSystem() const { return m_adsSystem; }
    game::PrerequisitesSystem* prerequisitesSystem() const { return m_prerequisitesSystem; }

    // The shared effects, none until the GUI controller sets them (plasma only
    // once all loading has finished).
    FlyingResources* flyingResources() const { return m_flyingResources; }
    void setFlyingResources(FlyingResources* p_effect) { m_flyingResources = p_effect; }
    FireWorkEffect* fireWork() const { return m_fireWork; }
    void setFireWork(FireWorkEffect* p_effect) { m_fireWork = p_effect; }
    ExplosionEffect* explosionEffect() const { return m_explosionEffect; }
    void setExplosionEffect(ExplosionEffect* p_effect) { m_explosionEffect = p_effect; }
    PlasmaEffect* plasmaEffect() const { return m_plasmaEffect; }
    void setPlasmaEffect(PlasmaEffect* p_effect) { m_plasmaEffect = p_effect; }

    // The store of the money packages, none until the GUI controller sets it.
    game::PackageStore* packageStore() const { return m_packageStore; }
    void setPackageStore(game::PackageStore* p_store) { m_packageStore = p_store; }

    // Registers the popups' atlas from its loaded bitmap on the first call and
    // frees the bitmap; later calls do nothing, also after a failed first one.
    void parsePopupsUI();
    // Queues the player's sound switches, language, push flag and boost choice
    // for the server.
    void saveSettings();
    // The effect-sound switch of the pause and settings popups: flips it, keeps
    // it in the player's own settings, so that a start without the server still
    // knows it, and queues the settings for the server.
    void toggleEffects();

protected:
    // Drops every reference; elements destroyed later find the members empty.
    void _destroy() override;

private:
    core::iRenderSystem* m_renderSystem;
    core::CoreScreen* m_screen;
    core::SoundsSystem* m_soundSystem;
    core::NetworkSystem* m_networkSystem;
    game::StatsSystem* m_statsSystem;
    iTutorial* m_tutorial;
    game::Progress* m_progress;
    game::DefinitionsSystem* m_definitionsSystem;
    core::Friends* m_friends;
    core::Platform* m_platform;
    core::LocalizationSystem* m_localizationSystem;
    core::GParticlesComponent* m_particlesSystem;
    core::iAdsSystem* m_adsSystem;
    game::PrerequisitesSystem* m_prerequisitesSystem;
    FlyingResources* m_flyingResources = nullptr;
    FireWorkEffect* m_fireWork = nullptr;
    ExplosionEffect* m_explosionEffect = nullptr;
    PlasmaEffect* m_plasmaEffect = nullptr;
    game::PackageStore* m_packageStore = nullptr;
    bool m_popupsParsed = false;
};

}  // namespace gui
