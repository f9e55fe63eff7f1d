// Makes the level screen's heads-up parts from the game's own widgets: the
// health bar, the combo banner, the board art, the boost slots, the power-up
// panel, the goals table and the engine-UI purchase popup.
#pragma once

#include "gui/screens/game_screen/iLevelHud.h"

namespace core {
class iGuiModules;
}

namespace gui {

class LevelHud : public iLevelHudFactory {
public:
    explicit LevelHud(core::iGuiModules* p_modules) : m_modules(p_modules) {}

    HudPart<iHealthBar> makeHealthBar(core::iDisplayObject* p_layer, double p_x, double p_y) override;
    HudPart<iComboBanner> makeComboBanner(core::iDisplayObject* p_layer, double p_x, double p_y) override;
    HudPart<iBoardArt> makeBoardArt(int p_diseaseId, core::iDisplayObject* p_layer, double p_scale, double p_x,
                                    double p_y) override;
    HudPart<iBoostSlotDisplay> makeBoostSlot(game::BoostSlot& p_slot, core::iDisplayObject* p_row, double p_x,
                                             double p_y) override;
    HudPart<iPowerUpsPanel> makePowerUpsPanel(game::EnemyGroupList& p_groups) override;
    HudPart<iGoalsTable> makeGoalsTable(
        const std::vector<std::shared_ptr<game::LevelConditionDefinition>>& p_goals) override;
    base::Owned<base::Object> makeEngineUiPopup() override;

private:
    core::iGuiModules* m_modules;
};

}  // namespace gui
