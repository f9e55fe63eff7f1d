/*
 * Parses the layout XML and binds it, together with the skins, into one element tree that this
 * object owns until dispose.
 */
#include "gui/powerups/BuyPowerUpWrapper.h"

#include <pugixml.hpp>

#include "core/Debug.h"
#include "core/gui/GuiParser.h"
#include "core/render/ostrel/TextureManager.h"
#include "gui/ostrel/SettingsLayout.h"

namespace gui {

BuyPowerUpWrapper::BuyPowerUpWrapper(core::iGuiModules* p_modules, double p_width, double p_height)
    : m_modules(p_modules), m_width(p_width), m_height(p_height) {}

void BuyPowerUpWrapper::initialize() {
    AbstractWrapper::initialize();
    // The skins must exist before bind, which receives them along with the layout.
    createSkins(settings_layout::SKINS);
    pugi::xml_document document;
    if (!document.load_string(settings_layout::LAYOUT)) {
        core::Debug::warning("[Gui] the power-up purchase layout is no XML");
        return;
    }
    m_layout = core::GuiParser::fromXml(document);
    // As with unreadable XML, prototypeInstance() stays null here, and the popup's show checks for
    // that.
    if (!m_layout) return;
    m_prototypeInstance = base::makeOwned<core::GuiElement>(m_modules, m_width, m_height);
    m_prototypeInstance->init();
    m_prototypeInstance->bind(*m_layout, m_skins);
}

void BuyPowerUpWrapper::dispose() {
    // The element goes first, ahead of the layout and texture page behind it.
    m_prototypeInstance = nullptr;
    m_layout.reset();
    core::TextureManager::release(WRAPPER_NAME);
    AbstractWrapper::dispose();
}

}  // namespace gui
