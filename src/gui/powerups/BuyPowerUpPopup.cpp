/*
 * Shows a popup whose element tree is built from a parsed layout, and routes mouse releases in
 * that tree to one handler. init must run before show, because it creates the wrapper that owns
 * the tree; the popup itself keeps only a checked reference to it. A release passes from the
 * element through a Handler binding to bnt01MouseUp_handler, which stores and logs the element's
 * name.
 */
#include "gui/powerups/BuyPowerUpPopup.h"

#include "core/Console.h"
#include "core/Debug.h"
#include "core/gui/GuiParser.h"
#include "core/gui/components/NormalSprite.h"
#include "core/gui/components/ShadowLabel.h"
#include "core/render/CoreScreen.h"
#include "gui/ostrel/SettingsLayout.h"

namespace gui {

namespace {
constexpr const char* RELEASE_HANDLER = "bnt01MouseUp_handler";
}  // namespace

BuyPowerUpPopup::BuyPowerUpPopup(core::iGuiModules* p_modules) : AbstractScreen(p_modules, "BuyPowerUpPopup") {}

void BuyPowerUpPopup::init() {
    AbstractScreen::init();
    const double width = m_ui ? m_ui->width() : 0;
    const double height = m_ui ? m_ui->height() : 0;
    m_assetWrapper = base::makeOwned<BuyPowerUpWrapper>(m_modules, width, height);
}

void BuyPowerUpPopup::show(core::iDisplayObject* p_parent) {
    // A live tree comes from an earlier showing, so it is neither rebuilt nor connected twice. If
    // the layout gave no tree, the reference stays empty and the next showing tries again.
    if (m_assetWrapper && m_prototype.live() == nullptr) {
        m_assetWrapper->initialize();
        if (core::GuiElement* tree = m_assetWrapper->prototypeInstance()) {
            m_prototype = tree;
            if (m_assetWrapper->layout()) connectHandlers(*m_assetWrapper->layout(), *tree);
            if (m_ui) m_ui->add(tree->container());
        }
    }
    AbstractScreen::show(p_parent);
}

void BuyPowerUpPopup::connectHandlers(const core::GuiPrototype& p_layout, core::GuiElement& p_element) {
    if (std::optional<std::string> handler = p_layout.text(settings_layout::MOUSE_UP)) {
        if (*handler == RELEASE_HANDLER) {
            auto binding = base::makeOwned<Handler>(*this, p_element);
            p_element.sOnMouseUp.add(binding.get(), &Handler::onUp);
            p_element.mouseEnabled(true);
            // The signal was given a plain pointer, so this list has to keep the binding alive for
            // as long as the popup may receive releases.
            m_handlers.push_back(std::move(binding));
        } else {
            core::Debug::warning("[Gui] no handler ", *handler, " for ", p_element.name());
        }
    }
    // The binder puts an element's skin picture or text before its children.
    std::vector<core::GuiElement*> children;
    for (const auto& child : p_element.elements()) {
        if (!child) continue;
        const core::GuiElement* skin = p_element.textureSkin();
        const core::GuiElement* text = p_element.label();
        // Skin and label have no layout entry, so they are left out before pairing by index. With
        // elements skin, A, B the list becomes A, B, and A meets layouts[0].
        if (child.get() == skin || child.get() == text) continue;
        children.push_back(child.get());
    }
    const auto& layouts = p_layout.group(core::GuiParser::ELEMENT_GROUP);
    for (std::size_t i = 0; i < layouts.size() && i < children.size(); ++i) {
        if (layouts[i]) connectHandlers(*layouts[i], *children[i]);
    }
}

void BuyPowerUpPopup::Handler::onUp(double, double) {
    // Both ends are looked up at the moment of release, so nothing is reported once either one is
    // gone.
    BuyPowerUpPopup* controller = m_controller.live();
    core::GuiElement* element = m_element.live();
    if (controller != nullptr && element != nullptr) controller->bnt01MouseUp_handler(element->name());
}

void BuyPowerUpPopup::bnt01MouseUp_handler(const std::string& p_elementName) {
    m_lastReleased = p_elementName;
    core::Console::text(p_elementName);
}

void BuyPowerUpPopup::_destroy() {
    m_handlers.clear();
    if (m_assetWrapper) m_assetWrapper->dispose();
    m_assetWrapper = nullptr;
    AbstractScreen::_destroy();
}

}  // namespace gui
