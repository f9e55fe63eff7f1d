/*
 * Sends one HTTP request at a time and reports its answer through onLoaded or onFailed; it also
 * builds form bodies.
 */
#include "core/utils/ExtendedURLLoader.h"

#include <cctype>

#include "core/Debug.h"

namespace core {

// Works byte by byte: "a b&c" becomes "a+b%26c", since & is 0x26.
std::string ExtendedURLLoader::encode(const std::string& p_text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because isalnum must not get a negative value and c >> 4 has to stay within 0 to
    // 15.
    for (const unsigned char c : p_text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

std::string ExtendedURLLoader::formBody(const FormFields& p_fields) {
    std::string body;
    for (const auto& [name, value] : p_fields) {
        if (!body.empty()) body += '&';
        body += encode(name) + "=" + encode(value);
    }
    return body;
}

void ExtendedURLLoader::load(runtime::HttpRequest p_request) {
    // Cancels a request still running, so its answer cannot be taken for the new one's.
    close();
    m_loading = true;
    m_loaded = false;
    m_request = m_http->request(std::move(p_request), this, &ExtendedURLLoader::onAnswer);
}

void ExtendedURLLoader::close() {
    if (!m_loading) return;
    m_http->cancel(m_request);
    m_request = 0;
    m_loading = false;
}

void ExtendedURLLoader::onAnswer(const runtime::HttpResponse& p_response) {
    // The state is settled before the signals, so a listener may call load again at once.
    m_request = 0;
    m_loading = false;
    m_loaded = true;
    m_response = p_response;
    if (p_response.ok()) {
        onLoaded.dispatch(*this);
        return;
    }
    Debug::warning("ExtendedURLLoader io_handler: " + url_string);
    onFailed.dispatch(*this);
}

void ExtendedURLLoader::_destroy() {
    close();
    onLoaded.removeAll();
    onFailed.removeAll();
    AbstractClass::_destroy();
}

}  // namespace core
