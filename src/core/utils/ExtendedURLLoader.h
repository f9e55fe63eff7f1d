// A web request that remembers whether it is under way or done and reports its
// outcome on two signals, with a label for the log.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/Signal.h"
#include "core/AbstractClass.h"
#include "runtime/Device.h"

namespace core {

class ExtendedURLLoader : public AbstractClass {
public:
    using FormFields = std::vector<std::pair<std::string, std::string>>;

    explicit ExtendedURLLoader(runtime::iHttp& p_http) : m_http(&p_http) {}

    // The fields as an URL-encoded form body.
    static std::string formBody(const FormFields& p_fields);
    static std::string encode(const std::string& p_text);

    void load(runtime::HttpRequest p_request);
    // Cancels a request under way; nothing otherwise.
    void close();
    void dispose() {}
    bool isLoading() const { return m_loading; }
    bool isLoaded() const { return m_loaded; }
    const runtime::HttpResponse& response() const { return m_response; }

    std::string url_string;
    base::Signal<ExtendedURLLoader&> onLoaded;
    base::Signal<ExtendedURLLoader&> onFailed;

protected:
    void _destroy() override;

private:
    void onAnswer(const runtime::HttpResponse& p_response);

    runtime::iHttp* m_http;
    std::uint64_t m_request = 0;
    bool m_loading = false;
    bool m_loaded = false;
    runtime::HttpResponse m_response;
};

}  // namespace core
