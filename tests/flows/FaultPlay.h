// What the fault tests share: a player's save written before the game starts,
// and what it means to be at the map, where every road of the game begins.
#pragma once

#include <string>

#include "gui/GUISystem.h"
#include "gui/screens/iMenuScreen.h"
#include "support/GameDriver.h"

namespace flows {

// A store value as the game writes it: a 16-bit big-endian length, then the text.
inline std::string storeItem(const std::string& p_text) {
    std::string bytes;
    bytes.push_back(static_cast<char>((p_text.size() >> 8) & 0xFF));
    bytes.push_back(static_cast<char>(p_text.size() & 0xFF));
    return bytes + p_text;
}

// A player past the first tutorials, so the map's menus and shops are open.
constexpr int VETERAN_LEVEL = 24;
inline void veteranSave(support::VirtualDevice& p_device) {
    p_device.memoryFiles().write("session/store_initialized", "2");
    p_device.memoryFiles().write("session/was_intro", "1");
    support::MemorySecureStore& store = p_device.memoryStore();
    store.setItem("version", storeItem("6"));
    store.setItem("last_level", storeItem(std::to_string(VETERAN_LEVEL)));
    store.setItem("energy_1", storeItem("5"));
    store.commit();
}

inline gui::GUISystem* guiOf(support::GameDriver& p_driver) {
    core::Application* application = p_driver.application();
    return application != nullptr ? dynamic_cast<gui::GUISystem*>(application->guiSystem()) : nullptr;
}

// The map, with nothing over it, no level running and nothing loading.
inline bool atMap(support::GameDriver& p_driver) {
    gui::GUISystem* gui = guiOf(p_driver);
    if (gui == nullptr || gui->menuScreen() == nullptr || !gui->menuScreen()->active()) return false;
    if (gui->lockedForLoad() || gui->menuScreenLoading()) return false;
    if (gui->gameScreen() != nullptr || gui->level() != nullptr) return false;
    for (const auto& element : gui->elements()) {
        if (element.get() != gui->menuScreen() && element->active()) return false;
    }
    return true;
}

}  // namespace flows
