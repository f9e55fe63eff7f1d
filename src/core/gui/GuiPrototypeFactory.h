// Names what each node of the interface files stands for, and the typed
// properties a class declares for "p:" nodes (none of the built-in ones does).
#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/gui/GuiElement.h"
#include "core/gui/GuiPrototype.h"
#include "core/gui/GuiSkin.h"

namespace core {

class GuiPrototypeFactory {
public:
    struct TypedProperty {
        std::string name;
        std::string type;
        int extras = 0;
        std::string meta;
    };

    // "element", "textureSkin", "fontSkin"; none for any other name.
    static std::optional<PrototypeClass> getPrototypeClass(const std::string& p_name);
    // The typed property a class, or one of the classes it derives from,
    // declares under that name.
    static std::optional<TypedProperty> findTypedProperty(PrototypeClass p_class, const std::string& p_name);
    // The skin a parsed skin node stands for, its properties set; none for
    // any other node.
    static std::shared_ptr<GuiSkin> createSkin(const GuiPrototype& p_prototype);
    // Every skin of a skins file's root node (or document) by its id.
    static GuiElement::Skins createSkins(const pugi::xml_node& p_root);
};

}  // namespace core
