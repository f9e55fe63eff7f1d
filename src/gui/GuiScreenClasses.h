// How the GUI controller makes the screens it does not know by class. Any may
// be empty: the controller then goes on without that screen.
#pragma once

#include <functional>

#include "base/Object.h"

namespace core {
class iDisplayObject;
}

namespace game {
class iWheelSystem;
}

namespace gui {

class GuiRequirements;
class iFailRewardScreen;
class iGameScreen;
class iMenuScreen;
class iWheelPopup;
class SelectBoostsPopup;
class WinRewardScreen;

struct GuiScreenClasses {
    // The bag and the renderer's loading layer, for the map's loading overlay.
    std::function<base::Owned<iMenuScreen>(GuiRequirements&, core::iDisplayObject*)> menuScreen;
    // The middle layer and the renderer's gui layer.
    std::function<base::Owned<iGameScreen>(core::iDisplayObject*, core::iDisplayObject*, GuiRequirements&)> gameScreen;
    std::function<base::Owned<SelectBoostsPopup>(GuiRequirements&)> selectBoosts;
    std::function<base::Owned<WinRewardScreen>(GuiRequirements&)> winScreen;
    std::function<base::Owned<iFailRewardScreen>(GuiRequirements&)> failScreen;
    // The game system's wheel, which may be none.
    std::function<base::Owned<iWheelPopup>(GuiRequirements&, game::iWheelSystem*)> wheelPopup;
};

}  // namespace gui
