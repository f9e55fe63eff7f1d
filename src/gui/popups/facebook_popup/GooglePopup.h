// A small sign-in prompt for the other account service: only its title.
#pragma once

#include "gui/popups/Popup.h"

namespace gui {

class GooglePopup : public Popup {
public:
    static constexpr const char* NAME = "google_popup";
    static constexpr const char* TITLE = "main106";
    static constexpr double HEIGHT_RATIO = 1.2;

    explicit GooglePopup(core::iGuiModules* p_modules) : Popup(p_modules, NAME) {}

    void localize() override;

protected:
    void _init() override;
};

}  // namespace gui
