// The thing that sits on one cell on top of an item or in place of one: a box,
// a block, a jail over a sleeping unit, or what the enemies spit onto the board
// (egg, food, worm, stop, chameleon, mud, sneezes). It has a power, shows the
// picture of its level, takes at most one hit per refill step and reports the
// start and the end of its destruction.
//
// Its tile owns it. The level takes it off its cell as soon as its destruction
// starts, yet its end signal and hit effect come 0.4 s later: the tile keeps it
// aside meanwhile, and it keeps the tile until its effect has run, then
// destroys itself.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/AbstractClass.h"
#include "core/render/iDisplayObject.h"
#include "core/render/iPuppet.h"
#include "core/render/iSprite.h"
#include "game/definitions/level/LevelObstacleDefinition.h"
#include "game/grid/GridServices.h"
#include "game/grid/obstacles/GridEnemyObstacle.h"

namespace game {

class GridTile;

class GridObstacle : public core::AbstractClass {
public:
    using TileSignal = base::Signal<const std::shared_ptr<GridTile>&>;

    // Seconds between a hit and its effect.
    static constexpr double effectDelay = 0.4;
    static constexpr double FLASH_SECONDS = 0.2;
    static constexpr double FADE_IN_START_ALPHA = 0.3;
    static constexpr double FADE_IN_SECONDS = 0.5;
    static constexpr int MUD_IDLE_MIN_S = 3;
    static constexpr int MUD_IDLE_MAX_S = 9;
    static constexpr const char* HIT_SOUND = "sfx_obstacle_hit_01";

    explicit GridObstacle(const std::shared_ptr<GridTile>& p_parent);

    // Keeps the record (a copy: the board may turn it into a block), makes the
    // container in p_container, then addTotal().
    void initialize(const LevelObstacleDefinition& p_definition, const GridServices& p_services,
                    core::iDisplayObject* p_container, core::iDisplayObject* p_effectsContainer);
    // Takes the record's power and builds the pictures, when it has power.
    void addTotal();
    // Turns the obstacle into the indestructible block of cells outside the
    // level's shape, rebuilding power and pictures.
    void makeBlock(std::shared_ptr<ObstacleDefinition> p_block);

    bool isType(const std::string& p_type) const;
    bool isBox() const { return isType(ObstacleDefinition::TYPE_BOX); }
    bool isMud() const { return isType("mud"); }
    bool isTotal() const { return m_totalPower > 0 || m_totalPower == -1; }
    bool isDurable() const { return m_totalPower == -1; }
    bool canMove() const;
    int totalPower() const { return m_totalPower; }
    // Destroyed by the level, its hit effect still to come.
    bool dying() const { return m_dying; }
    int level() const;
    void setLevel(int p_level);
    bool isActive() const;
    // The kind's type; "" without one. Still readable once destroyed.
    std::string type() const;
    const LevelObstacleDefinition& obstacleDefinition() const { return m_obstacleDefinition; }
    core::iSprite* image() const { return m_image.get(); }
    core::iPuppet* puppet() const { return m_puppet.get(); }
    int frameIndex() const { return m_frameIndex; }
    int lastHitStep() const { return m_lastHitStep; }

    // One hit in refill step p_step; p_full destroys at once. True when a power
    // point was taken.
    bool hitTotal(int p_step, bool p_full);

    GridEnemyObstacle* enemyOrder() const { return m_enemyOrder.get(); }
    void setEnemyOrder(std::shared_ptr<const iEnemyOrderDefinition> p_definition);
    int movesToEnemyOrder() const { return m_enemyOrder ? m_enemyOrder->moves() : 0; }
    void setMovesToEnemyOrder(int p_moves);
    bool orderIsUnActive() const { return m_orderUnActive; }
    void setOrderUnActive();
    const std::optional<EnemyOrderParams>& orderParams() const { return m_orderParams; }
    void setOrderParams(std::optional<EnemyOrderParams> p_params) { m_orderParams = p_params; }
    void setOrderFrame(int p_frame);
    void setFrame(int p_value);
    // For the chameleon and the worm: plays the clip once, then calls back.
    template <class R>
    void onGridAction(R* p_receiver, void (R::*p_callback)()) {
        onGridAction(base::lifeOf(p_receiver), [p_receiver, p_callback] { (p_receiver->*p_callback)(); });
    }
    void onGridAction(std::shared_ptr<base::Life> p_receiver, std::function<void()> p_callback);
    // Lets go of the still picture (the caller takes it over) and hides the clip.
    base::Owned<core::iSprite> resetGraphics();

    void setIconPosition(double p_x, double p_y);
    double scale() const;
    void setScale(double p_scale);
    void setAlpha(double p_alpha);
    void fadeIn();
    void onStart() {}
    // The colour factor of the picture that flashes on a hit; 1 at rest.
    double flashLevel() const { return m_flashLevel; }
    void setFlashLevel(double p_level);

    TileSignal signalOnObstacleDestroyed;
    TileSignal signalOnObstacleDestroyedStart;

protected:
    void _destroy() override;

private:
    bool graphicsOn() const;
    void buildPictures();
    void startMudIdle();
    void onMudIdleWaitEnd();
    void onMudIdleEnd();
    void onDestructionEnd();
    void onHitEffect(int p_levelBefore);
    void onGridActionEnd();
    void flash(core::iDisplayObject& p_target);
    // The parent while it lives.
    std::shared_ptr<GridTile> parent() const { return m_parent.lock(); }

    std::weak_ptr<GridTile> m_parent;
    int m_r = 0;
    int m_c = 0;
    GridServices m_services;
    core::iDisplayObject* m_parentContainer = nullptr;
    core::iDisplayObject* m_effectsContainer = nullptr;
    base::Owned<core::iDisplayObject> m_container;
    base::Owned<core::iSprite> m_rewardIcon;
    base::Owned<core::iSprite> m_image;
    base::Owned<core::iPuppet> m_puppet;
    double m_puppetScale = 1;
    int m_totalPower = 0;
    int m_frameIndex = -1;
    LevelObstacleDefinition m_obstacleDefinition;
    int m_lastHitStep = 0;
    base::Owned<GridEnemyObstacle> m_enemyOrder;
    bool m_orderUnActive = false;
    std::optional<EnemyOrderParams> m_orderParams;
    std::shared_ptr<base::Life> m_actionReceiver;
    std::function<void()> m_actionCallback;
    // From the start of the destruction until the hit effect has run.
    bool m_dying = false;
    // The tile whose layer shows the obstacle, held meanwhile: the level may
    // take the tile off the board, and its layer must outlive the pictures.
    std::shared_ptr<GridTile> m_tileHold;
    core::iDisplayObject* m_flashTarget = nullptr;
    double m_flashLevel = 1;
};

}  // namespace game
