/*
 * Splits the board into groups of one colour by flood fill and, for the chain searches, walks each
 * group as a small graph. detectMatchThrees needs only the group sizes, while findWeak and
 * findLong pass each group to searchGroup, which runs a depth-first search over simple paths. The
 * queries share m_processed and the obstacle checker and set both anew at their start, so one
 * object can serve many queries, but only one at a time.
 */
#include "game/grid/match/Matches.h"

#include <algorithm>

#include "core/utils/MathUtil.h"
#include "game/grid/BoostInGrid.h"
#include "game/grid/GridItem.h"

namespace game {

namespace {

// Flood fill order: left, right, up, down, up-left, up-right, down-left, down-right.
constexpr int GROW_DR[8] = {0, 0, -1, 1, -1, -1, 1, 1};
// Pairs with GROW_DR by index. The order fixes the order of tiles in a group, and with it which
// start tile is tried first and which of several equal chains is found.
constexpr int GROW_DC[8] = {-1, 1, 0, 0, -1, 1, -1, 1};
// Path order, as the tiles' neighbour lists hold them.
constexpr int PATH_DR[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
// Pairs with PATH_DR by index: entry 5 is (1, 0), down, and entry 7 is (1, -1), down-left.
constexpr int PATH_DC[8] = {-1, 0, 1, -1, 1, 0, 1, -1};

const GridTile* tileAt(const TileGrid& p_grid, int p_r, int p_c) {
    if (GridObstaclesChecker::outside(p_r, p_c)) return nullptr;
    return p_grid[p_r][p_c].get();
}

}  // namespace

// One group turned into a small graph: the allowed steps between its tiles in
// neighbour order, and the depth-first search over simple paths.
struct Matches::Search {
    // Nodes are positions in the group's vector, from 0 to n - 1; searchGroup turns the best path
    // back into tiles.
    int n = 0;
    // Only the first degree[i] entries of a node's row are valid.
    std::vector<std::array<int, 8>> adjacency;
    std::vector<int> degree;
    std::vector<char> visited;
    std::vector<int> path;
    std::vector<int> best;
    std::vector<int> queue;
    std::vector<char> seen;
    int stopAt = 0;            // findWeak: the length that ends the search
    std::size_t mustBeat = 0;  // findLong: a path no longer than this changes nothing
    bool prune = false;
    bool done = false;
    // Points to the owner's m_steps, which is reset per query and not per group, so all groups of
    // one findWeak or findLong share a single step budget.
    std::int64_t* steps = nullptr;
    std::int64_t bound = 0;
    bool boundReached = false;

    // The tiles still reachable from p_node over unvisited tiles, itself excluded.
    int reachable(int p_node) {
        // seen is cleared on each call, while visited holds the current path and blocks it. A node
        // enters the queue at most once, so n slots are enough.
        std::fill(seen.begin(), seen.end(), 0);
        int head = 0;
        int tail = 0;
        queue[tail++] = p_node;
        seen[p_node] = 1;
        int count = 0;
        while (head < tail) {
            const int node = queue[head++];
            for (int i = 0; i < degree[node]; ++i) {
                const int next = adjacency[node][i];
                if (visited[next] || seen[next]) continue;
                seen[next] = 1;
                queue[tail++] = next;
                ++count;
            }
        }
        return count;
    }

