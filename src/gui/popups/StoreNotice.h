// What a shop of packages paid with money says where this device's store sells
// nothing: its tiles then show no price, and one line tells the player why.
#pragma once

#include <string>

#include "base/Object.h"
#include "core/gui/components/Label.h"
#include "core/gui/components/ShadowLabel.h"

namespace core {
class iGuiModules;
}

namespace gui {

class GuiRequirements;

class StoreNotice {
public:
    // Said where a phone's store is out of reach.
    static constexpr const char* NO_STORE = "main443";
    // How much of the room the longest word may take once shrunk to fit.
    static constexpr double WORD_FIT = 0.96;

    // Whether the bag's store sells nothing on this device.
    static bool closed(const GuiRequirements* p_bag);
    // The desktop has no store at all, and says so in its own words; a phone's
    // store may only be out of reach for now.
    static std::string text(const char* p_desktopKey);
    // The line itself, centred on its place, smaller where it would not fit
    // p_room, or wrapped within it; its owner places it.
    static base::Owned<core::ShadowLabel> line(core::iGuiModules* p_modules, const std::string& p_text,
                                               double p_fontSize, double p_room, const core::TextColor& p_colour,
                                               bool p_wrap = false);
};

}  // namespace gui
