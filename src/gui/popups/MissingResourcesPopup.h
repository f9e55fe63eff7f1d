// Offers to make up missing theory and experience with gems: the missing
// amounts with their icons and one button with the gem price. Too few gems
// lead to the gems shop. During the first training it cannot be closed and
// points the player at its button.
#pragma once

#include "core/gui/components/ShadowLabel.h"
#include "core/render/iSprite.h"
#include "gui/BlueBox.h"
#include "gui/popups/Popup.h"
#include "gui/tutorial/TutorialSteps.h"

namespace gui {

class MissingResourcesPopup : public Popup {
public:
    static constexpr const char* NAME = "missing_resources_popup";
    static constexpr const char* TITLE = "main128";
    static constexpr const char* PAY_TEXT = "main131";
    static constexpr const char* PAY_FACE = "btn_green_mid.png";
    static constexpr const char* THEORY_ICON = "Gr_Ui_Icon_Resource_Theory.png";
    static constexpr const char* EXPERIENCE_ICON = "Gr_Object_Resource_Experience_1.png";
    static constexpr const char* GEM_ICON = "Gr_Object_Resource_Gem_1.png";
    static constexpr double HEIGHT_FACTOR = 1.2;
    static constexpr int TITLE_MARGIN = 40;
    static constexpr double BOX_TOP = 104;
    static constexpr double BOX_HEIGHT = 90;
    static constexpr double ICON_GAP = 60;
    static constexpr double BUTTON_BOTTOM = 44;
    static constexpr double AMOUNT_FONT_SIZE = 1;
    static constexpr double CAPTION_FONT_SIZE = 1.1;
    // The first training: from this completed level, with doctor 1 at most at level 1.
    static constexpr int LOCK_LEVEL = 7;
    static constexpr int LOCK_DOCTOR = 1;
    static constexpr int LOCK_DOCTOR_LEVEL = 1;
    static constexpr int TUTORIAL_STEP = TutorialSteps::STEP_BTN_CARDS_PAY;
    static constexpr int TUTORIAL_ORDER = 3;

    explicit MissingResourcesPopup(core::iGuiModules* p_modules) : Popup(p_modules, NAME) {}

    void setResources(int p_theory, int p_experience, int p_gems);
    void show(core::iDisplayObject* p_parent) override;
    void localize() override;

    core::Button* payButton() const { return m_pay; }
    core::ShadowLabel* theoryLabel() const { return m_theory; }
    core::ShadowLabel* experienceLabel() const { return m_experience; }
    core::iSprite* theoryIcon() const { return m_theoryIcon.get(); }
    int price() const { return m_price_gems; }

    base::Signal<> signalOnPay;

protected:
    void _init() override;
    void _destroy() override;
    void showCompleted() override;

private:
    void onPay(core::Button*);
    bool firstTraining() const;

    int m_price_gems = 0;
    BlueBox* m_box = nullptr;
    base::Owned<core::iSprite> m_theoryIcon;
    base::Owned<core::iSprite> m_experienceIcon;
    base::Owned<core::iSprite> m_gemIcon;
    core::ShadowLabel* m_theory = nullptr;
    core::ShadowLabel* m_experience = nullptr;
    core::ShadowLabel* m_price = nullptr;
    core::Button* m_pay = nullptr;
};

}  // namespace gui
