/*
 * Fetches texts and pictures for a derived loader and reports each through a signal,
 * signalOnLoaded for texts and signalOnContentLoaded for pictures. A failure is dispatched as
 * well, as nullopt or a null bitmap, so that a listener waiting to start its next file is not left
 * hanging. Storing the result is the listener's task; the getters only look it up in the maps.
 * There is one request handle for texts and one for pictures, with 0 meaning that none is running.
 */
#include "gui/PuppetLoader.h"

#include "core/Debug.h"
#include "runtime/Device.h"

namespace gui {

PuppetLoader::PuppetLoader() : m_url(core::GfxLoader::assetsUrl() + core::GfxLoader::ANIMATION_FOLDER) {}

// Answers a copy, and nullopt for a name that was never stored, so an empty file can be told from
// a missing one.
std::optional<std::string> PuppetLoader::getJson(const std::string& p_name) const {
    const auto found = m_json.find(p_name);
    if (found == m_json.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> PuppetLoader::getAtlas(const std::string& p_name) const {
    const auto found = m_atlas.find(p_name);
    if (found == m_atlas.end()) return std::nullopt;
    return found->second;
}

PuppetLoader::BitmapPtr PuppetLoader::getGfx(const std::string& p_name) const {
    const auto found = m_gfx.find(p_name);
    return found == m_gfx.end() ? nullptr : found->second;
}

std::string PuppetLoader::versionedAddress(const std::string& p_fileName) const {
    return m_url + p_fileName + core::GfxLoader::versionQuery();
}

void PuppetLoader::load(const std::string& p_fileName) {
    runtime::iHttp* http = core::GfxLoader::http();
    if (http == nullptr) {
        // The answer comes before load returns, so listeners must be added before the call.
        onText(runtime::HttpResponse{0, "", "no web"});
        return;
    }
    runtime::HttpRequest request;
    request.url = versionedAddress(p_fileName);
    m_URLLoader = http->request(std::move(request), this, &PuppetLoader::onText);
}

void PuppetLoader::loadContent(const std::string& p_fileName) {
    runtime::iHttp* http = core::GfxLoader::http();
    if (http == nullptr) {
        onBitmap(runtime::HttpResponse{0, "", "no web"});
        return;
    }
    runtime::HttpRequest request;
    request.url = versionedAddress(p_fileName);
    m_loader = http->request(std::move(request), this, &PuppetLoader::onBitmap);
}

void PuppetLoader::onText(const runtime::HttpResponse& p_response) {
    // Cleared before the dispatch, because a listener may start the next load from inside it;
    // clearing afterwards would wipe the new request's handle, and _destroy could not cancel it.
    m_URLLoader = 0;
    if (isDestroyed()) return;
    if (!p_response.ok()) {
        // An answer without an error text is logged by its status, for example "status 404".
        core::Debug::warning(
            "[Pupp] " + m_current + ": " +
            (p_response.error.empty() ? "status " + std::to_string(p_response.status) : p_response.error));
        signalOnLoaded.dispatch(std::nullopt);
        return;
    }
    signalOnLoaded.dispatch(std::optional<std::string>(p_response.body));
}

void PuppetLoader::onBitmap(const runtime::HttpResponse& p_response) {
    m_loader = 0;
    if (isDestroyed()) return;
    // Stays null for a failed request, a missing decoder or a body that does not decode, so all
    // three end in the same warning and a null dispatch.
    BitmapPtr bitmap;
    if (p_response.ok() && core::GfxLoader::bitmaps() != nullptr) {
        if (auto decoded = core::GfxLoader::bitmaps()->decode(p_response.body)) {
            bitmap = std::make_shared<const runtime::Bitmap>(std::move(*decoded));
            // Its file, far smaller than its pixels, is what the page comes back from.
            core::GfxLoader::keepFileOf(bitmap, std::make_shared<const std::string>(p_response.body));
        }
    }
    if (!bitmap) {
        core::Debug::warning("[Pupp] " + m_current + ": " +
                             (p_response.error.empty() ? "no picture" : p_response.error));
        core::Debug::warning("gui.PuppetLoader.ioError_handler");
    }
    signalOnContentLoaded.dispatch(bitmap);
}

void PuppetLoader::_destroy() {
    runtime::iHttp* http = core::GfxLoader::http();
    if (http != nullptr) {
        // A request still running would call back into this object, so it is cancelled before the
        // base class tears down.
        if (m_URLLoader != 0) http->cancel(m_URLLoader);
        if (m_loader != 0) http->cancel(m_loader);
    }
    base::Object::_destroy();
}

}  // namespace gui
