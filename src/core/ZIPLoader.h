// Reads a zip archive from an address or from bytes and hands out its entries
// by name. Loading from an address completes on a later frame; from bytes, at
// once. An archive that cannot be fetched or read reports onFailed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "core/AbstractClass.h"
#include "core/ZipArchive.h"

namespace runtime {
class iHttp;
struct HttpResponse;
}  // namespace runtime

namespace core {

class ZIPLoader : public AbstractClass {
public:
    using LoaderSignal = base::Signal<ZIPLoader*>;

    explicit ZIPLoader(runtime::iHttp* p_http = nullptr) : m_http(p_http) {}

    LoaderSignal& onLoaded();
    LoaderSignal& onFailed();

    void loadUrl(const std::string& p_url);
    void loadFromLocalFile(const std::string& p_name, const std::string& p_bytes);
    // The first entry of exactly that name; none before the archive is read.
    std::optional<std::string> getByteArray(const std::string& p_name) const;

    bool isLoading() const { return _isLoading; }
    bool isLoaded() const { return _loaded; }
    const std::string& getId() const { return _filePath; }

protected:
    void _destroy() override;

private:
    void begin(const std::string& p_id);
    void onResponse(const runtime::HttpResponse& p_response);
    void complete(const std::string& p_bytes);

    runtime::iHttp* m_http;
    std::vector<ZipArchive::Entry> m_entries;
    std::string _filePath;
    bool _loaded = false;
    bool _isLoading = false;
    // Each load counts up, so the answer of one replaced by a newer load is dropped.
    std::uint64_t m_load = 0;
    std::unique_ptr<LoaderSignal> m_onLoaded;
    std::unique_ptr<LoaderSignal> m_onFailed;
};

}  // namespace core
