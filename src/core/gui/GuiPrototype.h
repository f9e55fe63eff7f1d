// One parsed node of a layout or skins file: its name, the class it stands for,
// its properties (texts, or typed values) and its child nodes by group.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/gui/GuiPrototypeProperty.h"

namespace core {

// What a node of the interface files can be made into.
enum class PrototypeClass { Element, Skin, FontSkin };

class GuiPrototype {
public:
    using Property = std::variant<std::string, std::shared_ptr<GuiPrototypeProperty>>;
    using Children = std::vector<std::shared_ptr<GuiPrototype>>;

    // Replaces an earlier value of the name in place.
    void setPropertyFromString(const std::string& p_name, const std::string& p_text);
    void addChild(std::shared_ptr<GuiPrototype> p_prototype, const std::string& p_group);
    std::shared_ptr<GuiPrototypeProperty> createPrototypeProperty(const std::string& p_name, const std::string& p_type,
                                                                  int p_extras, const std::string& p_meta,
                                                                  GuiPrototypeProperty::Value p_value);

    // The text of a property given as text, or none.
    std::optional<std::string> text(const std::string& p_name) const;
    const Children& group(const std::string& p_group) const;

    std::string prototypeName;
    std::optional<PrototypeClass> prototypeClass;
    // In the order the file gives them.
    std::vector<std::pair<std::string, Property>> properties;
    std::map<std::string, Children> children;

private:
    void store(const std::string& p_name, Property p_value);
};

}  // namespace core
