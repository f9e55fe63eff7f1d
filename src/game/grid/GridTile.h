// The occupant of one cell of the board: an item, an obstacle or both. It knows
// its cell and its drawing position, runs its own move tween counted in game
// ticks, and passes look, colour and obstacle requests on to what it holds.
// The board moves the tile itself from cell to cell, so item and obstacle
// travel together.
//
// Tiles are shared: the board, the chain, the release buffer and the effects
// may each hold one, and a tile read after it left the board (or after
// destroy) still tells its cell and answers every request with nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "core/render/iDisplayObject.h"
#include "game/grid/GridItem.h"
#include "game/grid/GridServices.h"
#include "game/grid/obstacles/GridEnemyObstacle.h"

namespace game {

class GridObstacle;
class ProgressBoost;

// A colour of the board's effects, each channel 0 to 1.
struct GridColor {
    double r = 0;
    double g = 0;
    double b = 0;
    bool operator==(const GridColor&) const = default;
};

// Shared data that names itself as the receiver of its tweens and timers: it is
// a base::Object for its life and its destroy(), and it is never held by Owned.
class GridTile : public base::Object {
public:
    // The look factor of a chained item.
    static constexpr double SELECTED_SCALE = 1.3;
    // The last stretch of a final move slows down inside this distance...
    static constexpr double SLOW_DOWN_DISTANCE = 20;
    static constexpr double SLOW_DOWN_FACTOR = 0.6;
    static constexpr double SLOWEST_COEFFICIENT = 0.4;
    // ...and arrives inside this one.
    static constexpr double ARRIVAL_DISTANCE = 1;

    // The tile colour and the plasma colour of a unit colour 5 to 9.
    static std::optional<GridColor> getColorByItem(int p_id);
    static std::optional<GridColor> getColorPlasmaByItem(int p_id);

    GridTile(const GridServices& p_services, int p_r, int p_c);
    ~GridTile() override;

    // The first call makes the root, item and obstacle layers; later calls do nothing.
    void createContainer(core::iDisplayObject* p_parent, core::iDisplayObject* p_effects);
    // Destroys the item when the tile holds no obstacle.
    void resetTile();
    void onStart();
    bool destroyed() const { return m_destroyed; }

    int r() const { return m_r; }
    int c() const { return m_c; }
    // Changes the cell without moving anything on screen.
    void setPosition(int p_r, int p_c);
    double icon_x() const { return m_icon_x; }
    double icon_y() const { return m_icon_y; }
    void setIcon_x(double p_x) { setIconPosition(p_x, m_icon_y); }
    void setIcon_y(double p_y) { setIconPosition(m_icon_x, p_y); }
    void setIconPosition(double p_x, double p_y);
    // A tween step toward (x, y) over that many ticks.
    void setTween(double p_x, double p_y, int p_steps);
    void onTick(int p_delta);
    void stopTween();
    bool tween() const { return m_tween; }
    void setTweenFlag(bool p_tween) { m_tween = p_tween; }
    int targetTweenX() const { return m_targetTweenX; }
    int targetTweenY() const { return m_targetTweenY; }
    double tweenCoefficient() const { return m_tweenCoefficient; }
    void setVisible(bool p_visible);

    GridItem* item() const { return m_item.get(); }
    void setItem(base::Owned<GridItem> p_item);
    // Makes and initialises a new item of this tile, destroying the old one.
    GridItem& createItem(int p_id, const std::string& p_type, bool p_wasDefined);
    // The obstacle in the cell, owned or borrowed; none once it was removed.
    GridObstacle* obstacle() const { return m_obstacle ? m_obstacle.get() : m_borrowedObstacle.get(); }
    base::Ref<GridObstacle> obstacleRef() const;
    // The tile owns the obstacle from now on and moves it with itself.
    void addObstacle(base::Owned<GridObstacle> p_obstacle);
    // A planning copy consults the live tile's obstacle: it only looks at it.
    void borrowObstacle(base::Ref<GridObstacle> p_obstacle);
    // The tile forgets the obstacle at once; with p_withDestroy the item wakes up
    // and the obstacle is destroyed, after p_delay seconds when given.
    void removeObstacle(bool p_withDestroy, double p_delay = 0);
    void removeItem();

