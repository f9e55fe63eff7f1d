/*
 * Loads queued pictures as one batch, decodes them into textures and keeps those in a static table
 * that the lookups search by key. init() must come before load(), because it creates the table,
 * the signals and the receiver that HTTP completions are tied to. Web responses and installed
 * files both end in arrived(), which counts successes until the batch is complete or passes the
 * first error to fail(). Atlas regions go into the same table without touching the batch or its
 * signals.
 */
#include "core/render/plain/AssetsPlain.h"

#include "core/render/plain/TextureAtlasPlain.h"

namespace core {

namespace {
// The match is case-sensitive and needs the colon; any other text is taken as the path of an
// installed file.
bool isAddress(const std::string& p_text) {
    return p_text.starts_with("http:") || p_text.starts_with("https:") || p_text.starts_with("file:");
}
}  // namespace

// The three services are held by reference and must outlive the store, whose destructor still
// cancels requests through p_http.
AssetsPlain::AssetsPlain(runtime::iHttp& p_http, const runtime::iFiles& p_files, const runtime::iBitmaps& p_bitmaps)
    : m_http(p_http), m_files(p_files), m_bitmaps(p_bitmaps) {}

AssetsPlain::~AssetsPlain() { destroy(); }

void AssetsPlain::init() {
    m_addresses.clear();
    m_requests.clear();
    // The table is static, so a new one drops the entries for the whole program; textures still
    // held elsewhere live on through their shared pointers.
    s_table = std::make_unique<std::map<std::string, std::shared_ptr<TexturePlain>>>();
    m_onInitialized = std::make_unique<base::Signal<>>();
    m_onInitFailed = std::make_unique<base::Signal<const std::string&>>();
    m_receiver = base::makeOwned<Receiver>();
}

// Can run twice, once by call and again from the destructor: the signals are tested first and the
// request list is empty by then.
void AssetsPlain::destroy() {
    if (m_onInitialized) m_onInitialized->removeAll();
    if (m_onInitFailed) m_onInitFailed->removeAll();
    m_onInitialized.reset();
    m_onInitFailed.reset();
    for (std::uint64_t id : m_requests) m_http.cancel(id);
    m_requests.clear();
    m_addresses.clear();
    m_receiver = nullptr;
    m_listening = false;
    s_table.reset();
}

void AssetsPlain::loadAsset(const std::string& p_address) { m_addresses.push_back(p_address); }

void AssetsPlain::load() {
    // An empty queue returns without firing either signal.
    if (!m_receiver || m_addresses.empty()) return;
    m_completed = 0;
    m_listening = true;
    // Looping over a copy keeps the iteration valid if m_addresses changes meanwhile. The queue
    // itself is not emptied by a load, so a later load() starts the earlier addresses again too.
    const std::vector<std::string> addresses = m_addresses;
    std::vector<std::string> installed;
    for (const std::string& address : addresses) {
        if (!isAddress(address)) {
            installed.push_back(address);
            continue;
        }
        runtime::HttpRequest request;
        request.url = address;
        m_requests.push_back(m_http.request(
            std::move(request), m_receiver.get(),
            [this, address](const runtime::HttpResponse& p_response) { onLoaded(address, p_response); }));
    }
    for (const std::string& path : installed) {
        // A failed read, or a listener that destroys the store, clears the flag and the remaining
        // files are not read.
        if (!m_listening) break;
        const std::optional<std::string> bytes = m_files.readInstalled(path);
        arrived(APP_PREFIX + path, bytes, bytes ? "" : "Error #2035: URL Not Found. URL: " + path);
    }
}

void AssetsPlain::onLoaded(const std::string& p_key, const runtime::HttpResponse& p_response) {
    if (p_response.ok()) {
        arrived(p_key, p_response.body, "");
    } else {
        // The transport's own error text wins; without one the status is reported, such as "HTTP
        // 404".
        arrived(p_key, std::nullopt,
                p_response.error.empty() ? "HTTP " + std::to_string(p_response.status) : p_response.error);
    }
}

void AssetsPlain::arrived(const std::string& p_key, const std::optional<std::string>& p_bytes,
                          const std::string& p_error) {
    // Drops whatever arrives after the batch has failed or the store was destroyed.
    if (!m_listening || !s_table) return;
    if (!p_bytes) {
        fail(p_error);
        return;
    }
    std::optional<runtime::Bitmap> bitmap = m_bitmaps.decode(*p_bytes);
    if (!bitmap) {
        fail("the picture " + p_key + " cannot be decoded");
        return;
    }
    (*s_table)[p_key] = textureFromBitmapData(p_key, std::make_shared<runtime::Bitmap>(std::move(*bitmap)));
    // Counts arrivals, not table entries: the same address queued twice needs two arrivals, though
    // both land under one key.
    if (++m_completed < m_addresses.size()) return;
    // The batch is closed before the dispatch, so a listener may call load() again from inside the
    // signal.
    m_listening = false;
    m_requests.clear();
    if (m_onInitialized) m_onInitialized->dispatch();
}

void AssetsPlain::fail(const std::string& p_error) {
    // The first failure ends the batch: nothing more is counted.
    m_listening = false;
    for (std::uint64_t id : m_requests) m_http.cancel(id);
    m_requests.clear();
    if (m_onInitFailed) m_onInitFailed->dispatch(LOAD_ERROR + p_error);
}

// Cuts the page straight into the shared table; before init() or with an undecodable page it
// leaves the table as it was and raises no signal.
void AssetsPlain::loadAtlas(const std::string& p_name, std::string_view p_pagePng, std::string_view p_atlasXml) {
    if (!s_table) return;
    const std::optional<runtime::Bitmap> page = m_bitmaps.decode(std::string(p_pagePng));
    if (!page) return;
    TextureAtlasPlain::cut(*page, p_atlasXml, *s_table);
}

// For "hero.png" the keys tried are images/hero.png, ui/hero.png, images/hero and ui/hero under
// app:/assets/, then app:/hero.png. The suffix is removed before the last try, so it is not
// doubled there.
std::shared_ptr<TexturePlain> AssetsPlain::getTexture(const std::string& p_id) {
    if (!s_table) return nullptr;
    auto find = [](const std::string& p_key) -> std::shared_ptr<TexturePlain> {
        const auto it = s_table->find(p_key);
        return it != s_table->end() ? it->second : nullptr;
    };
    if (auto found = find(IMAGES_PREFIX + p_id)) return found;
    if (auto found = find(UI_PREFIX + p_id)) return found;
    std::string id = p_id;
    if (const std::size_t at = id.find(".png"); at != std::string::npos) {
        id.erase(at, 4);
        if (auto found = find(IMAGES_PREFIX + id)) return found;
        if (auto found = find(UI_PREFIX + id)) return found;
    }
    return find(APP_PREFIX + id + ".png");
}

// Each call makes a new container, but the pixels are shared with the texture rather than copied.
std::shared_ptr<PlainContainer> AssetsPlain::getBitmap(const std::string& p_id) {
    const std::shared_ptr<TexturePlain> texture = getTexture(p_id);
    if (!texture || !texture->bitmapData) return nullptr;
    auto shown = std::make_shared<PlainContainer>();
    shown->bitmap = texture->bitmapData;
    return shown;
}

std::shared_ptr<TexturePlain> AssetsPlain::textureFromBitmapData(const std::string& p_name,
                                                                 std::shared_ptr<const runtime::Bitmap> p_bitmap) {
    auto texture = std::make_shared<TexturePlain>();
    texture->frameName = p_name;
    // Without a bitmap the result is a texture that has only its name, not a null pointer.
    if (!p_bitmap) return texture;
    texture->bitmapWidth = p_bitmap->width;
    texture->bitmapHeight = p_bitmap->height;
    const auto [w, h] = TexturePlain::getTextureDimensionsFromSize(p_bitmap->width, p_bitmap->height);
    texture->textureWidth = w;
    texture->textureHeight = h;
    // Moving empties p_bitmap, so its width and height have to be read above this line.
    texture->bitmapData = std::move(p_bitmap);
    texture->updateUvRect();
    return texture;
}

}  // namespace core
