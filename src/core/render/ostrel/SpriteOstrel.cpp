/*
 * Shows one texture on a node of its own and passes that node's pointer events on as the sprite's
 * own signals. The constructor makes the node, and initialize() connects the events, so no pointer
 * event is passed on before it has run. Textures come from TextureManager by id or are handed in
 * directly. The sprite remembers its container and leaves it on destroy, before the node is
 * released.
 */
#include "core/render/ostrel/SpriteOstrel.h"

#include <any>
#include <cmath>
#include <exception>

#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/render/ostrel/EngineFilter.h"
#include "core/render/ostrel/TextureManager.h"
#include "ostrel/TextureStore.h"

namespace core {

// The last argument makes scale and alpha read 0 once the node is gone.
SpriteOstrel::SpriteOstrel() : OstrelDisplay(NodeHandle(ostrel::Node::create()), "SpriteOstrel", 0) {
    if (ostrel::Node* n = m_handle.node()) m_sprite = n->addComponent<ostrel::Sprite>();
}

void SpriteOstrel::initialize(const std::optional<std::string>& p_textureId) {
    if (m_destroyed) return;
    m_signalsLive = true;
    if (p_textureId) showTexture(*p_textureId);
    ostrel::Node* n = m_handle.node();
    if (n == nullptr) return;
    n->signalOnMouseClick.add(this, &SpriteOstrel::onNodeClick);
    n->signalOnMouseUp.add(this, &SpriteOstrel::onNodeUp);
    n->signalOnMouseDown.add(this, &SpriteOstrel::onNodeDown);
    n->signalOnMouseMove.add(this, &SpriteOstrel::onNodeMove);
    n->signalOnMouseOut.add(this, &SpriteOstrel::onNodeOut);
}

void SpriteOstrel::showTexture(const std::string& p_textureId) {
    ostrel::TexturePtr texture = TextureManager::getTexture(p_textureId);
    // A missing texture is logged and the present picture stays.
    if (!texture) {
        Debug::error("chyba textura: " + p_textureId);
        return;
    }
    if (ostrel::Sprite* s = sprite()) s->setTexture(std::move(texture));
}

void SpriteOstrel::setTexture(const std::string& p_textureId) {
    // An empty id is ignored here and does not count as a missing texture.
    if (m_destroyed || p_textureId.empty()) return;
    showTexture(p_textureId);
}

void SpriteOstrel::onNodeClick(const ostrel::PointerInput& p_input) {
    MouseEvent event{this};
    if (p_input.current != nullptr) {
        // The event gets a name only if the current node's user value holds exactly a std::string.
        // The pointer form of any_cast gives null for any other type, a plain char pointer
        // included, where the reference form would throw.
        if (const auto* name = std::any_cast<std::string>(&p_input.current->userValue)) event.name = *name;
    }
    m_click.dispatch(event);
}

// Press and release report stage coordinates but a move reports local ones, so a listener must not
// subtract one from the other.
void SpriteOstrel::onNodeDown(const ostrel::PointerInput& p_input) {
    m_down.dispatch(MouseEvent{this, std::nullopt, p_input.stageX, p_input.stageY});
}

void SpriteOstrel::onNodeUp(const ostrel::PointerInput& p_input) {
    m_up.dispatch(MouseEvent{this, std::nullopt, p_input.stageX, p_input.stageY});
}

void SpriteOstrel::onNodeMove(const ostrel::PointerInput& p_input) {
    m_move.dispatch(MouseEvent{this, std::nullopt, p_input.localX, p_input.localY});
}

void SpriteOstrel::onNodeOut() { m_out.dispatch(MouseEvent{this}); }

void SpriteOstrel::_destroy() {
    if (!m_destroyed) {
        // Set before anything else, so that a second call arriving during the teardown skips this
        // block and goes straight to the base.
        m_destroyed = true;
        // Has to come before the handle is released: a sprite acting as container ignores a child
        // whose handle is already released, and would not detach it.
        removeFromContainer();
        m_click.removeAll();
        m_down.removeAll();
        m_up.removeAll();
        m_move.removeAll();
        m_out.removeAll();
        m_signalsLive = false;
        try {
            m_handle.release();  // the texture stays: atlas textures are shared
        } catch (const std::exception& p_failure) {
            Debug::error("SpriteOstrel.destroy", p_failure.what());
        }
    }
    iSprite::_destroy();
}

void SpriteOstrel::add(iDisplayObject* p_child, int p_index) {
    NodeHandle* child = NodeHandle::of(p_child);
    if (p_child == nullptr) {
        Debug::error("SpriteOstrel.addChild ");
        return;
    }
    // A handle released on either side is passed over silently, while a parent node that is
    // missing for another reason is logged below.
    if (m_handle.released() || child == nullptr || child->released()) return;
    ostrel::Node* parent = m_handle.node();
    if (parent == nullptr || !child->attachTo(*parent, p_index)) Debug::error("SpriteOstrel.addChild ");
}

void SpriteOstrel::remove(iDisplayObject* p_child) {
    NodeHandle* child = NodeHandle::of(p_child);
    if (p_child == nullptr) {
        Debug::error("SpriteOstrel.removeChild: Node already disposed.");
        return;
    }
    if (m_handle.released() || child == nullptr || child->released()) return;
    ostrel::Node* parent = m_handle.node();
    // The same split as in add(): a released handle is silent, a node that is gone without a
    // release is an error.
    if (parent == nullptr || child->node() == nullptr) {
        Debug::error("SpriteOstrel.removeChild: Node already disposed.");
        return;
    }
    child->detachFrom(*parent);
}

void SpriteOstrel::addToContainer(iDisplayObject* p_container, int p_index) {
    if (m_destroyed || p_container == nullptr) return;
    // Adding to the present container again does nothing, so a new p_index does not reorder the
    // sprite; take it out first for that.
    if (m_parent.get() == p_container) return;
    if (m_parent) removeFromContainer();
    m_parent = p_container;
    p_container->add(this, p_index);
}

void SpriteOstrel::removeFromContainer() {
    try {
        if (iDisplayObject* container = m_parent.get()) container->remove(this);
    } catch (const std::exception&) {
        Debug::error("SpriteOstrel.removeChild : Node already disposed.");
    }
    // Cleared after a caught failure too; otherwise addToContainer() would take the sprite as
    // still inside and refuse to add it there again.
    m_parent.reset();
}

// --- Placement and look: applied while the node is there ---------------------------

void SpriteOstrel::setScale(double p_x, double p_y) {
    if (ostrel::Node* n = use()) n->setScale(p_x, p_y);
}

void SpriteOstrel::setColor(double p_red, double p_green, double p_blue) {
    if (ostrel::Node* n = use()) n->setColour(p_red, p_green, p_blue);
}

// Without a node the three colour channels read 1, although scale and alpha read 0.
double SpriteOstrel::red() const {
    const ostrel::Node* n = m_handle.node();
    return n != nullptr ? n->red() : 1;
}

double SpriteOstrel::green() const {
    const ostrel::Node* n = m_handle.node();
    return n != nullptr ? n->green() : 1;
}

double SpriteOstrel::blue() const {
    const ostrel::Node* n = m_handle.node();
    return n != nullptr ? n->blue() : 1;
}

void SpriteOstrel::setRed(double p_value) {
    if (ostrel::Node* n = use()) n->setRed(p_value);
}

void SpriteOstrel::setGreen(double p_value) {
    if (ostrel::Node* n = use()) n->setGreen(p_value);
}

void SpriteOstrel::setBlue(double p_value) {
    if (ostrel::Node* n = use()) n->setBlue(p_value);
}

// --- Texture --------------------------------------------------------------------

int SpriteOstrel::width() const {
    const ostrel::Sprite* s = sprite();
    const ostrel::Node* n = m_handle.node();
    if (s == nullptr || n == nullptr || !s->texture()) return 0;
    // Uses the size of the scale without its sign, so a mirrored sprite keeps a positive width,
    // and cuts the fraction: 101 pixels at scale -0.5 give 50. The scale of ancestors is not
    // counted.
    return base::truncate(s->texture()->width() * std::abs(n->scaleX()));
}

int SpriteOstrel::height() const {
    const ostrel::Sprite* s = sprite();
    const ostrel::Node* n = m_handle.node();
    if (s == nullptr || n == nullptr || !s->texture()) return 0;
    // Worked out like the width, on the other axis: 33 pixels at scale 1.5 give 49.
    return base::truncate(s->texture()->height() * std::abs(n->scaleY()));
}

void SpriteOstrel::disposeTexture() {
    ostrel::Sprite* s = sprite();
    if (s == nullptr || !s->texture()) return;
    // This copy keeps the texture alive after the sprite lets go of it, as its id is still needed
    // below.
    const ostrel::TexturePtr texture = s->texture();
    Debug::trace("SpriteOstrel.disposeTexture: " + texture->id());
    s->setTexture(nullptr);
    // Only a picture of this sprite alone: the store forgets it and its GPU copy goes.
    if (ostrel::TextureStore* store = TextureManager::store();
        store != nullptr && store->get(texture->id()) == texture) {
        // Reached only if the store holds this very texture under the id; a different one
        // registered under the same id is left alone.
        store->release(texture->id());
    }
}

void SpriteOstrel::setTextureDirect(std::shared_ptr<ostrel::Texture> p_texture) {
    // Null is ignored, so this cannot clear the picture.
    if (!p_texture) return;
    if (ostrel::Sprite* s = sprite()) s->setTexture(std::move(p_texture));
}

void SpriteOstrel::setFilter(FilterPtr p_filter) {
    if (ostrel::Sprite* s = sprite()) s->setFilter(EngineFilter::of(p_filter));
}

void SpriteOstrel::resetFilter() {
    if (ostrel::Sprite* s = sprite()) s->setFilter(nullptr);
}

void SpriteOstrel::setPreMultiplied(bool p_premultiplied) {
    ostrel::Sprite* s = sprite();
    // The flag belongs to the texture, so other sprites showing it are affected as well. It is not
    // remembered for later: with no texture set the call is lost, and a new texture brings its own
    // flag.
    if (s != nullptr && s->texture()) s->texture()->setPremultiplied(p_premultiplied);
}

}  // namespace core
