// The bought power-ups in a running level: the player takes one from the panel
// and drags it onto the board, or taps its button and then the board. The
// system follows the gesture, draws the power-up under the finger and the aim
// marker where it can act, previews the recolour and the damage, plays the
// power-up's effect on release, takes one from the stock and tells the level,
// which applies it through the power-up's kind.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "core/tweens/Actuators.h"
#include "game/grid/GridTile.h"
#include "game/iEnemyFactory.h"
#include "game/iPowerUpSystem.h"

namespace core {
class iParticle;
class iPuppet;
class iRenderSystem;
class iScreen;
}  // namespace core

namespace game {

class iGridClips;
class iPowerUpParticles;
class PlayerInput;
class PowerUp;
class PowerUpAttack;
class Progress;
struct GameTurn;
struct GraphicContainers;

class PowerUpSystem : public iPowerUpSystem {
public:
    static constexpr int RECOLOR = 1;
    static constexpr int BOMB = 2;
    static constexpr int DAMAGE = 3;
    static constexpr const char* RADAR_CLIP = "An_Powerup_Radar";
    static constexpr const char* CLIP_FOLDER = "POWERUPS/";
    // The drag begins this far from where the power-up was taken, in points.
    static constexpr double DRAG_POINTS = 5;
    static constexpr double POINTS_PER_INCH = 72;
    static constexpr double FOLLOW_S = 0.1;
    static constexpr int FOLLOW_EVERY_MS = 100;
    static constexpr double FLY_S = 0.2;
    static constexpr double HIT_GAP_S = 0.5;
    static constexpr int HITS = 4;
    static constexpr double BOMB_DELAY_S = 1;

    struct Services {
        core::iRenderSystem* renderSystem = nullptr;
        GraphicContainers* containers = nullptr;
        const core::iScreen* screen = nullptr;
        Progress* progress = nullptr;
        GameTurn* gameTurn = nullptr;
        iGridClips* clips = nullptr;
        iPowerUpParticles* particles = nullptr;
        // The device's screen density.
        double dpi = POINTS_PER_INCH;
    };

    PowerUpSystem(const Services& p_services, PlayerInput& p_playerInput, EnemyGroupList& p_enemyGroups,
                  iEnemyFactory* p_enemyFactory = nullptr);
    ~PowerUpSystem() override;

    State state() const override { return m_state; }
    void setState(State p_state) override { m_state = p_state; }
    int selectedPowerUp() const override { return m_id_powerUp; }
    void addPowerUp(int p_id) override;
    bool canApplyAt(int p_r, int p_c);
    void preparePowerUp(int p_id, int p_r, int p_c) override;
    void applyPowerUp(int p_id, int p_r, int p_c) override;
    void onTick(int p_milliseconds) override;
    void onMouseMove(double p_x, double p_y) override;
    void onMouseUp(double p_x, double p_y) override;

    bool radarVisible() const;
    const std::vector<GridTilePtr>& affectedTiles() const { return m_affectedTiles; }

    static const char* clipOf(int p_id);

protected:
    void _destroy() override;

private:
    struct Cell {
        int r;
        int c;
        bool operator==(const Cell&) const = default;
    };
    PowerUp* kind(int p_id) const;
    // The cell under the point; none off the board.
    static std::optional<Cell> cellAt(double p_x, double p_y);
    base::Owned<core::iPuppet> makeClip(const std::string& p_clip);
    void aim(double p_x, double p_y);
    void showPreview(const Cell& p_cell);
    void withdrawPreview();
    void startPowerUp(base::Owned<core::iPuppet> p_clip, int p_id, int p_r, int p_c);
    void glideTo(double p_x, double p_y, double p_seconds, const base::Easing& p_easing);
    void onClipEnd(core::iPuppet& p_clip);
    void onDamageArrived(core::iPuppet* p_clip, iEnemyGroup* p_target);
    void hitTarget(iEnemyGroup* p_target);
    void onBombBurst();

    Services m_services;
    PlayerInput* m_playerInput;
    EnemyGroupList* m_enemyGroups;
    State m_state = State::None;
    int m_id_powerUp = 0;
    double m_mouseMoveX = 0;
    double m_mouseMoveY = 0;
    double m_mouseDownX = 0;
    double m_mouseDownY = 0;
    base::Owned<core::iPuppet> m_powerUp;
    base::Ref<core::Actuator> m_powerUpTween;
    int m_timeToPowerUpTween = 0;
    base::Owned<core::iPuppet> m_powerRadar;
    bool m_radarShown = false;
    std::optional<Cell> m_reach_position;
    std::vector<GridTilePtr> m_affectedTiles;
    base::Owned<core::iParticle> m_particleRecolor;
    base::Owned<core::iParticle> m_particleBomb;
    base::Owned<PowerUp> m_color;
    base::Owned<PowerUp> m_crack;
    base::Owned<PowerUpAttack> m_attack;
    base::Owned<core::Actuators> m_actuators;
    // Started clips, each freed when its animation ends.
    std::vector<base::Owned<core::iPuppet>> m_playing;
};

}  // namespace game
