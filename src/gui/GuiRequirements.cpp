/*
 * Holds the pointers to the systems that the screens share, and does the few jobs that need
 * several of them at once. The popups' atlas is loaded on first demand. The settings are gathered
 * from the sound system and the progress and handed to the network system as one action; toggling
 * the effects changes both sources and then takes that same road.
 */
#include "gui/GuiRequirements.h"

#include "EmbeddedFiles.h"
#include "base/Json.h"
#include "core/GfxLoader.h"
#include "core/SoundsSystem.h"
#include "core/render/ostrel/TextureManager.h"
#include "core/server/NetworkSystem.h"
#include "game/StatsSystem.h"
#include "game/progress/Progress.h"

namespace gui {

// The stats system arrives as the core interface and is kept as the game's own class; the cast
// leaves null when the object is of another kind.
GuiRequirements::GuiRequirements(core::iRenderSystem* p_renderSystem, core::CoreScreen* p_screen,
                                 core::SoundsSystem* p_soundSystem, core::NetworkSystem* p_networkSystem,
                                 core::iStatsSystem* p_statsSystem, iTutorial* p_tutorial, game::Progress* p_progress,
                                 game::DefinitionsSystem* p_definitionsSystem, core::Friends* p_friends,
                                 core::Platform* p_platform, core::LocalizationSystem* p_localizationSystem,
                                 core::GParticlesComponent* p_particlesSystem, core::iAdsSystem* p_adsSystem,
                                 game::PrerequisitesSystem* p_prerequisitesSystem)
    : m_renderSystem(p_renderSystem),
      m_screen(p_screen),
      m_soundSystem(p_soundSystem),
      m_networkSystem(p_networkSystem),
      m_statsSystem(dynamic_cast<game::StatsSystem*>(p_statsSystem)),
      m_tutorial(p_tutorial),
      m_progress(p_progress),
      m_definitionsSystem(p_definitionsSystem),
      m_friends(p_friends),
      m_platform(p_platform),
      m_localizationSystem(p_localizationSystem),
      m_particlesSystem(p_particlesSystem),
      m_adsSystem(p_adsSystem),
      m_prerequisitesSystem(p_prerequisitesSystem) {}

// Can be called before every popup: the flag lets only the first call load. The bitmap is unloaded
// after loadAtlas has been given it, so the order of the two calls matters.
void GuiRequirements::parsePopupsUI() {
    if (m_popupsParsed) return;
    m_popupsParsed = true;
    core::TextureManager::loadAtlas(POPUPS_ATLAS, core::GfxLoader::getGfx(POPUPS_BITMAP), embeddedFile(POPUPS_XML));
    core::GfxLoader::unloadGfx(POPUPS_BITMAP);
}

// Does nothing without a network system. Other absent parts still give a complete record: no sound
// system sends 0 for gfx and music, no progress sends an empty language, push 0 and no boosts.
void GuiRequirements::saveSettings() {
    if (m_networkSystem == nullptr) return;
    const bool effects = m_soundSystem != nullptr && m_soundSystem->gfx();
    const bool music = m_soundSystem != nullptr && m_soundSystem->active();
    std::string lang;
    bool push = false;
    std::string boosts;
    if (m_progress != nullptr) {
        const base::json::Json& settings = m_progress->settings();
        lang = base::json::text(settings, "lang");
        push = base::json::flag(settings, "push_notifications_on");
        boosts = m_progress->getSelectedBoosts();
    }
    nlohmann::ordered_json data;
    data["gfx"] = effects ? 1 : 0;
    data["music"] = music ? 1 : 0;
    data["lang"] = lang;
    data["push_notifications_on"] = push ? 1 : 0;
    data["selected_boosts"] = boosts;
    m_networkSystem->addAction(ACTION_SAVE_SETTINGS, data);
}

// The sound system is switched first, since both the stored settings and saveSettings read the new
// state back from it. The settings are copied, changed and set again as a whole, which keeps their
// other entries.
void GuiRequirements::toggleEffects() {
    if (m_soundSystem == nullptr) return;
    m_soundSystem->toggleGfx();
    if (m_progress != nullptr) {
        base::json::Json settings = m_progress->settings();
        settings["gfx"] = m_soundSystem->gfx() ? 1 : 0;
        m_progress->setSettings(settings);
    }
    saveSettings();
}

// With the pointers cleared, a late saveSettings or toggleEffects returns at its first check.
void GuiRequirements::_destroy() {
    m_renderSystem = nullptr;
    m_screen = nullptr;
    m_soundSystem = nullptr;
    m_networkSystem = nullptr;
    m_statsSystem = nullptr;
    m_tutorial = nullptr;
    m_progress = nullptr;
    m_definitionsSystem = nullptr;
    m_friends = nullptr;
    m_platform = nullptr;
    m_localizationSystem = nullptr;
    m_particlesSystem = nullptr;
    m_adsSystem = nullptr;
    m_prerequisitesSystem = nullptr;
    m_fireWork = nullptr;
    m_flyingResources = nullptr;
    m_packageStore = nullptr;
    base::Object::_destroy();
}

}  // namespace gui
