// The heads-up parts of the level screen that their own widgets draw: the
// enemy health bar, the combo banner, the board art, a doctor's boost slot,
// the power-up panel, the goals table and the engine-UI purchase popup, as
// the level screen drives them, and the maker of each. The level screen owns
// what the maker gives it; a part the maker cannot make is left out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "base/Tween.h"
#include "game/iEnemyFactory.h"

namespace core {
class iDisplayObject;
}
namespace game {
class BoostSlot;
class HealthBarData;
class LevelConditionDefinition;
}  // namespace game

namespace gui {

// Each part is owned through `owner`; `api` is the same object.
template <class T>
struct HudPart {
    base::Owned<base::Object> owner;
    T* api = nullptr;
    explicit operator bool() const { return api != nullptr && owner; }
};

class iHealthBar {
public:
    virtual ~iHealthBar() = default;
    virtual void setData(game::HealthBarData* p_data) = 0;
    virtual void setDamage(int p_damage) = 0;
    // The bar's texts.
    virtual void setVisible(bool p_visible) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void onTick(int p_milliseconds) = 0;
    virtual void shakeParams(double p_grade) = 0;
    virtual void startShake() = 0;
    virtual void stopShake() = 0;
};

class iComboBanner {
public:
    virtual ~iComboBanner() = default;
    virtual void setText(const std::string& p_text) = 0;
    // 0 while hidden.
    virtual double multiplier() const = 0;
    virtual void setMultiplier(double p_multiplier) = 0;
    // Hiding puts the multiplier to 0 and the scale to 1.
    virtual void setShown(bool p_visible) = 0;
    virtual void resetScale() = 0;
    virtual base::Ref<base::Tween> startTween(double p_multiplier, double p_scale) = 0;
    virtual void onUpdate(int p_milliseconds) = 0;
};

class iBoardArt {
public:
    virtual ~iBoardArt() = default;
    virtual void onUpdate(int p_milliseconds) = 0;
};

class iBoostSlotDisplay {
public:
    virtual ~iBoostSlotDisplay() = default;
    virtual bool enabled() const = 0;
    // The icon's scale factor of the shared pulse.
    virtual void setIconScale(double p_factor) = 0;
    virtual void disable() = 0;
    virtual void onUpdate(int p_milliseconds) = 0;
    // Each time the slot lights up.
    virtual base::Signal<>& signalOnEnabled() = 0;
};

class iPowerUpsPanel {
public:
    virtual ~iPowerUpsPanel() = default;
    virtual core::iDisplayObject* container() const = 0;
    virtual void refresh() = 0;
    virtual void selectPowerUp(int p_id) = 0;
    virtual void deSelectPowerUp(int p_id) = 0;
    virtual void showJump() = 0;
    virtual void onUpdate(int p_milliseconds) = 0;
    // (power-up id, the press is on the selected one)
    virtual base::Signal<int, bool>& signalOnMouseDown() = 0;
    virtual base::Signal<int>& signalOnMouseClick() = 0;
};

class iGoalsTable {
public:
    virtual ~iGoalsTable() = default;
    virtual core::iDisplayObject* container() const = 0;
    // Waits, then fades the table out on its own tweens.
    virtual void startFade(double p_waitSeconds, double p_fadeSeconds) = 0;
    virtual base::Signal<>& signalOnFaded() = 0;
};

class iLevelHudFactory {
public:
    virtual ~iLevelHudFactory() = default;
    virtual HudPart<iHealthBar> makeHealthBar(core::iDisplayObject* p_layer, double p_x, double p_y) = 0;
    virtual HudPart<iComboBanner> makeComboBanner(core::iDisplayObject* p_layer, double p_x, double p_y) = 0;
    // The board art of a disease, 1144 x 616 before its scale, in the layer.
    virtual HudPart<iBoardArt> makeBoardArt(int p_diseaseId, core::iDisplayObject* p_layer, double p_scale, double p_x,
                                            double p_y) = 0;
    virtual HudPart<iBoostSlotDisplay> makeBoostSlot(game::BoostSlot& p_slot, core::iDisplayObject* p_row, double p_x,
                                                     double p_y) = 0;
    virtual HudPart<iPowerUpsPanel> makePowerUpsPanel(game::EnemyGroupList& p_groups) = 0;
    virtual HudPart<iGoalsTable> makeGoalsTable(
        const std::vector<std::shared_ptr<game::LevelConditionDefinition>>& p_goals) = 0;
    // Kept by the screen until it is destroyed; never shown.
    virtual base::Owned<base::Object> makeEngineUiPopup() = 0;
};

}  // namespace gui
