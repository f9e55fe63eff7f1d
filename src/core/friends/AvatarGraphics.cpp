/*
 * Joins the render system, which supplies the sprites, to the texture store, which keeps pictures
 * by id. Both methods return null when their source has nothing to give, so callers check the
 * result.
 */
#include "core/friends/AvatarGraphics.h"

#include "core/Debug.h"
#include "core/friends/AvatarSprite.h"
#include "core/render/ostrel/TextureManager.h"
#include "ostrel/TextureStore.h"

namespace core {

base::Owned<iAvatarSprite> AvatarGraphics::createSprite() {
    base::Owned<iSprite> sprite = m_renderSystem.createSprite();
    if (!sprite) return nullptr;
    return base::makeOwned<AvatarSprite>(std::move(sprite));
}

std::shared_ptr<ostrel::Texture> AvatarGraphics::makeTexture(const std::string& p_id, runtime::Bitmap p_bitmap) {
    ostrel::TextureStore* store = TextureManager::store();
    if (store == nullptr) return nullptr;
    // Two friends with one social id fetch the same picture; the first one made stays.
    if (ostrel::TexturePtr existing = store->get(p_id); existing && !existing->released()) return existing;
    // Reached also when the id's texture was released: a new one is then made under the same id.
    ostrel::TexturePtr texture = store->makeFromBitmap(p_id, std::move(p_bitmap));
    if (!texture) Debug::warning("[Frie] the picture could not become a texture: " + store->lastError());
    return texture;
}

}  // namespace core
