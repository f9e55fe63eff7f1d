// The look of one item on the board: the skeletal clip of a unit or a boost, or
// the sprite of a reward or box. It switches the clip between its states when
// the board, the chain and the enemies ask, replays the idle animation now and
// then, and hands out the die clip when the item is released. Drawing only: no
// game rule reads it.
#pragma once

#include <optional>
#include <string>

#include "base/Object.h"
#include "core/AbstractClass.h"
#include "core/render/iDisplayObject.h"
#include "core/render/iPuppet.h"
#include "core/render/iSprite.h"
#include "game/grid/GridServices.h"

namespace game {

class GridItemGraphics : public core::AbstractClass {
public:
    // Unit clips are never pooled.
    static constexpr bool POOL_ENABLED = false;
    static constexpr int IDLE_MIN_S = 10;
    static constexpr int IDLE_MAX_S = 20;
    static constexpr int FIRST_IDLE_MIN_S = 1;
    static constexpr int FIRST_IDLE_MAX_S = 3;
    static constexpr const char* UNIT_FOLDER = "UNITS/";
    static constexpr const char* BOOST_FOLDER = "BOOSTS/";
    static constexpr const char* BOOST_PAGE = "An_Boost";
    static constexpr const char* BOOST_DIE_CLIP = "An_Boost_2_die";
    // The rattle of a caged monster the chain cannot take: a few swings that
    // die down, in game units and seconds.
    static constexpr double RATTLE_UNITS = 3;
    static constexpr double RATTLE_SWINGS = 3;
    static constexpr double RATTLE_SECONDS = 0.36;

    // The unit clip of a colour 5 to 9; "" for any other id.
    static std::string unitClipName(int p_colour);
    // The skeleton and tap animation of a boost id 1 to 35; "" outside.
    static std::string boostClipName(int p_boostId);
    static std::string boostTapAnimation(int p_boostId);

    // Without a render system the look has no container and draws nothing.
    GridItemGraphics(const GridServices& p_services, core::iDisplayObject* p_parentContainer);

    void setPuppet(int p_colour);
    void setBoostPuppet(int p_boostId);
    // A boost clip in the own container playing its tap once; also handed to the
    // tutorial. The look keeps it only when it becomes its clip.
    base::Owned<core::iPuppet> createTapPuppet(int p_boostId);
    void setIcon(const std::string& p_texture, double p_iconScale);

    void setAlpha(double p_value);
    double alpha() const;
    void setVisible(bool p_visible);
    bool visible() const;
    void setIconPosition(double p_x, double p_y);
    // Sprite scale times the factor; then the shine for 1.3, else the tap.
    void setScale(double p_factor);
    void addScale(double p_amount);

    void showTapAnimation();
    void showJumpAnimation();
    // With p_once the glow's first pose, held still.
    void showShineAnimation(bool p_once = false);
    void showSleepAnimation();
    void rattle();
    void showIdleAnimation(bool p_replay);
    void showShakeAnimation(int p_kind);
    void resetAnimation();
    void resetJumpAnimation();
    void onFrame(int p_milliseconds);

    // The own container leaves its parent for this one.
    void moveToContainer(core::iDisplayObject* p_container);
    // The die clip, placed in the parent container; the caller destroys it when
    // its animation ends. A unit hands over its own clip; a sprite gives none.
    base::Owned<core::iPuppet> getPuppetExplode();

    bool isBoost() const { return m_isBoost; }
    int poolID() const { return m_poolID; }
    // The current clip's state ("" without clip), for tests and the tutorial.
    std::string state() const;
    core::iPuppet* puppet() const { return m_puppet.get(); }
    core::iSprite* icon() const { return m_icon.get(); }
    int timeToReplayIdle() const { return m_timeToReplayIdle; }

    // The pool is off: a clip handed back is destroyed; clearing finds nothing.
    static void addToPool(int p_colour, base::Owned<core::iPuppet> p_clip);
    static void clearPool() {}

protected:
    void _destroy() override;

private:
    // Sets a state and plays it, or holds its first pose with effects off.
    void play(const std::string& p_state, bool p_loop, bool p_always = false);
    void armReturnToIdle(const std::string& p_state);
    void onReturnToIdle(const std::string& p_state);
    void scalePuppet(core::iPuppet& p_puppet) const;
    void startIdleCountdown(int p_minSeconds, int p_maxSeconds);
    double rattlePhase() const { return m_rattlePhase; }
    void setRattlePhase(double p_phase);

    GridServices m_services;
    base::Owned<core::iPuppet> m_puppet;
    base::Owned<core::iSprite> m_icon;
    bool m_isBoost = false;
    base::Owned<core::iDisplayObject> m_container;
    core::iDisplayObject* m_parentContainer = nullptr;
    int m_timeToReplayIdle = 0;
    std::optional<std::string> m_shake1_state;
    std::optional<std::string> m_shake2_state;
    std::optional<std::string> m_idle_state;
    std::optional<std::string> m_tap_state;
    std::optional<std::string> m_jump_state;
    std::optional<std::string> m_glow_state;
    std::optional<std::string> m_sleep_state;
    int m_poolID = 0;
    int m_boostId = 0;
    // 0 to 1 through a rattle; 1 at rest.
    double m_rattlePhase = 1;
};

}  // namespace game
