/*
 * Acts on the live board for the rest of the game: passes hits on to obstacles and wall segments,
 * searches the cells, and takes obstacles and tiles off. It keeps no state but the pointer to the
 * grid, so a query scans the board afresh. The searches for rewards, colours and power-ups share
 * one test for a plain item. Code that clears a cell first copies the tile's shared pointer, so
 * that the tile outlives its place on the board.
 */
#include "game/grid/GridOperations.h"

#include "core/Debug.h"
#include "core/render/iSprite.h"
#include "core/tweens/Actuators.h"
#include "core/utils/MathUtil.h"
#include "game/GameTurn.h"
#include "game/grid/Grid.h"
#include "game/grid/GridItem.h"
#include "game/grid/obstacles/GridObstacle.h"
#include "game/grid/obstacles/GridObstacleLine.h"

namespace game {

namespace {

constexpr const char* TYPE_STOP = "stop";
constexpr const char* TYPE_MUD = "mud";

// True for a tile without an obstacle whose item is neither a reward nor a box. Locks and boosts
// are not looked at here; callers that care test them separately.
bool plainItem(const GridTile& p_tile) {
    const GridItem* item = p_tile.item();
    return p_tile.obstacle() == nullptr && item != nullptr && item->type() != GridItem::TYPE_REWARD &&
           item->type() != GridItem::TYPE_BOX;
}

// The brightness of one lock picture, as a tween target.
class LockShine : public base::Object {
public:
    explicit LockShine(base::Ref<core::iSprite> p_sprite) : m_sprite(std::move(p_sprite)) {
        // Starts from the red channel alone, as setLevel writes the same value to all three
        // channels. The level is also kept here, so the tween can run on when the picture is gone.
        if (core::iSprite* sprite = m_sprite.live()) m_level = sprite->red();
    }
    double level() const { return m_level; }
    void setLevel(double p_level) {
        m_level = p_level;
        if (core::iSprite* sprite = m_sprite.live()) sprite->setColor(p_level, p_level, p_level);
    }

private:
    base::Ref<core::iSprite> m_sprite;
    double m_level = 1;
};

}  // namespace

// A lock shields the obstacle under it: the hit ends in the shine and the obstacle loses nothing.
void GridOperations::hitObstacleTotal(int p_r, int p_c, int p_step, bool p_full) {
    if (GridObstaclesChecker::outside(p_r, p_c)) return;
    if (m_grid->isTileLocked(p_r, p_c)) {
        shineLock(p_r, p_c);
        return;
    }
    GridObstacle* obstacle = m_grid->getObstacle(p_r, p_c);
    if (obstacle == nullptr) return;
    // The type is read before the hit, so the answer does not depend on what the hit leaves of the
    // obstacle.
    const bool mud = obstacle->isType(TYPE_MUD);
    if (obstacle->hitTotal(p_step, p_full) && mud) m_grid->gameTurn().affectedMud = true;
}

void GridOperations::hitObstacleBottom(int p_r, int p_c, int p_step, bool p_full) {
    if (GridObstacleLine* line = m_grid->getObstacleLine(p_r, p_c)) line->hitBottom(p_step, p_full);
}

void GridOperations::hitObstacleRight(int p_r, int p_c, int p_step, bool p_full) {
    if (GridObstacleLine* line = m_grid->getObstacleLine(p_r, p_c)) line->hitRight(p_step, p_full);
}

void GridOperations::hitObstacle(int p_r, int p_c, int p_step, bool p_full, bool p_hitNeighbours) {
    if (GridObstaclesChecker::outside(p_r, p_c)) return;
    hitObstacleTotal(p_r, p_c, p_step, p_full);
    if (p_hitNeighbours) {
        // A cell stores only its bottom and right segments, so the wall above is the bottom line
        // of the cell above, and the wall to the left is the right line of the left cell.
        // Neighbours are hit before the segments below, so a wall that breaks in this hit has
        // still shielded the cell behind it.
        const GridObstaclesChecker& walls = m_grid->obstaclesChecker();
        if (p_r + 1 < GRID_SIZE && !walls.isObstacleBottomLine(p_r, p_c))
            hitObstacleTotal(p_r + 1, p_c, p_step, p_full);
        if (p_r > 0 && !walls.isObstacleBottomLine(p_r - 1, p_c)) hitObstacleTotal(p_r - 1, p_c, p_step, p_full);
        if (p_c + 1 < GRID_SIZE && !walls.isObstacleRightLine(p_r, p_c)) hitObstacleTotal(p_r, p_c + 1, p_step, p_full);
        if (p_c > 0 && !walls.isObstacleRightLine(p_r, p_c - 1)) hitObstacleTotal(p_r, p_c - 1, p_step, p_full);
    }
    // A lock spares the four segments around the cell, but the neighbours above have already had
    // their hit.
    if (m_grid->isTileLocked(p_r, p_c)) return;
    hitObstacleBottom(p_r, p_c, p_step, p_full);
    hitObstacleRight(p_r, p_c, p_step, p_full);
    // For cell (2,4) these are the bottom of (1,4) and the right side of (2,3). In row 0 or column
    // 0 an index of -1 is passed on, so getObstacleLine has to accept coordinates outside the
    // board.
    hitObstacleBottom(p_r - 1, p_c, p_step, p_full);
    hitObstacleRight(p_r, p_c - 1, p_step, p_full);
}

void GridOperations::shineLock(int p_r, int p_c) {
    core::iSprite* lock = m_grid->lockSprite(p_r, p_c);
    if (lock == nullptr) return;
    // The tween works on a bare pointer, so the callback holds a shared owner that keeps the
    // target alive after this method returns. On completion the level goes to 1 and the target is
    // released; if no tween starts, it goes when the method ends.
    auto shine = std::make_shared<base::Owned<LockShine>>(base::makeOwned<LockShine>(base::Ref<core::iSprite>(lock)));
    LockShine* target = shine->get();
    auto tween = m_grid->actuators().addActuator(
        LOCK_SHINE_S, target, {base::prop(&LockShine::level, &LockShine::setLevel, LOCK_SHINE_BRIGHTNESS)});
    if (core::Actuator* running = tween.live()) {
        running->repeat(LOCK_SHINE_REPEATS);
        running->onComplete(m_grid, [shine] {
            if (LockShine* done = shine->get()) done->setLevel(1);
            *shine = nullptr;
        });
    }
}

bool GridOperations::existMatch() const {
    // Built anew from the live grid, walls and locks, so the answer fits the board at the moment
    // of the call.
    GridObstaclesChecker checker(m_grid->grid(), m_grid->obstaclesLine(), m_grid->lockedTiles());
    const LevelDefinition& level = m_grid->level().definition();
    auto matches = base::makeOwned<Matches>(level.min_weak(), level.min_strong());
    const bool found = matches->detectMatchThrees(m_grid->grid(), &checker, true);
    matches = nullptr;
    return found;
}

base::Owned<Matches> GridOperations::detectMatches() const {
    GridObstaclesChecker checker(m_grid->grid(), m_grid->obstaclesLine(), m_grid->lockedTiles());
    const LevelDefinition& level = m_grid->level().definition();
    auto matches = base::makeOwned<Matches>(level.min_weak(), level.min_strong());
    matches->detectMatchThrees(m_grid->grid(), &checker);
    return matches;
}

int GridOperations::getNumberOfType(const std::string& p_type) const {
    int count = 0;
    for (const auto& row : m_grid->grid()) {
        for (const auto& tile : row) {
            if (tile && tile->isType(p_type)) ++count;
        }
    }
    return count;
}

GridTilePtr GridOperations::getRandomBoostForMoveReward() const {
    core::Debug::debug("getRandomBoostForMoveReward()");
    std::vector<GridTilePtr> found;
    for (const auto& row : m_grid->grid()) {
        for (const auto& tile : row) {
            if (tile && plainItem(*tile) && tile->boost() != nullptr) found.push_back(tile);
        }
    }
    // The draw needs at least one entry, so an empty list returns null first.
    if (found.empty()) return nullptr;
    return found[static_cast<std::size_t>(core::MathUtil::getRandomFromArray(found))];
}

// A boost anywhere on the board wins over plain tiles; these are drawn from only when there is
// none. The result is null only when the board has no plain item at all, and a tile in a locked
// cell can be chosen.
GridTilePtr GridOperations::getRandomTileForMoveReward() const {
    if (GridTilePtr boost = getRandomBoostForMoveReward()) return boost;
    core::Debug::debug("getRandomTileForMoveReward()");
    std::vector<GridTilePtr> found;
    for (const auto& row : m_grid->grid()) {
        for (const auto& tile : row) {
            if (tile && plainItem(*tile) && tile->boost() == nullptr) found.push_back(tile);
        }
    }
    if (found.empty()) return nullptr;
    return found[static_cast<std::size_t>(core::MathUtil::getRandomFromArray(found))];
}

int GridOperations::getColorCandidate(const std::vector<int>& p_excludedColors) const {
    const int needed = m_grid->level().definition().min_weak();
    std::map<int, int> counts;
    for (const auto& row : m_grid->grid()) {
        for (const auto& tile : row) {
            if (!tile || !plainItem(*tile)) continue;
            const int colour = tile->connectID();
            if (std::find(p_excludedColors.begin(), p_excludedColors.end(), colour) != p_excludedColors.end()) continue;
            // The scan goes row by row and stops at the first colour to reach the number, which
            // need not be the most frequent one. With 3 needed and the colours 5, 6, 6, 5, 6 in
            // scan order, the fifth tile returns 6. Whether the tiles touch is not checked.
            if (++counts[colour] >= needed) return colour;
        }
    }
    return 0;
}

std::vector<GridTilePtr> GridOperations::plainItems(int p_id, bool p_pickable) const {
    std::vector<GridTilePtr> found;
    for (int r = 0; r < GRID_SIZE; ++r) {
        for (int c = 0; c < GRID_SIZE; ++c) {
            const GridTilePtr& tile = m_grid->grid()[r][c];
            if (!tile || !plainItem(*tile) || tile->connectID() != p_id) continue;
            // Locks belong to cells, not tiles, hence the loop over indices.
            if (p_pickable && (m_grid->isTileLocked(r, c) || tile->boost() != nullptr)) continue;
            found.push_back(tile);
        }
    }
    return found;
}

std::vector<GridTilePtr> GridOperations::getColorCandidates(int p_id) const { return plainItems(p_id, false); }

std::vector<GridTilePtr> GridOperations::getPickerTiles(int p_id) const { return plainItems(p_id, true); }

GridObstacleLine* GridOperations::setObstacleLine(int p_r, int p_c, std::shared_ptr<ObstacleDefinition> p_right,
                                                  std::shared_ptr<ObstacleDefinition> p_bottom, int p_rightPower,
                                                  int p_bottomPower, core::iDisplayObject* p_container,
                                                  core::iDisplayObject* p_effectsContainer) {
    if (GridObstaclesChecker::outside(p_r, p_c)) return nullptr;
    auto& line = m_grid->obstaclesLine()[p_r][p_c];
    // A new line takes both definitions, even null ones, and the containers. An existing line
    // gains only the sides whose definition is given and ignores the containers. The board keeps
    // ownership; the caller gets a plain pointer.
    if (!line) {
        line = base::makeOwned<GridObstacleLine>();
        line->initialize(std::move(p_right), std::move(p_bottom), p_rightPower, p_bottomPower, p_r, p_c,
                         m_grid->services(), p_container, p_effectsContainer);
        return line.get();
    }
    if (p_right) line->addRight(std::move(p_right), p_rightPower);
    if (p_bottom) line->addBottom(std::move(p_bottom), p_bottomPower);
    return line.get();
}

double GridOperations::removeObstacle(const GridTile& p_tile, bool p_withDestroy, bool p_fake) {
    const int r = p_tile.r();
    const int c = p_tile.c();
    if (GridObstaclesChecker::outside(r, c)) return 0;
    const GridTilePtr tile = m_grid->grid()[r][c];
    if (!tile) return 0;
    double delay = 0;
    // Must be asked before the obstacle is taken off below. The locks under a stop open from the
    // bottom row upward: with three rows below, they get delays of 0, 0.05 and 0.1 s, and the
    // result is 0.15 s, one gap after the last. A fake removal gives each a delay of 0.
    if (tile->isType(TYPE_STOP)) {
        double next = 0;
        for (int below = GRID_SIZE - 1; below > r; --below) {
            m_grid->unlockTile(below, c, next);
            if (!p_fake) next += UNLOCK_GAP_S;
        }
        delay = next;
    }
    tile->removeObstacle(p_withDestroy, delay);
    // A tile with no item left has nothing to show, so its cell is freed at once, while its
    // destruction waits for the locks. The callback's copy of the pointer keeps it alive until
    // then. Without p_withDestroy the tile leaves the board but is not destroyed here.
    if (tile->item() == nullptr) {
        m_grid->remove(r, c);
        if (p_withDestroy) {
            if (delay > 0) {
                m_grid->actuators().addActuator(delay)->onComplete(m_grid, [tile] { tile->destroy(); });
            } else {
                tile->destroy();
            }
        }
    }
    return delay;
}

// Takes off obstacle, item and tile at once. Unlike removeObstacle it does not call unlockTile for
// the cells below a stop.
void GridOperations::removeTile(int p_r, int p_c) {
    if (GridObstaclesChecker::outside(p_r, p_c)) return;
    const GridTilePtr tile = m_grid->grid()[p_r][p_c];
    if (!tile) return;
    tile->removeObstacle(true);
    tile->removeItem();
    tile->destroy();
    m_grid->remove(p_r, p_c);
}

void GridOperations::unlockColumns() {
    // Writes the flags directly instead of going through unlockTile, so there is no delay from
    // cell to cell.
    for (auto& row : m_grid->lockedTiles()) row.fill(false);
}

void GridOperations::setAlpha(double p_value, int p_id, bool p_withObstacles) {
    for (int r = 0; r < GRID_SIZE; ++r) {
        for (int c = 0; c < GRID_SIZE; ++c) {
            const GridTilePtr& tile = m_grid->grid()[r][c];
            if (!tile) continue;
            const std::string type = tile->type();
            // Rewards and boxes keep their alpha whatever p_id is.
            if (type == GridItem::TYPE_REWARD || type == GridItem::TYPE_BOX) continue;
            const int colour = tile->connectID();
            // With id 0 locked tiles change too. With id 6, a locked tile of colour 6 keeps its
            // alpha, while an unlocked one without a colour changes.
            if (p_id == 0 || (!m_grid->isTileLocked(r, c) && (colour == 0 || colour == p_id))) {
                tile->setAlpha(p_value, p_withObstacles);
            }
        }
    }
}

void GridOperations::reset() {
    for (int r = 0; r < GRID_SIZE; ++r) {
        for (int c = 0; c < GRID_SIZE; ++c) {
            const GridTilePtr tile = m_grid->grid()[r][c];
            if (!tile) continue;
            tile->resetTile();
            // Only a tile left with neither item nor obstacle goes, which leaves its cell null; a
            // tile that still has its obstacle stays in place.
            if (tile->item() == nullptr && tile->obstacle() == nullptr) {
                tile->destroy();
                m_grid->remove(r, c);
            }
        }
    }
}

void GridOperations::playGoalCompletedAnimation() {
    for (int c = 0; c < GRID_SIZE; ++c) {
        for (int r = 0; r < GRID_SIZE; ++r) {
            // Tiles are visited column by column, each from the top down. The local copy keeps a
            // tile alive during the call even if its cell is cleared.
            if (const GridTilePtr tile = m_grid->grid()[r][c]) tile->playGoalCompletedAnimation();
        }
    }
}

void GridOperations::onEnemyOrdersFinished() {
    for (int c = 0; c < GRID_SIZE; ++c) {
        for (int r = 0; r < GRID_SIZE; ++r) {
            if (const GridTilePtr tile = m_grid->grid()[r][c]) tile->onEnemyOrdersFinished();
        }
    }
}

}  // namespace game
