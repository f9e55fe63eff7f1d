// What the fault tests share: a player's save written before the game starts,
// and what it means to be at the map, where every road of the game begins.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/Object.h"
#include "core/PlainOverlays.h"
#include "core/render/ostrel/NodeHandle.h"
#include "game/GameSystem.h"
#include "gui/GUISystem.h"
#include "gui/develop/DevelopScreen.h"
#include "gui/popups/Popup.h"
#include "gui/popups/pause_popup/PausePopup.h"
#include "gui/screens/DailyScreen.h"
#include "gui/screens/GameScreen.h"
#include "gui/screens/ResultScreen.h"
#include "gui/screens/iMenuScreen.h"
#include "gui/tutorial/Tutorial.h"
#include "ostrel/Node.h"
#include "support/GameDriver.h"

namespace flows {

// A store value as the game writes it: a 16-bit big-endian length, then the text.
inline std::string storeItem(const std::string& p_text) {
    std::string bytes;
    bytes.push_back(static_cast<char>((p_text.size() >> 8) & 0xFF));
    bytes.push_back(static_cast<char>(p_text.size() & 0xFF));
    return bytes + p_text;
}

// A returning player who has won every level up to p_completed.
inline void savedAt(support::VirtualDevice& p_device, int p_completed) {
    p_device.memoryFiles().write("session/store_initialized", "2");
    p_device.memoryFiles().write("session/was_intro", "1");
    support::MemorySecureStore& store = p_device.memoryStore();
    store.setItem("version", storeItem("6"));
    store.setItem("last_level", storeItem(std::to_string(p_completed)));
    store.setItem("energy_1", storeItem("5"));
    store.commit();
}

// A player past the first tutorials, so the map's menus and shops are open.
constexpr int VETERAN_LEVEL = 24;
inline void veteranSave(support::VirtualDevice& p_device) { savedAt(p_device, VETERAN_LEVEL); }

inline gui::GUISystem* guiOf(support::GameDriver& p_driver) {
    core::Application* application = p_driver.application();
    return application != nullptr ? dynamic_cast<gui::GUISystem*>(application->guiSystem()) : nullptr;
}

// The developer overlay of the running game, drawn over the scene; none
// before the game system has built it.
inline gui::DevelopScreen* developOverlay() {
    for (core::iPlainOverlay* overlay : core::PlainOverlays::all()) {
        if (auto* screen = dynamic_cast<gui::DevelopScreen*>(overlay)) return screen;
    }
    return nullptr;
}

inline gui::Tutorial* guideOf(support::GameDriver& p_driver) {
    core::Application* application = p_driver.application();
    auto* game = application != nullptr ? dynamic_cast<game::GameSystem*>(application->gameSystem()) : nullptr;
    return game != nullptr ? dynamic_cast<gui::Tutorial*>(game->tutorial()) : nullptr;
}

// The control a guide's step has lifted above its dark layer, where the
// player can see and tap it; none when no step points.
inline const ostrel::Node* liftedControl(support::GameDriver& p_driver) {
    gui::Tutorial* tutorial = guideOf(p_driver);
    core::iDisplayObject* layer = tutorial != nullptr ? tutorial->blackContainer() : nullptr;
    const ostrel::Node* node = layer != nullptr ? core::nodeOf(layer) : nullptr;
    if (node == nullptr || tutorial->step() == 0) return nullptr;
    const ostrel::Node* dark = tutorial->darkLayer() != nullptr ? core::nodeOf(tutorial->darkLayer()) : nullptr;
    const ostrel::Node* band = tutorial->band() != nullptr ? core::nodeOf(tutorial->band()) : nullptr;
    for (auto it = node->children().rbegin(); it != node->children().rend(); ++it) {
        const ostrel::Node* child = it->get();
        if (child != dark && child != band && child->shownInTree() && p_driver.placeOnStage(*child)) return child;
    }
    return nullptr;
}

// An open screen is locked while the guide leads through it.
inline bool heldByGuide(support::GameDriver& p_driver) {
    gui::GUISystem* gui = guiOf(p_driver);
    gui::Tutorial* tutorial = guideOf(p_driver);
    if (gui == nullptr || tutorial == nullptr || tutorial->step() == 0) return false;
    for (const auto& element : gui->elements()) {
        if (element->active() && element->locked()) return true;
    }
    return false;
}

// A screen or popup is open that the back key or its close button ends.
inline bool closableOpen(support::GameDriver& p_driver) {
    gui::GUISystem* gui = guiOf(p_driver);
    if (gui == nullptr) return false;
    for (const auto& element : gui->elements()) {
        // In a level the back key pauses; what is over the board may need the tap.
        if (element.get() == gui->menuScreen() || element.get() == gui->gameScreen()) continue;
        if (element->canBeClosed()) return true;
    }
    return false;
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

// A tap on the part of a display object that the window shows: a screen laid
// out for a taller window runs past the bottom edge after a resize, and the
// player taps what is left in view. False while it is not shown.
inline bool tapInView(support::GameDriver& p_driver, const core::iDisplayObject& p_object) {
    const auto place = p_driver.placeOnStage(p_object);
    if (!place) return false;
    const auto& stage = p_driver.device().virtualStage();
    const double x = std::clamp(place->first, 0.0, stage.width() - 1.0);
    const double y = std::clamp(place->second, 0.0, stage.height() - 1.0);
    p_driver.tap(x, y, support::GameDriver::Space::Device);
    return true;
}

// Walks the player's road home: the back key, the claim of the day's reward,
// the pick of a won box, the close button of every open popup and result
// screen, in a level the pause's give-up, and a tap in the middle for a
// dialog. True when the map came within the rounds allowed.
inline bool walkHome(support::GameDriver& p_driver, int p_rounds, double p_roundMs) {
    for (int round = 0; round < p_rounds; ++round) {
        if (atMap(p_driver)) return true;
        if (p_driver.main().errorScreen().shown()) return false;
        p_driver.key(static_cast<int>(gui::GUISystem::KEY_BACK_DEVICE));
        if (gui::GUISystem* gui = guiOf(p_driver)) {
            if (auto* game = dynamic_cast<gui::GameScreen*>(gui->gameScreen());
                game != nullptr && game->isPausePopupActive() && game->pausePopup() != nullptr) {
                game->pausePopup()->onBtnGiveUp();
            }
            std::vector<base::Ref<gui::GuiScreen>> open;
            for (const auto& element : gui->elements()) open.emplace_back(element.get());
            for (const auto& ref : open) {
                gui::GuiScreen* element = ref.live();
                if (element == nullptr) continue;
                // The day's reward has no close: a returning player claims it.
                if (auto* daily = dynamic_cast<gui::DailyScreen*>(element)) {
                    // Without graphics the box has no picture to tap: its click stands in.
                    if (!daily->claimed() && daily->plainBox() != nullptr &&
                        !p_driver.tapOn(*daily->plainBox()->container()))
                        daily->plainBox()->signalOnMouseClick.dispatch();
                    continue;
                }
                // A won box's screen has no close until a box is picked.
                if (auto* result = dynamic_cast<gui::ResultScreen*>(element);
                    result != nullptr && result->boxOffered() && result->opening() == 0) {
                    tapInView(p_driver, *result->boxPlace(1));
                    continue;
                }
                if (!element->canBeClosed()) continue;
                if (auto* popup = dynamic_cast<gui::Popup*>(element))
                    popup->onBtnClose();
                else if (auto* result = dynamic_cast<gui::ResultScreen*>(element))
                    result->onBtnClose();
            }
        }
        p_driver.advance(p_roundMs / 3);
        if (atMap(p_driver)) return true;
        // A guide that holds a screen points at the way on; elsewhere its
        // pointer leads away from home.
        if (const ostrel::Node* pointed = heldByGuide(p_driver) ? liftedControl(p_driver) : nullptr) {
            p_driver.tapOn(*pointed);
            p_driver.advance(p_roundMs / 3);
        }
        // A doctor's dialog or a tutorial page moves on with a tap. Over a
        // screen the next back key closes, the tap would only open something
        // new on it (a card set in the collection).
        if (!closableOpen(p_driver)) {
            const auto& stage = p_driver.device().virtualStage();
            p_driver.tap(stage.width() / 2.0, stage.height() / 2.0, support::GameDriver::Space::Device);
        }
        p_driver.advance(p_roundMs * 2 / 3);
    }
    return atMap(p_driver);
}

}  // namespace flows
