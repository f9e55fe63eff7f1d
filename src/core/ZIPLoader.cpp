/*
 * Turns zip bytes into named entries held for getByteArray. Both ways of loading go through begin,
 * which drops the previous entries, and end in complete, which parses the bytes and dispatches one
 * of the two signals; a failed fetch dispatches onFailed without reaching it.
 */
#include "core/ZIPLoader.h"

#include "core/Debug.h"
#include "runtime/Device.h"

namespace core {

ZIPLoader::LoaderSignal& ZIPLoader::onLoaded() {
    if (!m_onLoaded) m_onLoaded = std::make_unique<LoaderSignal>();
    return *m_onLoaded;
}

ZIPLoader::LoaderSignal& ZIPLoader::onFailed() {
    if (!m_onFailed) m_onFailed = std::make_unique<LoaderSignal>();
    return *m_onFailed;
}

void ZIPLoader::begin(const std::string& p_id) {
    _loaded = false;
    _isLoading = true;
    _filePath = p_id;
    m_entries.clear();
    ++m_load;
}

void ZIPLoader::loadUrl(const std::string& p_url) {
    begin(p_url);
    if (m_http == nullptr) {
        // Empty bytes are no archive, so without a network this reports onFailed before loadUrl
        // returns.
        complete("");
        return;
    }
    runtime::HttpRequest request;
    request.url = p_url;
    const std::uint64_t load = m_load;
    m_http->request(std::move(request), this, [this, load](const runtime::HttpResponse& p_response) {
        // If load 1 is still out when load 2 begins, m_load is 2 and the answer carrying 1 is
        // ignored.
        if (load == m_load) onResponse(p_response);
    });
}

void ZIPLoader::loadFromLocalFile(const std::string& p_name, const std::string& p_bytes) {
    begin(p_name);
    complete(p_bytes);
}

void ZIPLoader::onResponse(const runtime::HttpResponse& p_response) {
    if (!p_response.ok()) {
        Debug::warning("[Zip] could not fetch " + _filePath + ": " + p_response.error);
        _isLoading = false;
        if (m_onFailed) m_onFailed->dispatch(this);
        return;
    }
    complete(p_response.body);
}

void ZIPLoader::complete(const std::string& p_bytes) {
    std::string error;
    std::optional<std::vector<ZipArchive::Entry>> entries = ZipArchive::read(p_bytes, &error);
    _isLoading = false;
    if (!entries) {
        Debug::warning("[Zip] " + _filePath + ": " + error);
        if (m_onFailed) m_onFailed->dispatch(this);
        return;
    }
    m_entries = std::move(*entries);
    // State is set before the dispatch, so a listener can call getByteArray straight away.
    _loaded = true;
    if (m_onLoaded) m_onLoaded->dispatch(this);
}

std::optional<std::string> ZIPLoader::getByteArray(const std::string& p_name) const {
    if (!_loaded) return std::nullopt;
    for (const ZipArchive::Entry& entry : m_entries) {
        if (entry.name == p_name) return entry.content;
    }
    return std::nullopt;
}

void ZIPLoader::_destroy() {
    // Makes the number held by a pending request stale, so its answer no longer reaches
    // onResponse.
    ++m_load;
    m_entries.clear();
    if (m_onLoaded) m_onLoaded->removeAll();
    if (m_onFailed) m_onFailed->removeAll();
    AbstractClass::_destroy();
}

}  // namespace core
