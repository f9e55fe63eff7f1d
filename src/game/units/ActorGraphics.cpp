/*
 * Draws a unit as a sprite or as an animated clip. _init makes the sprite and createAnimation
 * replaces it with a clip, so the setters write to whichever exists and do nothing when neither
 * does. The clip's current state decides which animation may start: a refused request is dropped,
 * not queued, and one-off animations lead back to idle through an end callback. Dying hands the
 * clip over to the level's effect clips, after which the animation calls find no clip and return.
 */
#include "game/units/ActorGraphics.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/render/iRenderSystem.h"
#include "core/utils/MathUtil.h"
#include "game/grid/GridEffectClip.h"
#include "game/grid/GridServices.h"
#include "game/physics/debris/DebrisModule.h"
#include "game/units/Actor.h"
#include "game/units/iParticlePresets.h"

namespace game {

namespace {
// The germs and explosions that have clips; any other id draws nothing.
constexpr std::array<std::string_view, 12> ENEMY_CLIPS = {
    "SS_An_Enemy_Young_1", "SS_An_Enemy_Adult_1", "SS_An_Enemy_Alpha_1", "WW_An_Enemy_Young_1",
    "WW_An_Enemy_Adult_1", "WW_An_Enemy_Alpha_1", "DM_An_Enemy_Young_1", "DM_An_Enemy_Adult_1",
    "DM_An_Enemy_Alpha_1", "BB_An_Enemy_Young_1", "BB_An_Enemy_Adult_1", "BB_An_Enemy_Alpha_1"};
constexpr std::array<std::string_view, 4> EXPLOSION_CLIPS = {"SS_An_Enemy_1_die", "WW_An_Enemy_1_die",
                                                             "DM_An_Enemy_1_die", "BB_An_Enemy_1_die"};
constexpr std::array<const char*, 3> HITS = {"hit01", "hit02", "hit03"};
// The stars' gold.
constexpr double STAR_RED = 1;
constexpr double STAR_GREEN = 221.0 / 255;
constexpr double STAR_BLUE = 62.0 / 255;
}  // namespace

ActorGraphics::ActorGraphics(Actor& /*p_unit*/, std::string p_id, const UnitServices& p_services)
    : m_id(std::move(p_id)), m_services(p_services) {}

ActorGraphics::~ActorGraphics() = default;

void ActorGraphics::_init() {
    // Without a render system there is no sprite and the setters fall through, but the tweens are
    // still made.
    if (m_services.renderSystem != nullptr) m_sprite = m_services.renderSystem->createAnimation();
    m_tweens = base::makeOwned<core::Actuators>();
}

void ActorGraphics::setTexture(const std::string& p_texture, int) {
    if (m_sprite) m_sprite->initialize(p_texture);
}

void ActorGraphics::setScale(double p_x, double p_y) {
    if (m_sprite) m_sprite->setScale(p_x, p_y);
    if (m_clip) {
        m_clip->setScaleX(p_x);
        m_clip->setScaleY(p_y);
    }
}

void ActorGraphics::setPosition(double p_x, double p_y) {
    m_x = p_x;
    m_y = p_y;
    if (m_sprite) m_sprite->setPosition(p_x, p_y);
    if (m_clip) m_clip->setPosition(p_x, p_y);
}

void ActorGraphics::setVisible(bool p_visible) {
    if (m_sprite) m_sprite->setVisible(p_visible);
    if (m_clip) m_clip->setVisible(p_visible);
}

void ActorGraphics::setScaleX(double p_scale) {
    if (m_sprite) m_sprite->setScaleX(p_scale);
    if (m_clip) m_clip->setScaleX(p_scale);
}

void ActorGraphics::setScaleY(double p_scale) {
    if (m_sprite) m_sprite->setScaleY(p_scale);
    if (m_clip) m_clip->setScaleY(p_scale);
}

double ActorGraphics::alpha() const {
    if (m_sprite) return m_sprite->alpha();
    if (m_clip) return m_clip->alpha();
    return 1;
}

void ActorGraphics::setAlpha(double p_alpha) {
    if (m_sprite) m_sprite->setAlpha(p_alpha);
    if (m_clip) m_clip->setAlpha(p_alpha);
}

void ActorGraphics::add(core::iDisplayObject* p_node) {
    // Children hang on the sprite alone; a look that shows a clip attaches nothing.
    if (m_sprite && p_node != nullptr) m_sprite->add(p_node);
}

void ActorGraphics::addToScene() {
    if (m_sprite && m_services.container != nullptr) m_sprite->addToContainer(m_services.container, 0);
}

void ActorGraphics::onUpdate(int p_milliseconds) {
    if (m_tweens) m_tweens->onUpdate(p_milliseconds);
}

bool ActorGraphics::loadEnemyClip(core::iPuppet& p_clip, const std::string& p_id, bool p_explosion) const {
    const auto known = [&p_id](const auto& p_list) {
        return std::find(p_list.begin(), p_list.end(), p_id) != p_list.end();
    };
    // The lists are kept apart: "SS_An_Enemy_1_die" passes only as an explosion,
    // "SS_An_Enemy_Young_1" only as a germ. An unlisted id returns false before the loader is
    // asked.
    if (!(p_explosion ? known(EXPLOSION_CLIPS) : known(ENEMY_CLIPS))) return false;
    return m_services.clips != nullptr && m_services.clips->loadClip(p_clip, p_id, CLIP_FOLDER);
}

void ActorGraphics::createAnimation(const std::shared_ptr<AssetDefinition>& p_asset) {
    // A null asset keeps the present sprite. A destroyed look must not gain a clip, because
    // _destroy has already released everything.
    if (!p_asset || m_destroyed) return;
    // Released before the render system is checked, so sprite and clip are never held together;
    // without a render system the look ends up with neither.
    m_sprite = nullptr;
    if (m_services.renderSystem == nullptr) return;
    m_clip = m_services.renderSystem->createPuppet();
    loadEnemyClip(*m_clip, p_asset->file, false);
    m_clip->setState(IDLE, true);
    m_clip->playAnimation();
    m_clip->setScaleX(CLIP_SCALE);
    m_clip->setScaleY(CLIP_SCALE);
    if (m_services.container != nullptr) m_clip->addToContainer(m_services.container);
}

bool ActorGraphics::clipIn(std::initializer_list<const char*> p_states) const {
    // No clip counts as being in none of the states, which is what lets the callers use m_clip
    // unchecked once this returns true.
    if (!m_clip) return false;
    const std::string state = m_clip->state();
    return std::any_of(p_states.begin(), p_states.end(), [&state](const char* p_state) { return state == p_state; });
}

void ActorGraphics::playOnce(const std::string& p_state) {
    // Needs a clip: the callers make sure of it through clipIn.
    m_clip->setState(p_state, false);
    m_clip->addOnEndCallback(this, [this](core::iPuppet&) { onOneOffEnded(); });
}

void ActorGraphics::onOneOffEnded() {
    if (!m_clip) return;
    // The callback goes before idle starts, so it does not outlast the one-off it was added for.
    m_clip->removeEndCallback();
    showIdleAnimation(true);
}

void ActorGraphics::showSpitAnimation(int p_enemyId) {
    // Spitting may cut a taunt short, but not a hit, a fear or another spit.
    if (p_enemyId == EGG_PAWN || !clipIn({IDLE, TAUNT})) return;
    playOnce(SPIT);
}

void ActorGraphics::showHitAnimation(int) {
    // A germ still playing "hit02" is in neither state, so a further hit changes nothing: no new
    // animation, no debris boost and no particles.
    if (!clipIn({IDLE, TAUNT})) return;
    // The draw runs from 1 to 3 and the array from 0 to 2, hence the minus one.
    playOnce(HITS[core::MathUtil::intervalRandomInt(1, 3) - 1]);
    // The debris over the board flies faster for a moment.
    DebrisModule::attackFactor = DebrisModule::HIT_ATTACK;
    showHitParticles();
}

void ActorGraphics::showTauntAnimation() {
    if (!clipIn({IDLE})) return;
    playOnce(TAUNT);
}

void ActorGraphics::showFearAnimation() {
    // A germ that is spitting or being hit ignores this, and nothing remembers the request.
    if (!clipIn({IDLE, TAUNT})) return;
    m_clip->setState(FEAR, true);
    m_clip->playAnimation();
}

void ActorGraphics::showIdleAnimation(bool p_force) {
    // Unless forced, a clip already in idle is left alone rather than having its state set again.
    if (!m_clip || (!p_force && m_clip->state() == IDLE)) return;
    m_clip->setState(IDLE, true);
    m_clip->playAnimation();
}

void ActorGraphics::showDieAnimation(int, const std::shared_ptr<AssetDefinition>& p_explosion) {
    if (!m_clip || m_destroyed) return;
    // A one-off's callback captures this look, and the clip is about to outlive it. Left in place,
    // it could call into a destroyed object.
    m_clip->removeEndCallback();
    m_clip->setState(DIE, false);
    // The dying clip outlives the unit and goes when its animation ends.
    GridEffectClip::releaseAtEnd(m_services.effectClips.live(), std::move(m_clip));
    // The move above has emptied m_clip, so a second call returns at the first check. Without an
    // explosion asset or a render system only the dying clip plays.
    if (!p_explosion || m_services.renderSystem == nullptr) return;
    base::Owned<core::iPuppet> explosion = m_services.renderSystem->createPuppet();
    loadEnemyClip(*explosion, p_explosion->file, true);
    explosion->setState(DIE, false);
    explosion->playAnimation();
    explosion->setScaleX(1);
    explosion->setScaleY(1);
    // Placed from the stored coordinates, since the explosion is a separate clip that setPosition
    // never reaches.
    explosion->setPosition(m_x, m_y);
    if (m_services.container != nullptr) explosion->addToContainer(m_services.container);
    GridEffectClip::releaseAtEnd(m_services.effectClips.live(), std::move(explosion));
}

void ActorGraphics::showHitParticles() {
    if (m_services.renderSystem == nullptr || m_services.presets == nullptr) return;
    // Made on the first hit and reused after that. If the preset is missing the pointer stays
    // null, the burst is skipped and the next hit looks again.
    if (!m_clouds) {
        if (const core::ParticlePreset* preset = m_services.presets->particlePreset(PARTICLE_CLOUDS_XML)) {
            m_clouds = m_services.renderSystem->createParticle(*preset);
            if (m_clouds) {
                m_clouds->setPosition(m_x, m_y);
                if (m_services.container != nullptr) m_services.container->add(m_clouds.get(), 0);
            }
        }
    }
    // Outside the creation block, so the hit that makes the effect bursts it as well.
    if (m_clouds) m_clouds->burst();
    if (!m_stars) {
        if (const core::ParticlePreset* preset = m_services.presets->particlePreset(PARTICLE_STARS_XML)) {
            m_stars = m_services.renderSystem->createParticle(*preset);
            if (m_stars) {
                m_stars->setPosition(m_x, m_y);
                m_stars->setBlendModeAdd();
                if (m_services.container != nullptr) m_services.container->add(m_stars.get());
                m_stars->initialColor(STAR_RED, STAR_GREEN, STAR_BLUE);
            }
        }
    }
    if (m_stars) m_stars->burst();
}

void ActorGraphics::fadeIn() {
    if (!m_tweens) return;
    // Set at once, so the unit is already dim during the delay. It stays at 0.3 for half a second
    // and is full 1.5 s after the call, provided onUpdate keeps running.
    setAlpha(FADE_FROM);
    m_tweens->addActuator(FADE_S, this, {base::prop(&ActorGraphics::alpha, &ActorGraphics::setAlpha, 1.0)})
        ->delay(FADE_DELAY_S);
}

void ActorGraphics::_destroy() {
    m_sprite = nullptr;
    // The fade tween works on this look, so it is dropped here. A clip given away in
    // showDieAnimation is not touched, because m_clip is null by then.
    m_tweens = nullptr;
    m_clip = nullptr;
    m_clouds = nullptr;
    m_stars = nullptr;
    AbstractClass::_destroy();
}

}  // namespace game
