#include "core/render/ostrel/TextureManager.h"

#include "ostrel/Engine.h"
#include "ostrel/TextureStore.h"

namespace core {

namespace {
constexpr std::string_view PNG = ".png";
}

ostrel::TextureStore* TextureManager::store() {
    ostrel::Engine* engine = ostrel::Engine::current();
    return engine != nullptr ? &engine->textures() : nullptr;
}

ostrel::TexturePtr TextureManager::getTexture(const std::string& p_id) {
    const ostrel::TextureStore* textures = store();
    if (textures == nullptr) return nullptr;
    if (ostrel::TexturePtr found = textures->get(p_id)) return found;
    const std::size_t at = p_id.find(PNG);
    if (at == std::string::npos) return nullptr;
    std::string shorter = p_id;
    shorter.erase(at, PNG.size());
    return textures->get(shorter);
}

std::vector<ostrel::TexturePtr> TextureManager::getTextures(const std::vector<std::string>& p_ids) {
    std::vector<ostrel::TexturePtr> result;
    result.reserve(p_ids.size());
    const ostrel::TextureStore* textures = store();
    for (const std::string& id : p_ids) result.push_back(textures != nullptr ? textures->get(id) : nullptr);
    return result;
}

}  // namespace core
