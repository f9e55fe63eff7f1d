/*
 * Looks up, creates and frees textures in the store of whichever engine is running. The class
 * keeps no state: each call asks store() afresh and copes with nullptr when no engine exists. An
 * atlas goes in through loadAtlas, which makes the page and then cuts regions from it, and leaves
 * through unloadAtlas under the same name.
 */
#include "core/render/ostrel/TextureManager.h"

#include "clip/GClip.h"
#include "core/Debug.h"
#include "core/ErrorScreen.h"
#include "core/GfxLoader.h"
#include "core/Switches.h"
#include "ostrel/Engine.h"
#include "ostrel/TextureStore.h"
#include "runtime/Device.h"

namespace core {

namespace {
constexpr std::string_view PNG = ".png";
}

ostrel::TextureStore* TextureManager::store() {
    ostrel::Engine* engine = ostrel::Engine::current();
    return engine != nullptr ? &engine->textures() : nullptr;
}

TexturePtr TextureManager::makeFromBitmap(const std::string& p_id, runtime::Bitmap p_bitmap) {
    ostrel::TextureStore* textures = store();
    return textures != nullptr ? textures->makeFromBitmap(p_id, std::move(p_bitmap)) : nullptr;
}

void TextureManager::release(const std::string& p_id) {
    ostrel::TextureStore* textures = store();
    // Asks first, so releasing an unknown id, or the same id twice, does nothing.
    if (textures != nullptr && textures->has(p_id)) textures->release(p_id);
}

int textureWidth(const ostrel::Texture& p_texture) { return p_texture.width(); }

int textureHeight(const ostrel::Texture& p_texture) { return p_texture.height(); }

bool textureReleased(const ostrel::Texture& p_texture) { return p_texture.released(); }

TexturePtr TextureManager::getTexture(const std::string& p_id) {
    const ostrel::TextureStore* textures = store();
    if (textures == nullptr) return nullptr;
    // The exact id wins, so a texture really stored with ".png" in its name is found before the
    // shortened form is tried.
    if (ostrel::TexturePtr found = textures->get(p_id)) return found;
    const std::size_t at = p_id.find(PNG);
    if (at == std::string::npos) return nullptr;
    std::string shorter = p_id;
    // Only the first match goes, wherever it stands: "hero.png" becomes "hero", and "a.png_2"
    // becomes "a_2". The search is case-sensitive, so "hero.PNG" gets no second try.
    shorter.erase(at, PNG.size());
    return textures->get(shorter);
}

std::vector<ostrel::TexturePtr> TextureManager::getTextures(const std::vector<std::string>& p_ids) {
    std::vector<ostrel::TexturePtr> result;
    result.reserve(p_ids.size());
    const ostrel::TextureStore* textures = store();
    // Unknown ids keep their place as nullptr, so result[i] always belongs to p_ids[i]. The ".png"
    // fallback of getTexture does not apply here.
    for (const std::string& id : p_ids) result.push_back(textures != nullptr ? textures->get(id) : nullptr);
    return result;
}

void TextureManager::loadAtlas(const std::string& p_name, std::shared_ptr<const runtime::Bitmap> p_page,
                               std::optional<std::string_view> p_xml) {
    Debug::trace("PARSE atlas: " + p_name);
    ostrel::TextureStore* textures = store();
    // A solver run fetches no pictures: its atlas stages find none, by design.
    if (!Switches::isGRAPHIC_ON && (!p_page || textures == nullptr)) return;
    const std::string failure = "loadAtlas " + p_name;
    // With graphics on, any missing piece ends here. With graphics off, only a missing XML can,
    // since the line above has already returned for a missing page or store.
    if (textures == nullptr || !p_page || !p_xml) {
        ErrorScreen::showError(failure);
        return;
    }
    const ostrel::TexturePtr page = textures->makeFromBitmap(p_name, p_page);
    // The page must be in the store under p_name before the cut, which finds it by that name.
    if (!page || !textures->cutAtlas(p_name, *p_xml, true)) {
        Debug::error(textures->lastError());
        ErrorScreen::showError(failure);
        return;
    }
    // Set last, so only an atlas that was cut successfully gets a way to reload its page.
    page->setReload(GfxLoader::reloadOf(p_page));
}

void TextureManager::unloadAtlas(const std::string& p_name) {
    Debug::trace("DISPOSE atlas: " + p_name);
    ostrel::TextureStore* textures = store();
    // An unknown atlas is only traced, with no error screen, so unloading twice does no harm.
    if (textures == nullptr || !textures->has(p_name)) {
        Debug::trace("texture nenajdena: " + p_name);
        return;
    }
    textures->release(p_name);
}

void TextureManager::dispose() {
    // Clips drop their cached data before the store releases the textures, and this happens even
    // when no engine is running.
    clip::GClip::disposeAll();
    if (ostrel::TextureStore* textures = store()) textures->releaseAll();
}

}  // namespace core
