/*
 * Holds properties as a list searched from the front, so they keep the order in which the parser
 * stored them and GuiElement::bind applies them in that order. Text and typed values share that
 * list, and children are kept apart by group name.
 */
#include "core/gui/GuiPrototype.h"

namespace core {

// A repeated name replaces the value but keeps its first place: a=1, b=2, a=3 leaves a=3 before
// b=2.
void GuiPrototype::store(const std::string& p_name, Property p_value) {
    for (auto& [name, value] : properties) {
        if (name == p_name) {
            value = std::move(p_value);
            return;
        }
    }
    properties.emplace_back(p_name, std::move(p_value));
}

void GuiPrototype::setPropertyFromString(const std::string& p_name, const std::string& p_text) {
    store(p_name, p_text);
}

void GuiPrototype::addChild(std::shared_ptr<GuiPrototype> p_prototype, const std::string& p_group) {
    children[p_group].push_back(std::move(p_prototype));
}

std::shared_ptr<GuiPrototypeProperty> GuiPrototype::createPrototypeProperty(const std::string& p_name,
                                                                            const std::string& p_type, int p_extras,
                                                                            const std::string& p_meta,
                                                                            GuiPrototypeProperty::Value p_value) {
    auto property = std::make_shared<GuiPrototypeProperty>(p_name, p_type, p_extras, p_meta);
    property->value = std::move(p_value);
    // The list and the caller share the same property object, so later changes through the
    // returned pointer show here too.
    store(p_name, property);
    return property;
}

std::optional<std::string> GuiPrototype::text(const std::string& p_name) const {
    for (const auto& [name, value] : properties) {
        if (name != p_name) continue;
        if (const auto* textValue = std::get_if<std::string>(&value)) return *textValue;
        // A typed property under that name gives the same empty result as a missing one.
        return std::nullopt;
    }
    return std::nullopt;
}

const GuiPrototype::Children& GuiPrototype::group(const std::string& p_group) const {
    // Static, so the reference returned for an unknown group stays valid after the call.
    static const Children none;
    const auto found = children.find(p_group);
    return found == children.end() ? none : found->second;
}

}  // namespace core
