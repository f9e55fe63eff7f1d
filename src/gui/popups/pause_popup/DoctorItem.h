// One doctor in the pause popup: the portrait, the name bar with the doctor's
// damage, and a speech bubble that gives the level's hint or says how many
// tiles the doctor's boost still needs.
#pragma once

#include <memory>

#include "core/gui/components/ShadowLabel.h"
#include "core/render/iSprite.h"
#include "game/definitions/hero/DoctorDefinition.h"
#include "gui/QMGuiElement.h"

namespace game {
class ProgressDoctors;
}

namespace gui {

class DoctorItem : public QMGuiElement {
public:
    static constexpr int BUBBLE_WIDTH = 120;
    static constexpr int BUBBLE_OFFSET_X = 60;
    static constexpr int BUBBLE_OFFSET_Y = -100;
    static constexpr double BUBBLE_SCALE = 0.5;
    static constexpr double BUBBLE_FONT_SIZE = 0.75;
    static constexpr double NAME_BAR_Y = -30;
    // The bar keeps inside the panel's frame.
    static constexpr double NAME_BAR_INSET = 40;
    static constexpr double NAME_FONT_SIZE = 1;
    static constexpr double POWER_WIDTH = 2.5;   // times the art scale
    static constexpr double POWER_HEIGHT = 2.2;  // times the art scale
    static constexpr double POWER_CAPTION_FONT_SIZE = 0.6;
    static constexpr double POWER_FONT_SIZE = 1;
    static constexpr const char* BUBBLE = "Gr_Ui_Bubble_Tutorial.png";
    static constexpr const char* NAME_BAR = "bg_dark_cube.png";
    static constexpr const char* POWER_BOX = "bg_red_cube.png";
    static constexpr const char* FIRST_HINT = "main194";
    static constexpr const char* POWER_CAPTION = "main240";
    static constexpr const char* MISSING_SENTENCE = "main195";

    DoctorItem(std::shared_ptr<game::DoctorDefinition> p_definition, core::iGuiModules* p_modules, int p_popupWidth);

    // The hint of the level and the doctor's damage; the count is kept for show.
    void showInit(int p_missingUnitCount, int p_levelId, game::ProgressDoctors& p_doctors);
    // The missing-tiles sentence, and the panel shows.
    void show();
    void hide(bool p_withFade = false) override;
    void localize() override;

    // The hint bubble's key for a level: its own for the first three levels.
    static const char* hintKey(int p_levelId);
    // The doctor's phrase: singular for 0 or 1 missing tiles, plural above.
    static std::string missingKey(int p_doctorId, int p_count);

    const game::DoctorDefinition& definition() const { return *m_definition; }
    core::ShadowLabel* bubbleText() const { return m_bubbleText; }
    core::ShadowLabel* nameText() const { return m_nameText; }

protected:
    void _destroy() override;

private:
    void setBubble(const std::string& p_text);

    std::shared_ptr<game::DoctorDefinition> m_definition;
    int m_popupWidth;
    int m_missingUnitCount = 0;
    base::Owned<core::iSprite> m_bg;
    base::Owned<core::iSprite> m_bubbleBg;
    base::Owned<core::iSprite> m_nameBg;
    base::Owned<core::iDisplayObject> m_powerContainer;
    base::Owned<core::iSprite> m_powerBg;
    core::ShadowLabel* m_bubbleText = nullptr;
    core::ShadowLabel* m_nameText = nullptr;
    core::ShadowLabel* m_powerText = nullptr;
    core::ShadowLabel* m_powerValue = nullptr;
};

}  // namespace gui
