// The smallest set of services every interface element needs: something to make
// display objects with, the texts and their language-change signal, the screen
// metrics and the sounds. The GUI's service bag provides them; any of them may
// be missing (the bag drops them on shutdown), so elements check.
#pragma once

namespace core {

class CoreScreen;
class iRenderSystem;
class LocalizationSystem;
class SoundsSystem;

class iGuiModules {
public:
    virtual ~iGuiModules() = default;
    virtual iRenderSystem* renderSystem() const = 0;
    virtual LocalizationSystem* localizationSystem() const = 0;
    virtual CoreScreen* screen() const = 0;
    virtual SoundsSystem* soundSystem() const = 0;
};

}  // namespace core
