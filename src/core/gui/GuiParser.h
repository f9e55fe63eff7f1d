// Reads a node of an interface layout or skins file, with its subtree, into a
// prototype tree: attributes become text properties, "element" children the
// group "element", "p:" children properties given as nodes, and any other
// child a group of its own.
#pragma once

#include <memory>
#include <pugixml.hpp>

#include "core/gui/GuiPrototype.h"

namespace core {

class GuiParser {
public:
    // The names of the tables a class may declare to describe its typed properties.
    static constexpr const char* PROTOTYPE_NAME = "PROTOTYPE_NAME";
    static constexpr const char* PROTOTYPE_PROPERTY_NAMES = "PROTOTYPE_PROPERTY_NAMES";
    static constexpr const char* PROTOTYPE_PROPERTY_TYPES = "PROTOTYPE_PROPERTY_TYPES";
    static constexpr const char* PROTOTYPE_PROPERTY_EXTRAS = "PROTOTYPE_PROPERTY_EXTRAS";
    static constexpr const char* PROTOTYPE_PROPERTY_DEFAULTS = "PROTOTYPE_PROPERTY_DEFAULTS";
    static constexpr const char* PROTOTYPE_DEFAULT_CHILD_GROUP = "PROTOTYPE_DEFAULT_CHILD_GROUP";
    static constexpr int REFERENCE_GETTER = GuiPrototypeProperty::REFERENCE_GETTER;
    static constexpr const char* PROPERTY_PREFIX = "p:";
    static constexpr const char* ELEMENT_GROUP = "element";

    // A document stands for its first element.
    static std::shared_ptr<GuiPrototype> fromXml(const pugi::xml_node& p_node);

private:
    static void addTypedProperty(GuiPrototype& p_prototype, const std::string& p_name, const pugi::xml_node& p_value);
};

}  // namespace core
