// The bag of shared systems that the application hands to the game and GUI
// systems when it wires them: each is made once by the application (or the
// entry point) and outlives every user that receives the bag.
#pragma once

#include <map>
#include <string>

namespace runtime {
class iDevice;
class iDisplayList;
}  // namespace runtime

namespace core {

class iDefinitionsSystem;
class Friends;
class Platform;
class iRenderSystem;
class iScreen;
class Renderer;
class iStatsSystem;
class NetworkSystem;
class iAdsSystem;
class LocalizationSystem;
class SoundsSystem;
class GParticlesComponent;

struct AppServices {
    runtime::iDevice* device = nullptr;
    // What the entry point read from the command line or the hosting page.
    const std::map<std::string, std::string>* parameters = nullptr;
    Renderer* renderer = nullptr;
    iScreen* screen = nullptr;
    iRenderSystem* renderSystem = nullptr;
    iDefinitionsSystem* definitions = nullptr;
    iStatsSystem* stats = nullptr;
    NetworkSystem* network = nullptr;
    iAdsSystem* ads = nullptr;
    LocalizationSystem* localization = nullptr;
    SoundsSystem* sounds = nullptr;
    Friends* friends = nullptr;
    Platform* platform = nullptr;
    // The shared particle host of the effects layer (plasma, fireworks).
    GParticlesComponent* particles = nullptr;
    // The plain overlay (console, error screen, developer panels).
    runtime::iDisplayList* displayList = nullptr;
};

}  // namespace core
