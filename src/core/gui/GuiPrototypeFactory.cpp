/*
 * Maps node names of the interface files to classes through one constant table, and turns skin
 * nodes into GuiSkin objects. createSkins walks the children of a skins root, has GuiParser make a
 * prototype of each element and hands it to createSkin, which picks the object by the prototype's
 * class and then binds its properties. The methods are static and keep no state between calls.
 */
#include "core/gui/GuiPrototypeFactory.h"

#include "core/gui/GuiFontSkin.h"
#include "core/gui/GuiParser.h"

namespace core {

namespace {

struct ClassEntry {
    PrototypeClass type;
    const char* nodeName;
    std::optional<PrototypeClass> base;
    // The typed properties the class itself declares.
    std::vector<GuiPrototypeFactory::TypedProperty> properties;
};

// Built on the first call and constant afterwards, so the pointers that entry() returns into it
// stay valid.
const std::vector<ClassEntry>& classes() {
    static const std::vector<ClassEntry> table = {
        {PrototypeClass::Element, "element", std::nullopt, {}},
        {PrototypeClass::Skin, "textureSkin", std::nullopt, {}},
        {PrototypeClass::FontSkin, "fontSkin", PrototypeClass::Skin, {}},
    };
    return table;
}

const ClassEntry* entry(PrototypeClass p_class) {
    for (const ClassEntry& e : classes()) {
        if (e.type == p_class) return &e;
    }
    return nullptr;
}

}  // namespace

std::optional<PrototypeClass> GuiPrototypeFactory::getPrototypeClass(const std::string& p_name) {
    for (const ClassEntry& e : classes()) {
        if (p_name == e.nodeName) return e.type;
    }
    return std::nullopt;
}

std::optional<GuiPrototypeFactory::TypedProperty> GuiPrototypeFactory::findTypedProperty(PrototypeClass p_class,
                                                                                         const std::string& p_name) {
    // Up the chain of base classes, stopping at one that declares nothing.
    for (const ClassEntry* e = entry(p_class); e != nullptr && !e->properties.empty();
         e = e->base ? entry(*e->base) : nullptr) {
        for (const TypedProperty& property : e->properties) {
            if (property.name == p_name) return property;
        }
    }
    return std::nullopt;
}

std::shared_ptr<GuiSkin> GuiPrototypeFactory::createSkin(const GuiPrototype& p_prototype) {
    std::shared_ptr<GuiSkin> skin;
    if (p_prototype.prototypeClass == PrototypeClass::Skin) skin = std::make_shared<GuiSkin>();
    if (p_prototype.prototypeClass == PrototypeClass::FontSkin) skin = std::make_shared<GuiFontSkin>();
    if (skin) skin->bind(p_prototype);
    return skin;
}

GuiElement::Skins GuiPrototypeFactory::createSkins(const pugi::xml_node& p_root) {
    pugi::xml_node root = p_root;
    // For a document the root is its first element, past any declaration or comment. With no
    // element the null node has no children, and the result is empty.
    if (root.type() == pugi::node_document) {
        root = root.find_child([](const pugi::xml_node& p_node) { return p_node.type() == pugi::node_element; });
    }
    GuiElement::Skins skins;
    for (const pugi::xml_node& node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        // A later skin with the same id replaces the earlier one.
        if (std::shared_ptr<GuiSkin> skin = createSkin(*GuiParser::fromXml(node))) skins[skin->id] = skin;
    }
    return skins;
}

}  // namespace core
