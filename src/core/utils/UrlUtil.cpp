/*
 * Turns a JSON object into query parameters, in the object's own key order, and appends them to an
 * address.
 */
#include "core/utils/UrlUtil.h"

#include "base/Json.h"

namespace core {

std::string UrlUtil::addParams(const std::string& p_url, const base::json::Json& p_params) {
    if (!p_params.is_object() || p_params.empty()) return p_url;
    std::string query;
    for (const auto& [key, value] : p_params.items()) {
        if (!query.empty()) query += "&";
        query += key + "=" + base::json::toText(value, value.is_null() ? "null" : "");
    }
    // "page?x=1" with y = 2 becomes "page?x=1&y=2".
    return p_url + (p_url.find('?') == std::string::npos ? "?" : "&") + query;
}

}  // namespace core
