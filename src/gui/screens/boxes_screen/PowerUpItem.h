// One power-up of a reward row: the power-up's animated icon with its count
// beside it.
#pragma once

#include <string>

#include "core/gui/components/Label.h"
#include "gui/GuiRequirements.h"

namespace gui {

class PowerUpPuppet;

class PowerUpItem : public base::Object {
public:
    static constexpr int ICON_X = 25;
    static constexpr int COUNT_X = 25;  // right of the icon's centre
    static constexpr double COUNT_FONT_SIZE = 0.8;
    static constexpr const char* EMPTY_COUNT = "000";

    // No icon for a power-up that is not defined or of a kind without a clip.
    PowerUpItem(GuiRequirements* p_modules, int p_powerUpId);

    core::iDisplayObject* container() const { return m_container.get(); }
    void setPosition(double p_x, double p_y);
    void setText(const std::string& p_text);
    std::string text() const { return m_label ? m_label->text() : std::string(); }
    void setVisible(bool p_visible);
    bool visible() const;
    void addToContainer(core::iDisplayObject* p_container);
    PowerUpPuppet* icon() const { return m_icon; }
    core::Label* label() const { return m_label.get(); }

protected:
    void _destroy() override;

private:
    base::Owned<core::iDisplayObject> m_container;
    base::Owned<base::Object> m_iconOwner;
    PowerUpPuppet* m_icon = nullptr;
    base::Owned<core::Label> m_label;
};

}  // namespace gui
