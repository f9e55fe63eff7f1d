// The hosting web page of the canvas build, reached by named functions both
// ways: the game calls the page's functions, and the page calls the names the
// game has registered. Arguments travel as JSON texts, one per argument. A
// page's calls arrive between frames. The defaults are a device without a page.
#pragma once

#include <string>
#include <vector>

#include "base/Signal.h"
#include "runtime/iNativeService.h"

namespace runtime {

class iPageBridge : public iNativeService {
public:
    bool available() const override { return false; }
    // False when there is no page to call.
    virtual bool call(const std::string& p_function, const std::vector<std::string>& p_jsonArguments) { return false; }
    // Lets the page call p_name; false when there is no page.
    virtual bool addCallback(const std::string& p_name) { return false; }

    // The page called a registered name: name, arguments as JSON texts.
    base::Signal<const std::string&, const std::vector<std::string>&> signalOnCall;
};

}  // namespace runtime
