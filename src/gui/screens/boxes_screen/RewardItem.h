// One reward of a reward row: a resource's icon with its count beside it, as
// the opened kit's panel and the set reward list them.
#pragma once

#include <string>

#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/GuiRequirements.h"

namespace gui {

class RewardItem : public base::Object {
public:
    static constexpr double ICON_SCALE = 0.75;
    static constexpr double COUNT_FONT_SIZE = 0.8;
    static constexpr int COUNT_GAP = 4;
    static constexpr const char* EMPTY_COUNT = "000";

    RewardItem(GuiRequirements* p_modules, const std::string& p_texture);

    core::iDisplayObject* container() const { return m_container.get(); }
    void setPosition(double p_x, double p_y);
    void setText(const std::string& p_text);
    std::string text() const { return m_label ? m_label->text() : std::string(); }
    void setVisible(bool p_visible);
    bool visible() const;
    void addToContainer(core::iDisplayObject* p_container);
    core::iSprite* icon() const { return m_icon.get(); }
    core::Label* label() const { return m_label.get(); }

protected:
    void _destroy() override;

private:
    base::Owned<core::iDisplayObject> m_container;
    base::Owned<core::iSprite> m_icon;
    base::Owned<core::Label> m_label;
};

}  // namespace gui
