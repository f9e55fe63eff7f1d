// The band across the middle of the level screen that lists the level's goals
// under "Goals", one row per goal with its icon, its text and its count. The
// rows slide in from the left one after another. The level screen shows it,
// pauses the level meanwhile and takes it away; the table decides nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Signal.h"

#include "core/gui/components/ShadowLabel.h"
#include "core/render/iSprite.h"
#include "gui/BlueBox.h"
#include "gui/GoalsTableRow.h"
#include "gui/QMGuiElement.h"

namespace game {
class LevelConditionDefinition;
}

namespace gui {

class GoalsTable : public QMGuiElement {
public:
    using Goals = std::vector<std::shared_ptr<game::LevelConditionDefinition>>;

    static constexpr const char* BAND = "bg_level_goals.png";
    static constexpr const char* ENEMY_ICON = "Gr_Ui_Icon_Ingame_Enemy.png";
    static constexpr double BAND_TEXTURE_WIDTH = 105;
    static constexpr double BAND_TEXTURE_HEIGHT = 434;
    // The band takes this share of the screen's height.
    static constexpr double BAND_SHARE = 1 / 2.5;
    static constexpr double BOX_SHARE = 0.7;
    static constexpr double BOX_OFFSET_Y = 10;
    static constexpr double TITLE_FONT_SIZE = 1.5;
    static constexpr double TITLE_RISE = 20;
    static constexpr double ROW_LEFT = 50;
    static constexpr double ROW_TOP = 42;
    static constexpr double ROW_STEP = 36;
    static constexpr double ROW_DELAY_SECONDS = 0.2;
    static constexpr double ROW_SLIDE_SECONDS = 0.25;
    static constexpr double ICON_FACTOR = 0.5;
    static constexpr double FADE_WAIT_SECONDS = 2;
    static constexpr double FADE_SECONDS = 0.5;

    // The picture a goal shows and its scale factor; no file for none.
    struct Icon {
        std::string file;
        double factor = 0;
    };
    static Icon iconFor(const game::LevelConditionDefinition& p_goal);
    // The goal's text followed by its count.
    static std::string textFor(const game::LevelConditionDefinition& p_goal);

    GoalsTable(core::iGuiModules* p_modules, Goals p_goals);

    // Waits, then fades the table out and hides it, on the table's own tweens:
    // destroying the table ends the fade with it.
    void startFade(double p_waitSeconds = FADE_WAIT_SECONDS, double p_fadeSeconds = FADE_SECONDS);

    const std::vector<GoalsTableRow*>& rows() const { return m_rows; }
    core::ShadowLabel* title() const { return m_labelGoals; }
    core::iSprite* band() const { return m_graphicsBackgrounds.get(); }
    BlueBox* box() const { return m_background; }
    core::iDisplayObject* content() const { return m_content.get(); }
    // Where each row comes to rest, in the content's units.
    double rowRestX() const;
    double rowRestY(int p_index) const;

    // The fade has ended and the table is hidden.
    base::Signal<> signalOnFaded;

protected:
    void _init() override;
    void _destroy() override;

private:
    void onRenderUpdate(int p_milliseconds);
    void slideRow(int p_index);
    void onFaded();

    Goals m_goals;
    base::Owned<core::iSprite> m_graphicsBackgrounds;
    BlueBox* m_background = nullptr;
    base::Owned<core::iDisplayObject> m_content;
    core::ShadowLabel* m_labelGoals = nullptr;
    std::vector<GoalsTableRow*> m_rows;
    double m_tableWidth = 0;
    double m_tableHeight = 0;
};

}  // namespace gui
