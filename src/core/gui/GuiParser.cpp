/*
 * Walks the XML recursively, so each nested element becomes a prototype of its own. The prototype
 * class is looked up from the node name before the children are read, because addTypedProperty
 * needs it to find a property's type.
 */
#include "core/gui/GuiParser.h"

#include "core/gui/GuiPrototypeFactory.h"

namespace core {

std::shared_ptr<GuiPrototype> GuiParser::fromXml(const pugi::xml_node& p_node) {
    pugi::xml_node node = p_node;
    if (node.type() == pugi::node_document) node = node.first_child();
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    // A node without any element still yields an empty prototype, not null.
    auto prototype = std::make_shared<GuiPrototype>();
    if (!node) return prototype;
    prototype->prototypeName = node.name();
    prototype->prototypeClass = GuiPrototypeFactory::getPrototypeClass(prototype->prototypeName);
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        prototype->setPropertyFromString(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string name = child.name();
        if (name.rfind(PROPERTY_PREFIX, 0) == 0) {
            const std::string property = name.substr(2);
            const pugi::xml_node value =
                child.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
            if (value) {
                addTypedProperty(*prototype, property, value);
            } else {
                // With no element inside, the property becomes the text "null", replacing an
                // attribute of the same name.
                prototype->setPropertyFromString(property, "null");
            }
        } else if (name == ELEMENT_GROUP) {
            prototype->addChild(fromXml(child), ELEMENT_GROUP);
        } else {
            // The wrapping node only names the group: its element children are added, while its
            // own attributes are not read.
            for (const pugi::xml_node& member : child.children()) {
                if (member.type() == pugi::node_element) prototype->addChild(fromXml(member), name);
            }
        }
    }
    return prototype;
}

// The property is dropped when the prototype has no class or the class declares no such type.
void GuiParser::addTypedProperty(GuiPrototype& p_prototype, const std::string& p_name, const pugi::xml_node& p_value) {
    if (!p_prototype.prototypeClass) return;
    // For a dotted name only the first part selects the type, "a" for "a.b", while the full name
    // is stored.
    const std::string head = p_name.substr(0, p_name.find('.'));
    const auto typed = GuiPrototypeFactory::findTypedProperty(*p_prototype.prototypeClass, head);
    if (!typed) return;
    p_prototype.createPrototypeProperty(p_name, typed->type, typed->extras, typed->meta, fromXml(p_value));
}

}  // namespace core
