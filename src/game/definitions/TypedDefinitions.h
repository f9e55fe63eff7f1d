// A catalogue whose records are all of one kind: the common lookup of every
// catalogue, answering that kind, so callers need no casts.
#pragma once

#include <memory>
#include <vector>

#include "core/definitions/Definitions.h"

namespace game {

template <class T>
class TypedDefinitions : public core::Definitions {
public:
    // The first record of that id, or nothing (logged at "debug").
    std::shared_ptr<T> get(int p_id) const { return std::static_pointer_cast<T>(getDefinition(p_id)); }
    // The records in file order; empty after destroy.
    std::vector<std::shared_ptr<T>> all() const {
        std::vector<std::shared_ptr<T>> out;
        if (const List* list = getAll()) {
            out.reserve(list->size());
            for (const auto& definition : *list) out.push_back(std::static_pointer_cast<T>(definition));
        }
        return out;
    }
    std::size_t size() const { return getAll() ? getAll()->size() : 0; }

protected:
    void clear() {
        if (!m_list) m_list = std::make_unique<List>();
        m_list->clear();
    }
    void append(std::shared_ptr<T> p_record) {
        if (!m_list) m_list = std::make_unique<List>();
        m_list->push_back(std::move(p_record));
    }
};

}  // namespace game
