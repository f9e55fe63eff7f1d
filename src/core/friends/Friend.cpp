/*
 * Gives a friend an avatar with a placeholder, then swaps in the picture. A request to reload
 * looks in the process-wide map first and starts a download only on a miss; the response is
 * decoded, laid on white, made into a texture, stored in the map and shown. The services must be
 * set before a download can start.
 */
#include "core/friends/Friend.h"

#include "core/Debug.h"
#include "core/friends/AvatarPicture.h"
#include "ostrel/Texture.h"

namespace core {

void Friend::setServices(runtime::iHttp& p_http, runtime::iBitmaps& p_bitmaps) {
    s_http = &p_http;
    s_bitmaps = &p_bitmaps;
}

void Friend::reset() {
    s_http = nullptr;
    s_bitmaps = nullptr;
    s_pictures.clear();
}

Friend::Friend(iAvatarGraphics* p_graphics, const std::string& p_placeholder) : m_graphics(p_graphics) {
    if (m_graphics == nullptr) return;
    m_avatar = m_graphics->createSprite();
    if (!m_avatar) return;
    m_avatar->initialize(p_placeholder);
    m_avatar->setPosition(0, 0);
    const int width = m_avatar->width();
    const int height = m_avatar->height();
    // Each axis is scaled by itself, so any placeholder fills the square: 80 x 160 gets 0.5 and
    // 0.25. A size of 0 would divide by zero.
    if (width > 0 && height > 0) m_avatar->setScale(AVATAR_SIZE / width, AVATAR_SIZE / height);
}

std::optional<std::string> Friend::cacheKey() const {
    if (fbid.empty()) return std::nullopt;
    return CACHE_PREFIX + fbid;
}

void Friend::reloadPicture() {
    if (const auto key = cacheKey()) {
        const auto cached = s_pictures.find(*key);
        // A restart releases every texture; a released one is fetched anew.
        if (cached != s_pictures.end() && cached->second && !cached->second->released()) {
            showPicture(cached->second);
            return;
        }
    }
    // A non-zero handle means a download is running, so repeated calls start no second one.
    if (pictureURL.empty() || s_http == nullptr || m_friendPicture != 0) return;
    if (!AvatarPicture::fromWeb(pictureURL)) {
        Debug::warning("[Frie] picture address refused: not http or https");
        return;
    }
    runtime::HttpRequest request;
    request.url = pictureURL;
    m_friendPicture = s_http->request(std::move(request), this, &Friend::onPicture);
}

void Friend::onPicture(const runtime::HttpResponse& p_response) {
    // Cleared before any early return, so that after a failure the picture can be requested again.
    m_friendPicture = 0;
    if (!p_response.ok() || s_bitmaps == nullptr) return;
    const std::optional<runtime::Bitmap> picture = s_bitmaps->decode(p_response.body);
    // Nothing that cannot be shown replaces the black square.
    if (!picture || picture->width <= 0 || picture->height <= 0) {
        Debug::info("error loaderComplete");
        return;
    }
    if (m_graphics == nullptr) return;
    const auto key = cacheKey();
    auto texture = m_graphics->makeTexture(key.value_or(CACHE_PREFIX), AvatarPicture::onWhite(*picture));
    if (!texture) return;
    if (key) s_pictures[*key] = texture;
    showPicture(texture);
}

void Friend::showPicture(const std::shared_ptr<ostrel::Texture>& p_texture) {
    if (!m_avatar || p_texture->width() <= 0) return;
    m_avatar->setTextureDirect(p_texture);
    // The width sets both factors, which keeps the proportions: a texture 200 wide gets 0.2 on
    // both axes.
    const double scale = AVATAR_SIZE / p_texture->width();
    m_avatar->setScale(scale, scale);
}

void Friend::_destroy() {
    // The request was given this object as its receiver, so it is cancelled before the teardown
    // goes on.
    if (m_friendPicture != 0 && s_http != nullptr) s_http->cancel(m_friendPicture);
    m_friendPicture = 0;
    m_avatar.reset();
    AbstractClass::_destroy();
}

}  // namespace core
