// The catalogue of the records of one definition file: lookup by identifier, a
// walk over the records in file order, and one tear-down, the same for all.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "core/definitions/Definition.h"

namespace core {

class Definitions {
public:
    using List = std::vector<std::shared_ptr<Definition>>;

    Definitions() = default;
    virtual ~Definitions() = default;
    Definitions(const Definitions&) = delete;
    Definitions& operator=(const Definitions&) = delete;

    // Destroys every record in order and drops the list; a second call does nothing.
    virtual void destroy();
    // The first record of that identifier, or nothing (logged at "debug").
    virtual std::shared_ptr<Definition> getDefinition(std::int32_t p_id) const;
    // The catalogue's own list; nothing after destroy.
    const List* getAll() const { return m_list.get(); }
    void forEach(const std::function<void(Definition&)>& p_callback) const;
    // Catalogues that load their records on demand load all of them here.
    virtual void loadAll() {}
    // Dispatched when loadAll has finished; nothing for a plain catalogue.
    virtual base::Signal<>* signalAllLoaded() { return nullptr; }

    // The package path and class name, for the log.
    std::string className() const;

protected:
    // Filled by the derived catalogue in file order.
    std::unique_ptr<List> m_list = std::make_unique<List>();
};

}  // namespace core
