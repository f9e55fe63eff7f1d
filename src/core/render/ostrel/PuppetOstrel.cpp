/*
 * Runs a skeletal clip on a child node under the object's own node and turns the clip's end events
 * into one callback. The constructor builds the child node, a load fills it, setState() picks the
 * animation, and playAnimation() lets it move. The clip and its node are held as references that
 * can go dead, so methods fetch them anew and do nothing without them. Exceptions caught around
 * the clip calls end as a logged warning or trace, not in the caller.
 */
#include "core/render/ostrel/PuppetOstrel.h"

#include "core/Debug.h"
#include "core/GfxLoader.h"
#include "core/render/ostrel/EngineFilter.h"
#include "core/render/ostrel/TextureManager.h"
#include "ostrel/Engine.h"

namespace core {

namespace {

constexpr const char* STATE_FAILED = "nepodarilo sa setnut animaciu ";

// The warning callers look for, then the runtime's own reason on the developer output.
void warnFailure(const std::string& p_warning) {
    Debug::warning(p_warning);
    try {
        // Rethrows the exception being handled just to read its text, so this may be called only
        // from inside a catch block; with no exception in flight a bare throw ends the program.
        throw;
    } catch (const std::exception& failure) {
        Debug::trace(failure.what());
    } catch (...) {
    }
}

}  // namespace

PuppetOstrel::PuppetOstrel() {
    clip::iTextureRegistry* registry = QMPuppet::registry();
    ostrel::Node* own = m_handle.node();
    // Without an engine there is no registry. The object then stays an empty container: m_puppet
    // is never set, and the clip methods fall through their null checks.
    if (registry == nullptr || own == nullptr) {
        Debug::warning("PuppetOstrel.addChild");
        return;
    }
    base::Owned<ostrel::Node> clipNode = ostrel::Node::create();
    // The clip's node starts deaf to the pointer; setMouseEnabled() below switches it together
    // with the object's own node.
    clipNode->setMouseEnabled(false);
    m_puppet = clipNode->addComponent<QMPuppet>(*registry);
    // The reference has to be taken before the move below, which leaves clipNode empty and gives
    // the node to its parent.
    m_clipNode = clipNode.get();
    own->addChild(std::move(clipNode), 0);
}

void PuppetOstrel::load(const std::string& p_id, const std::optional<std::string>& p_atlas,
                        std::shared_ptr<const runtime::Bitmap> p_page, const std::optional<std::string>& p_json) {
    // Kept even if the load is skipped below, so that id() and later log lines name the clip that
    // was asked for.
    m_id = p_id;
    QMPuppet* clip = m_puppet.live();
    // One missing part skips the whole load without a warning.
    if (clip == nullptr || !p_atlas || !p_page || !p_json) return;
    Debug::trace("PuppetOstrel.load " + p_id);
    // Each step on its own: a broken atlas still lets the structure be tried.
    try {
        clip->setupLoaded(p_id, *p_atlas, std::move(p_page));
    } catch (...) {
        warnFailure("setupLoaded " + p_id);
    }
    try {
        clip->addStructureLoaded(p_id, *p_json);
    } catch (...) {
        warnFailure("addStructureLoaded " + p_id);
    }
    try {
        clip->setActiveStructure(p_id, "", false);
    } catch (...) {
        warnFailure("setActiveStructure " + p_id);
    }
}

void PuppetOstrel::loadEmbedded(const std::string& p_id, std::optional<std::string_view> p_atlas,
                                std::optional<std::string_view> p_pagePng, const std::optional<std::string>& p_json) {
    m_id = p_id;
    QMPuppet* clip = m_puppet.live();
    if (clip == nullptr || !p_atlas || !p_pagePng || !p_json) return;
    // One try around all the steps, unlike load(): the first failure skips the rest.
    try {
        const runtime::iBitmaps* bitmaps = GfxLoader::bitmaps();
        // Thrown so that a missing decoder is logged by the same handler as a broken atlas or
        // structure.
        if (bitmaps == nullptr) throw std::runtime_error("no bitmap decoder");
        clip->setupEmbedded(p_id, *p_atlas, std::string(*p_pagePng), *bitmaps);
        clip->addStructureLoaded(p_id, *p_json);
        clip->setActiveStructure(p_id, "", false);
    } catch (...) {
        warnFailure("load puppet " + p_id);
    }
}

// Puts the end listener on the clip's current animation state, once for each state. The state is
// remembered only to be compared by address, and only after the listener was added, so a clip that
// has no end signal yet is tried again at the next call.
void PuppetOstrel::listenForEnd() {
    QMPuppet* clip = m_puppet.live();
    const clip::AnimationState* state = clip != nullptr ? clip->activeAnimationState() : nullptr;
    if (state == nullptr || state == m_listenedState) return;
    if (clip::Listeners<int>* ends = clip->onEnd()) {
        ends->add(this, &PuppetOstrel::onClipEnd);
        m_listenedState = state;
    }
}

// The end listener is muted, not taken off, around the replacement: the
// replaced animation's end is no end for the caller, and the listener stays
// in place even when the name is unknown and the replacement fails.
void PuppetOstrel::setState(const std::string& p_name, bool p_loop) {
    QMPuppet* clip = m_puppet.live();
    if (clip == nullptr) return;
    // Called before the change so that the present state has a listener to mute, and again at the
    // end in case the change brought a new state.
    listenForEnd();
    // Stored before the attempt: the warning below prints the name, and state() reports it even
    // when the clip refused it.
    m_state = p_name;
    m_loop = p_loop;
    try {
        if (clip::Listeners<int>* ends = clip->onEnd()) {
            // Has to be a named variable: it lives until the block ends, past setAnimation(), and
            // is also destroyed when that throws. An unnamed result would be gone before the
            // animation changes.
            const auto muted = ends->mute(this, &PuppetOstrel::onClipEnd);
            clip->setAnimation(p_name, p_loop);
        } else {
            clip->setAnimation(p_name, p_loop);
        }
    } catch (...) {
        warnFailure(STATE_FAILED + m_id + " " + m_state);
    }
    listenForEnd();
}

// Starts the current animation again with the loop flag of the last setState(), or without looping
// if there was none. The end listener is not muted here.
void PuppetOstrel::replay() {
    QMPuppet* clip = m_puppet.live();
    if (clip == nullptr) return;
    listenForEnd();
    try {
        clip->resetAnimation(m_loop);
    } catch (...) {
        warnFailure(STATE_FAILED + m_id + " " + m_state);
    }
}

void PuppetOstrel::onClipEnd(int) {
    if (!m_onEnd) return;
    // The slot shares the receiver's life record, so these flags can be read after the receiver
    // itself is gone. A callback added without a receiver has no such check and runs until it is
    // replaced or removed.
    if (m_onEnd.receiver && (m_onEnd.receiver->destroyed || m_onEnd.receiver->freed)) return;
    const EndCallback call = m_onEnd.call;  // the callback may replace itself or destroy this clip
    call(*this);
}

// There is one slot, so a new callback replaces the former one.
void PuppetOstrel::addOnEndCallback(const base::Object* p_receiver, EndCallback p_callback) {
    m_onEnd = EndCallbackSlot{p_receiver != nullptr ? p_receiver->life() : nullptr, std::move(p_callback)};
}

void PuppetOstrel::playAnimation() {
    if (QMPuppet* clip = m_puppet.live()) clip->playPuppet();
}

void PuppetOstrel::stopAnimation() {
    if (QMPuppet* clip = m_puppet.live()) clip->stopPuppet();
}

void PuppetOstrel::update(int p_milliseconds) {
    // A stopped clip ignores this, since QMPuppet::update() returns early until playPuppet() has
    // run.
    if (QMPuppet* clip = m_puppet.live()) clip->update(p_milliseconds);
}

void PuppetOstrel::addToContainer(iDisplayObject* p_container) {
    m_container = p_container;
    if (p_container != nullptr) p_container->add(this);
}

void PuppetOstrel::removeFromContainer() {
    if (iDisplayObject* container = m_container.live()) container->remove(this);
}

void PuppetOstrel::setColor(double p_red, double p_green, double p_blue) {
    // Tints the clip's node rather than the object's own, which may hold other children.
    if (ostrel::Node* node = m_clipNode.live()) node->setColour(p_red, p_green, p_blue);
}

// The pointers are borrowed: the clip goes on owning its symbols, so use the list at once and
// don't keep it.
std::vector<clip::Symbol*> PuppetOstrel::getAllSymbols() const {
    std::vector<clip::Symbol*> symbols;
    const QMPuppet* clip = m_puppet.live();
    const auto* all = clip != nullptr ? clip->getAllSymbols() : nullptr;
    if (all == nullptr) return symbols;
    for (const auto& symbol : *all) symbols.push_back(symbol.get());
    return symbols;
}

clip::Symbol* PuppetOstrel::getSymbolByName(const std::string& p_name) const {
    const QMPuppet* clip = m_puppet.live();
    return clip != nullptr ? clip->getSymbolByName(p_name) : nullptr;
}

std::optional<PuppetPoint> PuppetOstrel::getPivot(int) const {
    const QMPuppet* clip = m_puppet.live();
    if (clip == nullptr) return std::nullopt;
    const std::optional<clip::ClipPoint> pivot = clip->getPivot(0);
    // No clip gives no value, while a clip without a pivot gives the point 0, 0; callers can tell
    // the two apart.
    return pivot ? PuppetPoint{pivot->x, pivot->y} : PuppetPoint{};
}

// Covers the textures the atlas loader holds and the subtextures, which are looked up by id in
// TextureManager. The flag is set on the texture objects themselves, so whatever else draws with
// them sees the change.
void PuppetOstrel::setPremultiplied(bool p_premultiplied) {
    try {
        const QMPuppet* clip = m_puppet.live();
        const clip::GAtlasTextureLoader* atlas = clip != nullptr ? clip->atlas() : nullptr;
        if (atlas == nullptr) return;
        for (const auto& [path, texture] : atlas->textures()) {
            if (texture) texture->setPremultiplied(p_premultiplied);
        }
        for (const std::string& id : atlas->subtextures()) {
            if (ostrel::TexturePtr texture = TextureManager::getTexture(id)) texture->setPremultiplied(p_premultiplied);
        }
    } catch (...) {
        Debug::trace("PuppetOstrel.premultiplied failed");
    }
}

void PuppetOstrel::setScale(double p_x, double p_y) {
    setScaleX(p_x);
    setScaleY(p_y);
}

void PuppetOstrel::setFilter(FilterPtr p_filter) {
    const std::shared_ptr<ostrel::Filter> engine = EngineFilter::of(p_filter);
    // All symbols share one engine filter, and only those present now receive it; after a load
    // that brings new symbols it has to be set again.
    for (clip::Symbol* symbol : getAllSymbols()) symbol->filter = engine;
}

void PuppetOstrel::addRenderState(const std::string& p_id, double p_x, double p_y, double p_scaleX, double p_scaleY,
                                  double p_rotation, double p_alpha) {
    if (QMPuppet* clip = m_puppet.live()) {
        clip->addRenderState(
            base::makeOwned<clip::GClipRenderState>(p_id, p_x, p_y, p_scaleX, p_scaleY, p_rotation, p_alpha));
    }
}

void PuppetOstrel::removeRenderState(const std::string& p_id) {
    if (QMPuppet* clip = m_puppet.live()) clip->removeRenderState(p_id);
}

void PuppetOstrel::removeAllRenderStates() {
    if (QMPuppet* clip = m_puppet.live()) clip->removeAllrenderStates();
}

void PuppetOstrel::setRenderStates(std::shared_ptr<RenderStates> p_states) {
    if (QMPuppet* clip = m_puppet.live()) clip->setRenderStates(std::move(p_states));
}

void PuppetOstrel::hide() {
    // Acts on the clip's node alone: alpha() and visible() of the object read as before, and
    // setAlpha() on the object does not undo it.
    if (ostrel::Node* node = m_clipNode.live()) node->setAlpha(0);
}

void PuppetOstrel::setMouseEnabled(bool p_enabled) {
    NodeOstrel::setMouseEnabled(p_enabled);
    if (ostrel::Node* node = m_clipNode.live()) node->setMouseEnabled(p_enabled);
}

void PuppetOstrel::disposeResources() {
    Debug::trace("PuppetOstrel.disposeResources " + m_id);
    if (QMPuppet* clip = m_puppet.live()) clip->GClip::disposeResources();
}

// Works by id alone and needs no living clip.
void PuppetOstrel::disposeResources(const std::string& p_id) {
    Debug::trace("PuppetOstrel.disposeResources " + p_id);
    clip::GClip::disposeResources(p_id);
}

void PuppetOstrel::_destroy() {
    try {
        if (QMPuppet* clip = m_puppet.live()) {
            // The listener goes first, so that nothing the teardown does can reach the end
            // callback.
            if (clip::Listeners<int>* ends = clip->onEnd()) ends->remove(this, &PuppetOstrel::onClipEnd);
            ostrel::Node* own = m_handle.node();
            ostrel::Node* clipNode = m_clipNode.live();
            base::Owned<ostrel::Node> taken;
            // Holding the removed node here keeps the clip component alive for disposePuppet()
            // below.
            if (own != nullptr && clipNode != nullptr) taken = own->removeChild(*clipNode);
            removeFromContainer();
            clip->disposePuppet();
            // taken goes here, with the clip's node.
        }
    } catch (...) {
        warnFailure("PuppetOstrel.destroy");
    }
    // Outside the try, so a caught failure still drops the references and goes on to the base
    // teardown. The container reference has to last until removeFromContainer() has used it.
    m_puppet = nullptr;
    m_clipNode = nullptr;
    m_onEnd = {};
    m_container = nullptr;
    NodeOstrel::_destroy();
}

}  // namespace core