    // Extends the path by p_node, tries its unvisited neighbours and then backtracks. On each way
    // out the path is popped and p_node is left unvisited, which the caller's loop relies on.
    void getLongestPath(int p_node) {
        path.push_back(p_node);
        const std::size_t length = path.size();
        if (stopAt > 0 && static_cast<int>(length) == stopAt) {
            best = path;
            done = true;
            path.pop_back();
            return;
        }
        // Strictly longer, so the first of equally long paths is kept.
        if (length > best.size()) best = path;
        // No longer path exists in this group.
        if (stopAt == 0 && static_cast<int>(best.size()) == n) done = true;
        // Tested after best is updated, so running out of steps still leaves the longest path
        // found so far.
        if (!done && ++*steps > bound) {
            boundReached = true;
            done = true;
        }
        if (done) {
            path.pop_back();
            return;
        }
        visited[p_node] = 1;
        bool worthIt = true;
        if (prune) {
            // With best 6, length 3 and n 12, the cheap test passes, as 3 + 9 is more than 6. If
            // only 3 tiles can still be reached, 3 + 3 does not beat 6 and the branch is dropped.
            // The cheap test comes first to save the flood fill.
            const std::size_t beat = std::max(best.size(), mustBeat);
            const std::size_t unvisited = static_cast<std::size_t>(n) - length;
            worthIt = length + unvisited > beat && length + static_cast<std::size_t>(reachable(p_node)) > beat;
        }
        for (int i = 0; worthIt && i < degree[p_node] && !done; ++i) {
            const int next = adjacency[p_node][i];
            if (!visited[next]) getLongestPath(next);
        }
        visited[p_node] = 0;
        path.pop_back();
    }
};

Matches::Matches(int p_minWeak, int p_minStrong) : m_minWeak(p_minWeak), m_minStrong(p_minStrong) {}

void Matches::_destroy() {
    m_matches.clear();
    AbstractClass::_destroy();
}

bool Matches::groupable(const GridTile* p_tile) const {
    if (p_tile == nullptr) return false;
    const GridItem* item = p_tile->item();
    // Units with connectID -1 are kept out, as they would otherwise compare equal and link up as
    // one colour.
    if (item == nullptr || item->connectID() == -1) return false;
    return item->type() != GridItem::TYPE_REWARD && item->type() != GridItem::TYPE_BOX;
}

void Matches::unprocess(const GridTile* p_tile) {
    if (!GridObstaclesChecker::outside(p_tile->r(), p_tile->c())) m_processed[p_tile->r()][p_tile->c()] = false;
}

void Matches::processTile(const TileGrid& p_grid, int p_r, int p_c, std::vector<GridTilePtr>& p_group) {
    if (GridObstaclesChecker::outside(p_r, p_c)) return;
    const GridTilePtr& tile = p_grid[p_r][p_c];
    if (!groupable(tile.get())) return;
    const GridObstaclesChecker* checker = m_snakeChecker.obstacles();
    if (checker != nullptr && checker->isObstacle(p_r, p_c)) return;
    if (m_processed[p_r][p_c]) return;
    // Marked before the recursion, or two neighbours would call each other without end.
    m_processed[p_r][p_c] = true;
    p_group.push_back(tile);
    const int colour = tile->connectID();
    for (int i = 0; i < 8; ++i) {
        const int r = p_r + GROW_DR[i];
        const int c = p_c + GROW_DC[i];
        const GridTile* next = tileAt(p_grid, r, c);
        if (!groupable(next) || next->connectID() != colour) continue;
        if (m_snakeChecker.canConnect(tile.get(), next)) processTile(p_grid, r, c, p_group);
    }
}

bool Matches::detectMatchThrees(const TileGrid& p_grid, const GridObstaclesChecker* p_checker, bool p_onlyCheck) {
    m_snakeChecker.setObstacles(p_checker);
    m_matches.clear();
    m_processed = {};
    weakCount = weak = strongCount = strong = 0;
    for (int r = 0; r < GRID_SIZE; ++r) {
        for (int c = 0; c < GRID_SIZE; ++c) {
            const GridTile* tile = p_grid[r][c].get();
            // Only army units start a group here; other groupable types can still join through
            // processTile.
            if (!groupable(tile) || tile->type() != GridItem::TYPE_ARMY) continue;
            std::vector<GridTilePtr> group;
            processTile(p_grid, r, c, group);
            const int size = static_cast<int>(group.size());
            // Size 0 means the tile is blocked or already belongs to a group. With minimum sizes 3
            // and 5, groups of 2, 4 and 6 tiles give weakCount 1, weak 4, strongCount 1 and strong
            // 6.
            if (size == 0 || size < m_minWeak) continue;
            if (size >= m_minStrong) {
                ++strongCount;
                strong += size;
            } else {
                ++weakCount;
                weak += size;
            }
            m_matches.push_back(Match{std::move(group)});
            // With p_onlyCheck the counters cover just this first group. A full scan returns false
            // even when it found groups, so its callers read the counters.
            if (p_onlyCheck) return true;
        }
    }
    return false;
}

std::vector<GridTilePtr> Matches::searchGroup(const TileGrid& p_grid, const std::vector<GridTilePtr>& p_group,
                                              int p_stopAt, std::size_t p_mustBeat) {
    Search search;
    search.n = static_cast<int>(p_group.size());
    GridArray<int> indexOf;
    for (auto& row : indexOf) row.fill(-1);
    // Maps a cell to its node; -1 marks cells outside the group. It relies on each tile's own r
    // and c matching its place in the grid.
    for (int i = 0; i < search.n; ++i) indexOf[p_group[i]->r()][p_group[i]->c()] = i;
    search.adjacency.assign(search.n, {});
    search.degree.assign(search.n, 0);
    for (int i = 0; i < search.n; ++i) {
        const GridTile* tile = p_group[i].get();
        for (int k = 0; k < 8; ++k) {
            const int r = tile->r() + PATH_DR[k];
            const int c = tile->c() + PATH_DC[k];
            if (GridObstaclesChecker::outside(r, c) || indexOf[r][c] < 0) continue;
            const GridTile* next = p_grid[r][c].get();
            // Tested again because two neighbours may have joined the group by other routes while
            // the direct step between them is blocked.
            if (next->connectID() != tile->connectID() || !m_snakeChecker.canConnect(tile, next)) continue;
            search.adjacency[i][search.degree[i]++] = indexOf[r][c];
        }
    }
    search.visited.assign(search.n, 0);
    search.seen.assign(search.n, 0);
    search.queue.assign(search.n, 0);
    search.stopAt = p_stopAt;
    search.mustBeat = p_mustBeat;
    search.prune = p_stopAt == 0;
    search.steps = &m_steps;
    search.bound = m_stepBound;
    for (int start = 0; start < search.n && !search.done; ++start) {
        // A boost that cannot open a chain is reached from the chain's other end.
        const BoostInGrid* boost = p_group[start]->boost();
        if (boost != nullptr && !boost->canBeFirst()) continue;
        search.getLongestPath(start);
    }
    // Keeps the flag from earlier groups of the same query.
    m_boundReached = m_boundReached || search.boundReached;
    std::vector<GridTilePtr> best;
    best.reserve(search.best.size());
    for (int node : search.best) best.push_back(p_group[node]);
    return best;
}

std::vector<GridTilePtr> Matches::findWeak(const TileGrid& p_grid, const GridObstaclesChecker* p_checker,
                                           int p_connectID) {
    const int startRow = core::MathUtil::intervalRandomInt(0, GRID_SIZE - 1);
    const int startColumn = core::MathUtil::intervalRandomInt(0, GRID_SIZE - 1);
    m_processed = {};
    m_snakeChecker.setObstacles(p_checker);
    m_steps = 0;
    m_boundReached = false;
    // A length of 0 would make searchGroup look for the longest path instead.
    if (m_minWeak <= 0) return {};
    for (int i = 0; i < GRID_SIZE; ++i) {
        // The scan wraps round, so row GRID_SIZE - 1 is followed by row 0 and each cell is visited
        // once.
        const int r = (startRow + i) % GRID_SIZE;
        for (int j = 0; j < GRID_SIZE; ++j) {
            const int c = (startColumn + j) % GRID_SIZE;
            const GridTile* tile = p_grid[r][c].get();
            if (!groupable(tile) || (p_connectID != 0 && tile->connectID() != p_connectID)) continue;
            std::vector<GridTilePtr> group;
            processTile(p_grid, r, c, group);
            if (group.empty()) continue;
            std::vector<GridTilePtr> best = searchGroup(p_grid, group, m_minWeak, 0);
            if (static_cast<int>(best.size()) == m_minWeak) return best;
            // Later cells may group these tiles again, without the best path's.
            for (const GridTilePtr& member : group) {
                if (std::find(best.begin(), best.end(), member) == best.end()) unprocess(member.get());
            }
        }
    }
    return {};
}

std::vector<GridTilePtr> Matches::findLong(const TileGrid& p_grid, const GridObstaclesChecker* p_checker,
                                           int p_connectID) {
    m_processed = {};
    m_snakeChecker.setObstacles(p_checker);
    m_steps = 0;
    m_boundReached = false;
    std::vector<GridTilePtr> result;
    for (int r = 0; r < GRID_SIZE; ++r) {
        for (int c = 0; c < GRID_SIZE; ++c) {
            const GridTile* tile = p_grid[r][c].get();
            if (!groupable(tile) || (p_connectID != 0 && tile->connectID() != p_connectID)) continue;
            std::vector<GridTilePtr> group;
            processTile(p_grid, r, c, group);
            // A group no larger than the result cannot give a longer chain.
            if (static_cast<int>(group.size()) < LONG_MIN_GROUP || group.size() <= result.size()) continue;
            // Stop length 0 asks for the longest path, and the current result's size lets the
            // search drop branches that cannot beat it.
            std::vector<GridTilePtr> best = searchGroup(p_grid, group, 0, result.size());
            if (best.size() > result.size()) result = std::move(best);
        }
    }
    return result;
}

void Matches::fillNeighbors(const TileGrid& p_grid) {
    for (int r = 0; r < GRID_SIZE; ++r) {
        for (int c = 0; c < GRID_SIZE; ++c) {
            const GridTilePtr& tile = p_grid[r][c];
            if (!tile) continue;
            // Emptied first, so a repeated call does not list neighbours twice.
            tile->neighbors.clear();
            for (int k = 0; k < 8; ++k) {
                const int nr = r + PATH_DR[k];
                const int nc = c + PATH_DC[k];
                if (!GridObstaclesChecker::outside(nr, nc) && p_grid[nr][nc]) tile->neighbors.push_back(p_grid[nr][nc]);
            }
        }
    }
}

}  // namespace game
