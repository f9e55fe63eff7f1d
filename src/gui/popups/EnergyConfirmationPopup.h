// Asks before an energy offer is paid in gold: the energy icon beside the
// offer's text, under the price in the title.
#pragma once

#include <string>

#include "core/gui/components/EnergyIcon.h"
#include "core/gui/components/Label.h"
#include "gui/popups/ConfirmationPopup.h"

namespace gui {

class EnergyConfirmationPopup : public ConfirmationPopup {
public:
    static constexpr double ICON_LEFT = 20;
    static constexpr double TEXT_GAP = 10;
    // Room the text leaves beside the icon.
    static constexpr int TEXT_MARGIN = 50;
    static constexpr double TEXT_FONT_SIZE = 1;
    static constexpr const char* PLACEHOLDER = "???";

    explicit EnergyConfirmationPopup(core::iGuiModules* p_modules)
        : ConfirmationPopup(p_modules, "EnergyConfirmationPopup") {}

    // Wraps the text beside the icon, centred on the panel's middle line.
    void setText(const std::string& p_text);

    core::EnergyIcon* icon() const { return m_icon; }
    core::Label* text() const { return m_text.get(); }

protected:
    void _init() override;
    void _destroy() override;

private:
    core::EnergyIcon* m_icon = nullptr;
    base::Owned<core::Label> m_text;
};

}  // namespace gui
