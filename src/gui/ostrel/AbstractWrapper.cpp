/*
 * Parses skins XML into the map that layout elements look up by id.
 */
#include "gui/ostrel/AbstractWrapper.h"

#include <pugixml.hpp>

#include "core/Debug.h"
#include "core/gui/GuiPrototypeFactory.h"

namespace gui {

void AbstractWrapper::createSkins(std::string_view p_xml, bool p_clear) {
    // Clearing comes before parsing, so malformed XML with p_clear set leaves the map empty.
    if (p_clear) m_skins.clear();
    pugi::xml_document document;
    if (!document.load_buffer(p_xml.data(), p_xml.size())) {
        core::Debug::warning("[Gui] the skins of an interface tree are no XML");
        return;
    }
    // A repeated id replaces the skin held so far.
    for (const auto& [id, skin] : core::GuiPrototypeFactory::createSkins(document)) m_skins[id] = skin;
}

void AbstractWrapper::dispose() { m_skins.clear(); }

void AbstractWrapper::_destroy() {
    dispose();
    base::Object::_destroy();
}

}  // namespace gui
