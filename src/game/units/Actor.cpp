/*
 * Holds a battle unit's position and definition and builds the two components that show and move
 * it. The services and the definition have to be set before addGraphicsComponent, which reads
 * both, and the simulation before addMovement. Position changes are stored here and pushed on to
 * the look, and onTick passes it the elapsed time. _destroy lets go of the components and the
 * definition before the base class finishes.
 */
#include "game/units/Actor.h"

#include "core/utils/MathUtil.h"
#include "game/Actors.h"
#include "game/physics/ActorMovement.h"
#include "game/units/ActorGraphics.h"

namespace game {

namespace {
// The chain's multiplier at which a unit takes its second and third look.
constexpr double SECOND_LOOK = 1.25;
constexpr double THIRD_LOOK = 1.75;
constexpr const char* PNG = ".png";

// A colour's unit picture: its file without ".png", the drawn variant's suffix, ".png".
std::string unitTexture(const std::string& p_file, const char* p_suffix) {
    std::string name = p_file;
    // Cuts only the first ".png", so "ant.png" with "b" gives "antb.png"; a name without the
    // extension is kept whole and gives the same result.
    if (const auto at = name.find(PNG); at != std::string::npos) name.erase(at, 4);
    return name + p_suffix + PNG;
}
}  // namespace

Actor::Actor(std::string p_type) : m_type(std::move(p_type)) {}

Actor::~Actor() = default;

void Actor::setDefinition(std::shared_ptr<PawnDefinition> p_definition) {
    m_definition = std::move(p_definition);
    // A copy, so collision_size() still answers after _destroy has dropped the definition. A null
    // pawn gives 0.
    m_collisionSize = m_definition ? m_definition->collision_size : 0;
}

void Actor::setServices(const UnitServices& p_services) {
    m_services = p_services;
    m_sounds = p_services.sounds;
    m_simulation = p_services.simulation;
}

void Actor::setPosition(double p_x, double p_y) {
    m_x = p_x;
    m_y = p_y;
    if (m_graphics) m_graphics->setPosition(p_x, p_y);
}

Actors* Actor::parentGroup() const { return m_parentGroup.live(); }

void Actor::setParentGroup(Actors* p_group) { m_parentGroup = base::Ref<Actors>(p_group); }

iMovementSimulation* Actor::movementComponent() const { return m_movement.get(); }

void Actor::onTick(int p_milliseconds) {
    if (m_graphics) m_graphics->onUpdate(p_milliseconds);
}

void Actor::addGraphicsComponent(core::iRenderSystem* p_renderSystem, core::iDisplayObject* p_container,
                                 double p_assetScale, double p_damageMultiplier) {
    // Changed on a local copy: the given layer and render system go to the look only, and
    // services() keeps what the list handed over.
    UnitServices services = m_services;
    services.renderSystem = p_renderSystem;
    services.container = p_container;
    m_graphics = base::makeOwned<ActorGraphics>(*this, "graphics", services);
    m_graphics->init();

    std::string texture;
    double scale = 1;
    int textureId = 0;
    if (m_definition && m_definition->type == TYPE_ARMY) {
        static constexpr const char* SUFFIXES[] = {"b", "c", ""};
        const char* suffix = SUFFIXES[core::MathUtil::intervalRandomInt(1, 3) - 1];
        // A limit belongs to the higher look: 1.25 already takes asset2 and 1.75 takes asset3. The
        // default multiplier 0 takes asset1.
        const auto& asset = p_damageMultiplier < SECOND_LOOK  ? m_definition->asset1
                            : p_damageMultiplier < THIRD_LOOK ? m_definition->asset2
                                                              : m_definition->asset3;
        // A missing look gives a name no texture has: the unit flies unseen.
        texture = unitTexture(asset ? asset->file : std::string(), suffix);
        scale = asset ? asset->scale : 0;
    } else if (m_definition) {
        texture = m_definition->asset_file();
        scale = m_definition->asset_scale();
        textureId = m_definition->id_def();
    }

    // This asks the unit's own type, where the branch above asked the pawn's. A germ uses neither
    // the texture nor the scale worked out there.
    if (m_type == TYPE_ENEMY) {
        m_graphics->createAnimation(m_definition ? m_definition->animation : nullptr);
    } else {
        m_graphics->setTexture(texture, textureId);
        m_graphics->setScale(p_assetScale * scale, p_assetScale * scale);
    }
    // Matters for a sprite only; a germ's clip joined the layer in createAnimation.
    m_graphics->addToScene();
    // setPosition only stores the place while there is no look, so the stored place is handed over
    // here.
    m_graphics->setPosition(m_x, m_y);
}

void Actor::addMovement(bool p_fixed) {
    m_movement = base::makeOwned<ActorMovement>(m_simulation, *this, "movement");
    m_movement->init();
    m_movement->setFixed(p_fixed);
}

void Actor::_destroy() {
    m_parentGroup.reset();
    // Lets the particle go at once; it leaves the simulation at its next step.
    m_movement = nullptr;
    // Both components were built with a reference to this unit, so they go while it is still
    // whole.
    m_graphics = nullptr;
    m_definition.reset();
    AbstractClass::_destroy();
}

}  // namespace game
