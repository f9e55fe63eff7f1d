/*
 * Builds a full-screen root element for the interface tree and keeps the content inactive until
 * showEnd runs. show passes through showStart, so a subclass that overrides it has to call showEnd
 * itself, or the content stays inactive.
 */
#include "gui/ostrel/AbstractScreen.h"

#include "core/render/CoreScreen.h"

namespace gui {

AbstractScreen::AbstractScreen(core::iGuiModules* p_modules, const std::string& p_name)
    : GuiScreen(p_modules, p_name) {}

void AbstractScreen::_init() {
    GuiScreen::_init();
    if (m_contentContainer) m_contentContainer->setActive(false);
}

void AbstractScreen::init() {
    GuiScreen::init();
    core::CoreScreen* screen = m_modules != nullptr ? m_modules->screen() : nullptr;
    // Without a screen or render system no root is built, and ui() stays null.
    if (screen == nullptr || m_modules->renderSystem() == nullptr) return;
    // The tree is laid out in device pixels of the whole screen.
    const double width = screen->width() * screen->appScale() / screen->guiScale();
    const double height = screen->height() * screen->appScale() / screen->guiScale();
    // A width of 640 at an app scale of 2 and GUI scale of 1 gives a root 1280 wide, drawn 640
    // wide at CONTENT_SCALE.
    m_ui = base::makeOwned<core::GuiElement>(m_modules, width, height);
    m_ui->init();
    m_ui->setName("ui");
    m_ui->setPosition(0, 0);
    if (m_contentContainer) {
        m_contentContainer->add(m_ui->container());
        m_contentContainer->setScaleX(CONTENT_SCALE);
        m_contentContainer->setScaleY(CONTENT_SCALE);
    }
    setScale(1, 1);
}

void AbstractScreen::show(core::iDisplayObject* p_parent) {
    GuiScreen::show(p_parent);
    showStart();
}

void AbstractScreen::showEnd() {
    if (m_contentContainer) m_contentContainer->setActive(true);
}

void AbstractScreen::_destroy() {
    m_ui = nullptr;
    GuiScreen::_destroy();
}

}  // namespace gui
