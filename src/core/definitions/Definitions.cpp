/*
 * Holds the records as shared pointers in one owned list that lookups and walks scan from the
 * front. Destroying gives the list up, after which every lookup misses and every walk is empty.
 */
#include "core/definitions/Definitions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "core/Debug.h"

namespace core {

void Definitions::destroy() {
    if (!m_list) return;
    // The member is null before the first record is destroyed, so a record that asks this
    // catalogue back finds nothing.
    std::unique_ptr<List> list = std::move(m_list);
    for (const auto& definition : *list) {
        if (definition) definition->destroy();
    }
}

std::shared_ptr<Definition> Definitions::getDefinition(std::int32_t p_id) const {
    if (p_id > 0 && m_list) {
        for (const auto& definition : *m_list) {
            if (definition && definition->id_def() == p_id) return definition;
        }
    }
    Debug::debug("Missing definition id: " + std::to_string(p_id) + " in class " + className());
    return nullptr;
}

void Definitions::forEach(const std::function<void(Definition&)>& p_callback) const {
    if (!m_list) return;
    for (const auto& definition : *m_list) {
        if (definition) p_callback(*definition);
    }
}

std::string Definitions::className() const {
    // Dereferencing gives the derived catalogue's type, not this base.
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    std::free(demangled);
    return name;
}

}  // namespace core
