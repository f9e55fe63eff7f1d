// One line of the conversion summary: what was converted, greyed with its
// amount on it, an arrow, and the gems it became.
#pragma once

#include <string>

#include "core/gui/components/NormalSprite.h"
#include "core/gui/components/ShadowLabel.h"
#include "gui/QMGuiElement.h"

namespace gui {

class RewardRow : public QMGuiElement {
public:
    static constexpr const char* ARROW = "icon_arrow.png";
    static constexpr const char* GEMS = "Gr_Ui_Icon_Gems_Large.png";
    static constexpr double GEMS_SCALE = 0.55;
    static constexpr double FONT_SIZE = 0.9;
    static constexpr double ICON_X = -70;
    static constexpr double ARROW_X = -18;
    static constexpr double GEMS_X = 28;
    static constexpr double AMOUNT_X = 56;

    explicit RewardRow(core::iGuiModules* p_modules) : QMGuiElement(p_modules) {}

    // A row for a converted resource; other types show nothing.
    void show(const std::string& p_type, const std::string& p_icon, int p_amount, int p_convertedAmount);

    core::ShadowLabel* converted() const { return m_converted; }
    core::ShadowLabel* gems() const { return m_gems; }

private:
    core::NormalSprite* m_icon = nullptr;
    core::NormalSprite* m_arrow = nullptr;
    core::NormalSprite* m_gemsIcon = nullptr;
    core::ShadowLabel* m_converted = nullptr;
    core::ShadowLabel* m_gems = nullptr;
};

}  // namespace gui
