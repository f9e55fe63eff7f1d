/*
 * Carries calls both ways between the game and its page. Outgoing calls are checked, joined into
 * one JSON list and made at once; incoming ones enter through the exported C function, wait in
 * m_calls and are dispatched when deliver runs. The C function finds the object through g_bridge,
 * which the constructor sets.
 */
#include "runtime/web/WebPageBridge.h"

#include <emscripten.h>

#include <cstdio>

#include "runtime/web/Browser.h"

namespace runtime::web {

namespace {

// The page's calls find the one bridge here.
WebPageBridge* g_bridge = nullptr;

}  // namespace

WebPageBridge::WebPageBridge() : m_available(qm_page_available() != 0) { g_bridge = this; }

WebPageBridge::~WebPageBridge() {
    // If a newer bridge has taken the pointer, it must stay.
    if (g_bridge == this) g_bridge = nullptr;
}

bool WebPageBridge::call(const std::string& p_function, const std::vector<std::string>& p_jsonArguments) {
    if (!m_available || !PageCalls::isFunctionName(p_function)) return false;
    const std::optional<std::string> arguments = PageCalls::list(p_jsonArguments);
    if (!arguments) {
        std::fprintf(stderr, "The page function %s was not called: an argument is not JSON\n", p_function.c_str());
        return false;
    }
    return qm_page_call(p_function.c_str(), arguments->c_str()) != 0;
}

bool WebPageBridge::addCallback(const std::string& p_name) {
    // A dotted name such as console.log can be called but not registered.
    if (!m_available || !PageCalls::isFunctionName(p_name) || p_name.find('.') != std::string::npos) return false;
    // Registered here before the page hears of it, so a call made as soon as the page is told
    // finds the name known.
    m_calls.registerName(p_name);
    qm_page_register(p_name.c_str());
    return true;
}

bool WebPageBridge::onPageCall(const std::string& p_name, const std::string& p_jsonList) {
    return m_calls.add(p_name, p_jsonList);
}

void WebPageBridge::deliver() {
    for (const auto& [name, arguments] : m_calls.take()) signalOnCall.dispatch(name, arguments);
}

}  // namespace runtime::web

extern "C" {

EMSCRIPTEN_KEEPALIVE int qm_on_page_call(const char* p_name, const char* p_jsonList) {
    using runtime::web::g_bridge;
    if (g_bridge == nullptr || p_name == nullptr || p_jsonList == nullptr) return 0;
    return g_bridge->onPageCall(p_name, p_jsonList) ? 1 : 0;
}
}
