// The channel to the game's own native extension on a phone: named functions
// answered at once, and status reports (a code and a level text) that arrive
// between frames. The defaults are a device without the extension.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "runtime/iNativeService.h"

namespace runtime {

class iNativeExtension : public iNativeService {
public:
    bool available() const override { return false; }
    // Opens the channel of an extension id; false when the runtime cannot.
    virtual bool open(const std::string& p_extensionId) { return false; }
    // Calls a function of the open extension: its answer as text, none when the
    // function gives nothing or no channel is open.
    virtual std::optional<std::string> call(const std::string& p_function,
                                            const std::vector<std::string>& p_arguments) {
        return std::nullopt;
    }

    base::Signal<const std::string&, const std::string&> signalOnStatus;  // code, level
};

}  // namespace runtime
