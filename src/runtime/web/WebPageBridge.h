// The bridge between the game and the web page that hosts it. The game calls
// the page's global functions by name ("fromAsLogin", "console.log"), each
// argument handed over as the value its JSON text holds. A name the game
// registers becomes a function of the page's `quillomar` object, and the page
// is told of it by the event "quillomar:registered" on its window; what the
// page calls there reaches the game at the start of the next frame.
#pragma once

#include "runtime/iPageBridge.h"
#include "runtime/web/PageCalls.h"

namespace runtime::web {

class WebPageBridge : public iPageBridge {
public:
    WebPageBridge();
    ~WebPageBridge() override;
    WebPageBridge(const WebPageBridge&) = delete;
    WebPageBridge& operator=(const WebPageBridge&) = delete;

    // Every browser page can host the game; node, running the solver, cannot.
    bool available() const override { return m_available; }
    // False when the page has no function of that name, or it failed.
    bool call(const std::string& p_function, const std::vector<std::string>& p_jsonArguments) override;
    bool addCallback(const std::string& p_name) override;

    // From the page, at any time.
    bool onPageCall(const std::string& p_name, const std::string& p_jsonList);
    // Hands the page's calls since the last frame to the game.
    void deliver();

private:
    bool m_available = false;
    PageCalls m_calls;
};

}  // namespace runtime::web
