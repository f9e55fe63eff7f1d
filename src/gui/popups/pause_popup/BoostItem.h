// One doctor's boost in the pause popup's row: the picture of the boost the
// doctor brought into the level, as a button that shows the doctor's panel,
// with the boost's grade on a badge below it.
#pragma once

#include <memory>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "game/definitions/hero/DoctorDefinition.h"

namespace core {
class iGuiModules;
}
namespace game {
class ProgressBoosts;
}

namespace gui {

class BoostItem : public base::Object {
public:
    static constexpr double BADGE_DROP = 22;
    static constexpr double MAX_WIDTH = 42;
    static constexpr double GRADE_FONT_SIZE = 0.7;
    static constexpr const char* BADGE = "bg_red_cube.png";

    BoostItem(std::shared_ptr<game::DoctorDefinition> p_definition, int p_doctorNum, core::iGuiModules* p_modules);

    // Shows the doctor's boost p_index (from 0) with its grade, or hides the
    // item while that boost is still locked by level.
    void showInit(int p_index, game::ProgressBoosts& p_boosts, int p_completedLevel);

    core::iDisplayObject* container() const { return m_container.get(); }
    std::shared_ptr<game::BoostDefinition> boostDefinition() const;
    core::Button* button() const { return m_boostBtn.get(); }
    void localize() {}

    base::Signal<int> onBoostClick;

protected:
    void _destroy() override;

private:
    void onClick(core::Button*) { onBoostClick.dispatch(m_doctorNum); }
    std::shared_ptr<game::DoctorBoostDefinition> heroBoostDefinition() const;

    std::shared_ptr<game::DoctorDefinition> m_definition;
    int m_doctorNum;
    int m_selectedOrder = 0;
    core::iGuiModules* m_modules;
    base::Owned<core::iDisplayObject> m_container;
    base::Owned<core::Button> m_boostBtn;
    base::Owned<core::iSprite> m_upgradeBg;
    base::Owned<core::Label> m_upgradeText;
};

}  // namespace gui
