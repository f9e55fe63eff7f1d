// The look of one unit of the battle. A player's unit is one picture that moves
// with it; a germ is a skeletal clip that idles, spits, takes hits, taunts,
// fears a strong chain and dies with an explosion. Hits burst two small
// particle effects at the unit.
#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "core/AbstractClass.h"
#include "core/render/iAnimation.h"
#include "core/render/iParticle.h"
#include "core/render/iPuppet.h"
#include "core/tweens/Actuators.h"
#include "game/definitions/AssetDefinition.h"
#include "game/units/UnitServices.h"

namespace game {

class Actor;

class ActorGraphics : public core::AbstractClass {
public:
    static constexpr const char* PARTICLE_CLOUDS_XML = "hit_clouds_gasset";
    static constexpr const char* PARTICLE_STARS_XML = "hit_stars_gasset";
    static constexpr const char* CLIP_FOLDER = "ENEMY/";
    // The germ that never spits: the egg.
    static constexpr int EGG_PAWN = 4;
    static constexpr double CLIP_SCALE = 0.5;
    static constexpr double FADE_FROM = 0.3;
    static constexpr double FADE_DELAY_S = 0.5;
    static constexpr double FADE_S = 1;

    static constexpr const char* IDLE = "idle";
    static constexpr const char* SPIT = "spit";
    static constexpr const char* TAUNT = "taunt";
    static constexpr const char* FEAR = "fear";
    static constexpr const char* DIE = "die";

    // The layer and render system come from the services.
    ActorGraphics(Actor& p_unit, std::string p_id, const UnitServices& p_services);
    ~ActorGraphics() override;

    void setTexture(const std::string& p_texture, int p_id = 0);
    void setScale(double p_x, double p_y);
    void setPosition(double p_x, double p_y);
    void setX(double p_x) { setPosition(p_x, m_y); }
    void setY(double p_y) { setPosition(m_x, p_y); }
    double x() const { return m_x; }
    double y() const { return m_y; }
    void setVisible(bool p_visible);
    void setScaleX(double p_scale);
    void setScaleY(double p_scale);
    // The sprite's opacity, else the clip's, else 1.
    double alpha() const;
    void setAlpha(double p_alpha);
    // A child of the sprite.
    void add(core::iDisplayObject* p_node);
    // Beneath everything already in the layer.
    void addToScene();
    void removeFromScene() {}
    void onUpdate(int p_milliseconds);

    // Puts the germ's clip in place of the sprite; ids the game has no clip for give an empty clip.
    void createAnimation(const std::shared_ptr<AssetDefinition>& p_asset);
    void showSpitAnimation(int p_enemyId);
    void showHitAnimation(int p_enemyId);
    void showTauntAnimation();
    void showFearAnimation();
    void showIdleAnimation(bool p_force);
    // The clip dies on its own and an explosion plays where the unit stood.
    void showDieAnimation(int p_enemyId, const std::shared_ptr<AssetDefinition>& p_explosion);
    void showHitParticles();
    // From 0.3 back to full over 1 s, after half a second.
    void fadeIn();

    const std::string& id() const { return m_id; }
    core::iAnimation* sprite() const { return m_sprite.get(); }
    core::iPuppet* clip() const { return m_clip.get(); }

protected:
    void _init() override;
    void _destroy() override;

private:
    // Back to idle once a one-off animation ends.
    void playOnce(const std::string& p_state);
    void onOneOffEnded();
    bool loadEnemyClip(core::iPuppet& p_clip, const std::string& p_id, bool p_explosion) const;
    bool clipIn(std::initializer_list<const char*> p_states) const;

    std::string m_id;
    UnitServices m_services;
    double m_x = 0;
    double m_y = 0;
    base::Owned<core::iAnimation> m_sprite;
    base::Owned<core::iPuppet> m_clip;
    base::Owned<core::Actuators> m_tweens;
    base::Owned<core::iParticle> m_clouds;
    base::Owned<core::iParticle> m_stars;
};

}  // namespace game
