/*
 * Forwards the map room's calls to one skeletal clip, which exists only after load has built it.
 * Until then, and again after _destroy, setters do nothing and getters answer neutral values:
 * position 0, scale 1, not visible. So load must come before any state, position or callback,
 * because a value set earlier is not remembered. The definition is looked up once in the
 * constructor and does not depend on the clip.
 */
#include "gui/NPC.h"

#include "EmbeddedFiles.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "gui/GuiRequirements.h"
#include "gui/NPCLoader.h"

namespace gui {

NPC::NPC(GuiRequirements* p_modules, int p_id) : m_id(p_id), m_modules(p_modules) {
    // m_definition stays null for id 0 or when there are no definitions; level() then answers 0
    // and hasSecondAnimation() false.
    if (m_id == 0 || m_modules == nullptr || m_modules->definitionsSystem() == nullptr) return;
    if (game::NPCDefinitions* npcs = m_modules->definitionsSystem()->npcDefinitions()) m_definition = npcs->get(m_id);
}

void NPC::load(const std::string& p_name, int p_disease, const NPCLoader& p_loader) {
    if (m_modules == nullptr || m_modules->renderSystem() == nullptr) return;
    // A second load replaces the clip, and whatever was set on the old one is not carried over.
    m_animation = m_modules->renderSystem()->createPuppet();
    if (!m_animation) return;
    if (p_disease >= 1 && p_disease <= NPCLoader::LAST_MAP_DISEASE) {
        // The atlas text and the page share one key, while the JSON has one per character. For
        // disease 1 and SS_An_Character_Map_Cat_1 these are DISEASES/01/1_Sleeping_Sickness and
        // DISEASES/01/SS_An_Character_Map_Cat_1, the same names the loader stores its files under.
        const std::string atlas = NPCLoader::atlasName(p_disease);
        m_animation->load(p_name, p_loader.getAtlas(atlas), p_loader.getGfx(atlas),
                          p_loader.getJson(NPCLoader::jsonName(p_disease, p_name)));
        return;
    }
    // Copies the compiled-in bytes into a string; a path that is not compiled in gives nullopt.
    const auto text = [](std::string_view p_path) -> std::optional<std::string> {
        const auto bytes = embeddedFile(p_path);
        return bytes ? std::optional<std::string>(std::string(*bytes)) : std::nullopt;
    };
    // The door does not use p_name: it is the same clip whatever name the caller passes.
    m_animation->load(DOOR_ID, text(DOOR.atlas), DOOR.loadedPage(), text(DOOR.json));
}

void NPC::setState(const std::string& p_name, bool p_loop) {
    if (m_animation) m_animation->setState(p_name, p_loop);
}
void NPC::play() {
    if (m_animation) m_animation->playAnimation();
}
void NPC::update(int p_milliseconds) {
    if (m_animation) m_animation->update(p_milliseconds);
}
void NPC::addOnEndCallback(const base::Object* p_receiver, core::iPuppet::EndCallback p_callback) {
    if (m_animation) m_animation->addOnEndCallback(p_receiver, std::move(p_callback));
}
void NPC::removeEndCallback() {
    if (m_animation) m_animation->removeEndCallback();
}
double NPC::x() const { return m_animation ? m_animation->x() : 0; }
double NPC::y() const { return m_animation ? m_animation->y() : 0; }
void NPC::setX(double p_x) {
    if (m_animation) m_animation->setX(p_x);
}
void NPC::setY(double p_y) {
    if (m_animation) m_animation->setY(p_y);
}
void NPC::setPosition(double p_x, double p_y) {
    if (m_animation) m_animation->setPosition(p_x, p_y);
}
double NPC::scaleX() const { return m_animation ? m_animation->scaleX() : 1; }
double NPC::scaleY() const { return m_animation ? m_animation->scaleY() : 1; }
void NPC::setScaleX(double p_scale) {
    if (m_animation) m_animation->setScaleX(p_scale);
}
void NPC::setScaleY(double p_scale) {
    if (m_animation) m_animation->setScaleY(p_scale);
}
bool NPC::visible() const { return m_animation && m_animation->visible(); }
void NPC::setVisible(bool p_visible) {
    if (m_animation) m_animation->setVisible(p_visible);
}
void NPC::setMouseEnabled(bool p_enabled) {
    if (m_animation) m_animation->setMouseEnabled(p_enabled);
}

core::PuppetPoint NPC::getPivot() const {
    if (!m_animation) return {};
    // A clip that has no pivot at index 0 answers a default point, just as a missing clip does.
    return m_animation->getPivot(0).value_or(core::PuppetPoint{});
}

void NPC::_destroy() {
    // Letting the clip go first turns later calls on this object into no-ops.
    m_animation = nullptr;
    base::Object::_destroy();
}

}  // namespace gui
