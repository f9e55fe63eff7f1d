// A screen whose content is an interface tree built from layout and skin XML:
// a root element of the device screen's size in the screen's content, drawn
// at half size, neither updated nor drawn until the screen has been shown.
#pragma once

#include "core/gui/GuiElement.h"
#include "gui/GuiScreen.h"

namespace gui {

class AbstractScreen : public GuiScreen {
public:
    static constexpr double CONTENT_SCALE = 0.5;

    explicit AbstractScreen(core::iGuiModules* p_modules, const std::string& p_name = DEFAULT_NAME);

    void init() override;
    void show(core::iDisplayObject* p_parent) override;

    // The root of the interface tree.
    core::GuiElement* ui() const { return m_ui.get(); }

protected:
    void _init() override;
    void _destroy() override;
    // An entrance may play here before it calls showEnd.
    virtual void showStart() { showEnd(); }
    void showEnd();

    base::Owned<core::GuiElement> m_ui;
};

}  // namespace gui
