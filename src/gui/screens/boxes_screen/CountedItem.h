// An icon of a reward row with its count beside it. The rewards and the
// power-ups of a row differ only in their icon and where the count stands.
#pragma once

#include <string>

#include "core/gui/components/Label.h"
#include "gui/GuiRequirements.h"

namespace gui {

class CountedItem : public base::Object {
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
    // The item's container; none without a render system.
    explicit CountedItem(GuiRequirements* p_modules);
    // The count, drawn over the icon made before it, p_countX right of the origin.
    void addCount(core::iRenderSystem& p_render, double p_countX);
    void _destroy() override;

    base::Owned<core::iDisplayObject> m_container;

private:
    base::Owned<core::Label> m_label;
    double m_countX = 0;
};

}  // namespace gui
