// The layout binder's half of the element: building an element tree from a
// parsed layout node and the skins it names.
#include "base/Numbers.h"
#include "core/gui/GuiElement.h"
#include "core/gui/GuiFontSkin.h"
#include "core/gui/GuiParser.h"
#include "core/gui/GuiPrototype.h"
#include "core/gui/GuiSkin.h"
#include "core/gui/components/NormalSprite.h"
#include "core/gui/components/ShadowLabel.h"

namespace core {

namespace {
// "@id" names a skin or a texture.
std::string withoutAt(const std::string& p_text) { return p_text.rfind('@', 0) == 0 ? p_text.substr(1) : p_text; }
}  // namespace

// The order matters: properties supply the anchors, pivot, size and skin name that placement and
// skinning read, and children come last because a texture skin changes the size they receive.
// Names that setProperty refuses are passed over.
void GuiElement::bind(const GuiPrototype& p_prototype, const Skins& p_skins) {
    for (const auto& [name, value] : p_prototype.properties) {
        // Typed properties name nothing an element has.
        if (const auto* text = std::get_if<std::string>(&value)) setProperty(name, *text);
    }
    const auto [spanX, spanY] = placeByAnchors();

    // An id missing from p_skins leaves the element without label or sprite. A skin that is found
    // becomes a child named after its id, so getElement can find it too.
    if (!skin.empty()) {
        const std::string skinId = withoutAt(skin);
        const auto found = p_skins.find(skinId);
        if (found != p_skins.end() && found->second) {
            if (const auto* font = dynamic_cast<const GuiFontSkin*>(found->second.get())) {
                m_label = addLabel(skinId);
                m_label->setFontColor(font->red, font->green, font->blue);
                m_label->setFontSize(font->fontScale);
            } else {
                const GuiSkin& texture = *found->second;
                NormalSprite* sprite = addSprite(skinId, withoutAt(texture.texture));
                sprite->setScale(texture.scaleX, texture.scaleY);
                sprite->setPosition(0, 0);
                sprite->setAlpha(texture.alpha);
                // An axis with equal anchors has a span of 0, so it keeps the skin's own scale
                // instead of being stretched.
                if (anchorLeft != anchorRight) sprite->setWidth(base::truncate(spanX));
                if (anchorTop != anchorBottom) sprite->setHeight(spanY);
                m_skin = sprite;
            }
        }
    }

    for (const auto& childPrototype : p_prototype.group(GuiParser::ELEMENT_GROUP)) {
        // The child is laid out within this element's size. If that is undefined and there is no
        // texture skin, width() throws here, but only when there are children to build.
        auto child = base::makeOwned<GuiElement>(m_modules, width(), height());
        child->init();
        add(child->container());
        child->bind(*childPrototype, p_skins);
        addElement(std::move(child));
    }
}

}  // namespace core
