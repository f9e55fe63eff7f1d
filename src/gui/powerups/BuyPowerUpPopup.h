// The power-up purchase popup on an interface tree read from layout XML. The
// level screen keeps one with its other popups; power-ups are bought in the
// packs popup, so it is not opened in play.
#pragma once

#include <string>
#include <vector>

#include "core/gui/GuiPrototype.h"
#include "gui/ostrel/AbstractScreen.h"
#include "gui/powerups/BuyPowerUpWrapper.h"

namespace gui {

class BuyPowerUpPopup : public AbstractScreen {
public:
    explicit BuyPowerUpPopup(core::iGuiModules* p_modules);

    void init() override;
    // Builds the tree on the first showing and puts it under the interface root.
    void show(core::iDisplayObject* p_parent) override;

    // The release handler a layout element names: reports the element.
    void bnt01MouseUp_handler(const std::string& p_elementName);

    core::GuiElement* prototype() const { return m_prototype.live(); }
    BuyPowerUpWrapper* wrapper() const { return m_assetWrapper.get(); }
    const std::string& lastReleased() const { return m_lastReleased; }

protected:
    void _destroy() override;

private:
    // One element's release, routed to the handler its layout names.
    class Handler : public base::Object {
    public:
        Handler(BuyPowerUpPopup& p_controller, core::GuiElement& p_element)
            : m_controller(&p_controller), m_element(&p_element) {}
        void onUp(double, double);

    private:
        base::Ref<BuyPowerUpPopup> m_controller;
        base::Ref<core::GuiElement> m_element;
    };

    // Walks the layout beside the tree it built and connects the handlers.
    void connectHandlers(const core::GuiPrototype& p_layout, core::GuiElement& p_element);

    base::Ref<core::GuiElement> m_prototype;
    base::Owned<BuyPowerUpWrapper> m_assetWrapper;
    std::vector<base::Owned<Handler>> m_handlers;
    std::string m_lastReleased;
};

}  // namespace gui
