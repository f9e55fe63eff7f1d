// One typed value of a layout node: converted from its text by its type, or a
// parameter ("$name") that the owner fills in later.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace core {

class GuiPrototype;

class GuiPrototypeProperty {
public:
    // None, a flag, a whole number, a real, a text, a list of texts, or a node.
    using Value = std::variant<std::monostate, bool, int, double, std::string, std::vector<std::string>,
                               std::shared_ptr<GuiPrototype>>;

    // A bit of extras: the property is read through a reference getter.
    static constexpr int REFERENCE_GETTER = 2;

    GuiPrototypeProperty(std::string p_name, std::string p_type, int p_extras, std::string p_meta)
        : name(std::move(p_name)), type(std::move(p_type)), extras(p_extras), meta(std::move(p_meta)) {}

    // "$word" makes a parameter named word; any other text is converted by type.
    void setStringValue(const std::string& p_text);

    // The values of the enumerations that "E:" types may name, in order.
    static std::map<std::string, std::vector<std::string>>& enumerations();

    std::string name;
    Value value;
    std::string type;
    int extras = 0;
    bool isParameter = false;
    std::string meta;
};

}  // namespace core
