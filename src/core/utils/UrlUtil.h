// Query parameters added to an address.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace core {

class UrlUtil {
public:
    // Each key=value of the object, unescaped, joined by "&", after "?" or, when
    // the address already holds one, after "&". No keys: the address unchanged.
    static std::string addParams(const std::string& p_url, const nlohmann::ordered_json& p_params);
};

}  // namespace core
