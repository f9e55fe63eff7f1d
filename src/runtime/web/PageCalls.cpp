/*
 * Converts argument lists between separate JSON texts and one JSON list, and queues the page's
 * calls for the game. registerName() has to come before add() for a name, or the call is refused.
 * Accepted calls stay in m_waiting, in order of arrival, until take() hands them over and empties
 * it.
 */
#include "runtime/web/PageCalls.h"

#include <algorithm>

#include "base/Json.h"

namespace runtime::web {

namespace {

bool isNameStart(char p_c) {
    return (p_c >= 'a' && p_c <= 'z') || (p_c >= 'A' && p_c <= 'Z') || p_c == '_' || p_c == '$';
}
bool isNamePart(char p_c) { return isNameStart(p_c) || (p_c >= '0' && p_c <= '9'); }

}  // namespace

std::optional<std::string> PageCalls::list(const std::vector<std::string>& p_jsonArguments) {
    base::json::Json all = base::json::Json::array();
    for (const std::string& text : p_jsonArguments) {
        // Parsing before joining means a malformed text fails the whole list instead of corrupting
        // it.
        std::optional<base::json::Json> value = base::json::parse(text);
        if (!value) return std::nullopt;
        all.push_back(std::move(*value));
    }
    return base::json::dump(all);
}

std::optional<std::vector<std::string>> PageCalls::arguments(const std::string& p_jsonList) {
    const std::optional<base::json::Json> all = base::json::parse(p_jsonList);
    if (!all || !all->is_array()) return std::nullopt;
    std::vector<std::string> texts;
    texts.reserve(all->size());
    for (const base::json::Json& value : *all) texts.push_back(base::json::dump(value));
    return texts;
}

bool PageCalls::isFunctionName(const std::string& p_name) {
    // True at the beginning and after a dot, where a digit is not allowed: "a1.b" passes, "a.1"
    // does not.
    bool start = true;
    for (const char c : p_name) {
        if (c == '.') {
            if (start) return false;
            start = true;
        } else if (start ? !isNameStart(c) : !isNamePart(c)) {
            return false;
        } else {
            start = false;
        }
    }
    // Still true for an empty name or one ending in a dot, so both are refused.
    return !start;
}

bool PageCalls::add(const std::string& p_name, const std::string& p_jsonList) {
    if (!registered(p_name)) return false;
    std::optional<std::vector<std::string>> texts = arguments(p_jsonList);
    if (!texts) return false;
    m_waiting.emplace_back(p_name, std::move(*texts));
    return true;
}

void PageCalls::registerName(const std::string& p_name) {
    // Registering a name twice leaves a single entry.
    if (!registered(p_name)) m_names.push_back(p_name);
}

bool PageCalls::registered(const std::string& p_name) const {
    return std::find(m_names.begin(), m_names.end(), p_name) != m_names.end();
}

std::vector<std::pair<std::string, std::vector<std::string>>> PageCalls::take() {
    std::vector<std::pair<std::string, std::vector<std::string>>> calls(m_waiting.begin(), m_waiting.end());
    // The calls are copied out first, so a call added while the caller works through them lands in
    // the emptied queue.
    m_waiting.clear();
    return calls;
}

}  // namespace runtime::web
