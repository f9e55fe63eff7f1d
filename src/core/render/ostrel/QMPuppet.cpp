#include "core/render/ostrel/QMPuppet.h"

#include <map>
#include <memory>

#include "base/ProcessState.h"
#include "clip/OstrelTextureRegistry.h"
#include "core/Debug.h"
#include "core/GfxLoader.h"
#include "ostrel/Engine.h"

namespace core {

namespace {

// One registry per store for the life of the process: the clip caches keep
// pointers to it across clips, and a restart's new engine gets its own.
std::map<ostrel::TextureStore*, std::unique_ptr<clip::OstrelTextureRegistry>>& registries() {
    static std::map<ostrel::TextureStore*, std::unique_ptr<clip::OstrelTextureRegistry>> table;
    return table;
}

// A new process has no store yet; the clip caches that point at these go first.
const base::ProcessState::Part REGISTRIES_STATE{"core::QMPuppet", [] { registries().clear(); }};

}  // namespace

clip::iTextureRegistry* QMPuppet::registry() {
    ostrel::Engine* engine = ostrel::Engine::current();
    if (engine == nullptr) return nullptr;
    auto& entry = registries()[&engine->textures()];
    // A clip page whose file was kept gives its pixels to the GPU and keeps none.
    if (!entry) entry = std::make_unique<clip::OstrelTextureRegistry>(engine->textures(), &GfxLoader::reloadOf);
    return entry.get();
}

void QMPuppet::onAttach() {
    GClip::onAttach();
    m_stopped = false;
    stopPuppet();
}

void QMPuppet::playPuppet() {
    if (!m_stopped) return;
    m_stopped = false;
    play();
}

void QMPuppet::stopPuppet() {
    if (m_stopped) return;
    m_stopped = true;
    pause();
}

void QMPuppet::update(double p_milliseconds) {
    if (m_stopped) return;
    try {
        GClip::update(p_milliseconds * SPEED);
    } catch (...) {
        Debug::warning("QMPuppet.update unknown error");
    }
}

void QMPuppet::render(ostrel::RenderContext& p_context) {
    try {
        GClip::render(p_context);
    } catch (...) {
        Debug::warning("QMPuppet.render unknown error");
    }
}

void QMPuppet::disposePuppet() {
    m_stopped = false;
    stopPuppet();
    if (base::Signal<double>* frames = frameSignal()) frames->remove(static_cast<GClip*>(this), &GClip::update);
    dispose();
}

}  // namespace core
