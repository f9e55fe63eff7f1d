// The gems shop: gem packages bought with gold, one slim tile each, under a
// doctor who explains what gems are for. A package the player cannot pay for
// sends the player to the gold shop instead.
#pragma once

#include "gui/components/DoctorBubble.h"
#include "gui/popups/ShopPopup.h"

namespace gui {

class BuyGemsPopup : public ShopPopup {
public:
    static constexpr const char* NAME = "gems_popup";
    static constexpr int DOCTOR = 4;
    static constexpr const char* DOCTOR_TEXT = "main407";
    static constexpr double ROW_STEP = 60;
    static constexpr double BUBBLE_TOP = 172;
    static constexpr double LIST_TOP = 190;

    explicit BuyGemsPopup(core::iGuiModules* p_modules) : ShopPopup(p_modules, NAME) {}

    void localize() override;
    DoctorBubble* doctor() const { return m_doctor; }

protected:
    void _init() override;

private:
    void onBuyTap(core::Button* p_button);

    DoctorBubble* m_doctor = nullptr;
};

}  // namespace gui
