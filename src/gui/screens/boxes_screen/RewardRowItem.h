// What every item of a reward row shares: a container with the item's picture
// and its count in a white label, which reads "000" until a count is set.
// The resource and power-up items differ only in the picture and where the
// count stands beside it.
#pragma once

#include <string>

#include "core/gui/components/Label.h"
#include "gui/GuiRequirements.h"

namespace gui {

class RewardRowItem : public base::Object {
public:
    static constexpr double COUNT_FONT_SIZE = 0.8;
    static constexpr const char* EMPTY_COUNT = "000";

    core::iDisplayObject* container() const { return m_container.get(); }
    void setPosition(double p_x, double p_y);
    void setText(const std::string& p_text);
    std::string text() const { return m_label ? m_label->text() : std::string(); }
    void setVisible(bool p_visible);
    bool visible() const;
    void addToContainer(core::iDisplayObject* p_container);
    core::Label* label() const { return m_label.get(); }

protected:
    // The container, ready for the picture; none without a renderer.
    explicit RewardRowItem(GuiRequirements* p_modules);
    // The count label, after the picture; placed at once.
    void addCount();
    // Left edge of the count, vertically centred on the origin.
    virtual double countX() const = 0;
    void _destroy() override;

    base::Owned<core::iDisplayObject> m_container;

private:
    core::iRenderSystem* m_render = nullptr;
    base::Owned<core::Label> m_label;
};

}  // namespace gui
