// The catalogues of the definition files, as the application core sees them:
// it starts their loading, waits for the one "all loaded" report and asks for
// the catalogues of payment packages, doctors, power-ups and levels.
#pragma once

#include <memory>
#include <string>

#include "base/Signal.h"
#include "core/definitions/Definition.h"
#include "core/definitions/Definitions.h"

namespace core {

class iDefinitionsSystem {
public:
    virtual ~iDefinitionsSystem() = default;

    // Starts loading every definition file from the address.
    virtual void init(const std::string& p_address) = 0;
    virtual void destroy() = 0;
    // Listened to before init; dispatched once, when every catalogue is built.
    virtual base::Signal<>& signalOnDefinitionsLoaded() = 0;
    // For "payment", "doctors", "powerups" and "levels"; nothing for any other key
    // or an unknown id.
    virtual std::shared_ptr<Definition> getDefinition(const std::string& p_key, const std::string& p_id) = 0;
    virtual Definitions* getDefinitions(const std::string& p_key) = 0;
    // Every tick from the first: paces the loading of the files.
    virtual void onTick() = 0;
};

}  // namespace core
