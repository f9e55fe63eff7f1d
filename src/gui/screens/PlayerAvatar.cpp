/*
 * Draws a face sprite under a frame sprite and replaces the default face with a downloaded picture
 * when one can be had. show() builds both sprites and may start a request, onPicture() decodes the
 * answer into the static texture, and showTexture() fits that texture to the default face's size.
 * Later avatars take the static texture and skip the download.
 */
#include "gui/screens/PlayerAvatar.h"

#include "core/GfxLoader.h"
#include "core/friends/AvatarPicture.h"
#include "core/login/FacebookSession.h"
#include "core/render/iRenderSystem.h"
#include "core/render/ostrel/TextureManager.h"
#include "runtime/Device.h"

namespace gui {

PlayerAvatar::PlayerAvatar(core::iGuiModules* p_modules) : QMGuiElement(p_modules, 0, 0) {}

core::TexturePtr PlayerAvatar::texture() {
    // A texture the renderer has released is dropped here, so the next show() can ask for the
    // picture again.
    if (s_texture && core::textureReleased(*s_texture)) s_texture.reset();
    return s_texture;
}

void PlayerAvatar::show() {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr || m_avatar) return;
    m_avatar = render->createSprite();
    m_avatar->initialize(std::string(FACE));
    // The default face's size is kept as the measure for any picture: a face 80 wide and a picture
    // 200 wide give a scale of 0.4.
    m_width = m_avatar->width();
    m_height = m_avatar->height();
    if (auto shared = texture()) showTexture(shared);
    m_avatar->addToContainer(m_container.get());
    m_avatar_holder = render->createSprite();
    m_avatar_holder->initialize(std::string(FRAME));
    m_avatar_holder->addToContainer(m_container.get());

    const std::string& address = core::FacebookSession::avatar;
    runtime::iHttp* http = core::GfxLoader::http();
    if (address.empty() || texture() || http == nullptr || !core::AvatarPicture::fromWeb(address)) return;
    runtime::HttpRequest request;
    request.url = address;
    m_request = http->request(std::move(request), this, &PlayerAvatar::onPicture);
}

void PlayerAvatar::onPicture(const runtime::HttpResponse& p_response) {
    // Zero means no request is pending, so _destroy() will not cancel one that has already been
    // answered.
    m_request = 0;
    // Another avatar's download made the picture first: this one shows it too.
    if (auto shared = texture()) {
        showTexture(shared);
        return;
    }
    if (!p_response.ok() || core::GfxLoader::bitmaps() == nullptr) return;
    const auto picture = core::GfxLoader::bitmaps()->decode(p_response.body);
    if (!picture || picture->width <= 0 || picture->height <= 0) return;
    s_texture = core::TextureManager::makeFromBitmap(TEXTURE_ID, core::AvatarPicture::onWhite(*picture));
    if (s_texture) showTexture(s_texture);
}

void PlayerAvatar::showTexture(const core::TexturePtr& p_texture) {
    if (!m_avatar || !p_texture || core::textureWidth(*p_texture) <= 0 || core::textureHeight(*p_texture) <= 0) return;
    m_avatar->setTextureDirect(p_texture);
    m_avatar->setScale(m_width / core::textureWidth(*p_texture), m_height / core::textureHeight(*p_texture));
}

void PlayerAvatar::_destroy() {
    // A pending request is cancelled so that its answer cannot reach a destroyed avatar.
    if (m_request != 0 && core::GfxLoader::http() != nullptr) core::GfxLoader::http()->cancel(m_request);
    m_avatar = nullptr;
    m_avatar_holder = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