    int connectID() const { return m_item ? m_item->connectID() : 0; }
    int armyID() const { return m_item ? m_item->armyID() : 0; }
    std::string type() const { return m_item ? m_item->type() : std::string(); }
    BoostInGrid* boost() const { return m_item ? m_item->boost() : nullptr; }
    const ProgressBoost* boostInstance() const { return m_item ? m_item->boostDefinition() : nullptr; }
    void setBoostInstance(std::shared_ptr<const ProgressBoost> p_boost);
    void setIdDef(int p_id, const std::string& p_type, bool p_wasDefined = false);
    bool wasDefined() const { return m_item && m_item->wasDefined(); }
    std::vector<std::shared_ptr<GridTile>>* rewards() { return m_item ? &m_item->rewards() : nullptr; }
    void addReward(const std::shared_ptr<GridTile>& p_tile);

    void setAlpha(double p_value, bool p_withObstacles = false);
    void overrideAlpha(double p_value);
    void restoreAlpha();
    double currentAlpha() const { return m_currentAlpha; }
    void setScale(double p_factor);
    void addScale(double p_amount);
    void changeColor(int p_id);
    void revertColor();
    void applyColor();
    void showExplodeAnimation();
    void showIdleAnimation();
    void showShakeAnimation(int p_kind);
    void showShineAnimation();
    void showSleepAnimation();
    // The item shakes in its place: the chain cannot take it.
    void rattle();
    void resetAnimation();
    void resetJumpAnimation();
    void playGoalCompletedAnimation();
    void onFrame(int p_milliseconds);
    // The item's look moves to the release layer; the tile's alpha becomes 1.
    void moveToEffectsContainer();
    core::iDisplayObject* containerTile() const { return m_containerTile.get(); }
    core::iDisplayObject* containerObstacle() const { return m_containerObstacle.get(); }

    // Obstacle questions.
    bool isTotal() const;
    bool isSpecial() const;
    bool isType(const std::string& p_type) const;
    bool isDurable() const;
    bool canMove() const;
    int movesToEnemyOrder() const;
    void setMovesToEnemyOrder(int p_moves);
    double scale() const;
    void setObstacleScale(double p_scale);
    void fadeIn();
    void setOrderFrame(int p_frame);
    void setOrderUnActive();
    // The obstacle's order parameters; none without obstacle.
    std::optional<EnemyOrderParams> orderParams() const;

    // An enemy order chose this tile as its target; never cleared.
    void lockForOrder() { m_locked = true; }
    bool locked() const { return m_locked; }
    bool staticTile() const { return m_staticTile; }
    // Any plain set forgets what an order placement remembered.
    void setStaticTile(bool p_static);
    // An enemy order holds the tile in place; taking the order back (removing
    // its obstacle with destruction, or reverting its recolour) restores the
    // flag from before.
    void markStaticForOrder();
    bool wasMove() const { return m_wasMove; }
    void setWasMove(bool p_moved) { m_wasMove = p_moved; }
    // End of a turn: the carried boost's hook.
    void onEnemyOrdersFinished();

    const GridServices& services() const { return m_services; }

    // Scratch state of the match search and the refill plan.
    std::vector<std::weak_ptr<GridTile>> neighbors;
    int index = 0;
    int targetX = 0;
    int targetY = 0;
    bool visited = false;
    // How the release took the tile: "snake", "army" or "reward".
    std::string emmitType;
    double powerUpMultiplier = 1;

protected:
    void _destroy() override;

private:
    void keepDying(base::Owned<GridObstacle> p_obstacle);

    base::Owned<GridItem> m_item;
    base::Owned<GridObstacle> m_obstacle;
    base::Ref<GridObstacle> m_borrowedObstacle;
    // An obstacle removed with a delay, destroyed when its timer ends, or one
    // taken off while it dies: both go with the tile whose layer shows them.
    std::vector<base::Owned<GridObstacle>> m_dyingObstacles;
    base::Owned<core::iDisplayObject> m_container;
    base::Owned<core::iDisplayObject> m_containerTile;
    // The level's release layer, which may go before a tile that outlives the board.
    base::Ref<core::iDisplayObject> m_containerEffects;
    base::Owned<core::iDisplayObject> m_containerObstacle;
    GridServices m_services;
    int m_r;
    int m_c;
    double m_icon_x = 0;
    double m_icon_y = 0;
    bool m_tween = false;
    int m_targetTweenX = 0;
    int m_targetTweenY = 0;
    double m_tweenVelocityX = 0;
    double m_tweenVelocityY = 0;
    double m_tweenCoefficient = 1;
    bool m_destroyed = false;
    bool m_staticTile = false;
    std::optional<bool> m_staticBeforeOrder;
    bool m_locked = false;
    double m_backupAlpha = 1;
    double m_currentAlpha = 1;
    bool m_wasMove = false;
};

using GridTilePtr = std::shared_ptr<GridTile>;

}  // namespace game
