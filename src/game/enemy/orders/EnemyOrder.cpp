/*
 * Carries a spit from the firing decision to its landing. onStep walks the waves, finds each
 * firing record a target by trying the record on the board, and locks that tile; a chain of timers
 * then leads through the enemy's animation and the flight to the landing. Each spit is a shared
 * entry that the timer callbacks pass along, and the owner is told when one starts and when it
 * ends. initialize has to run before any timed step, because it creates the tick timers, and
 * without a board no spit starts.
 */
#include "game/enemy/orders/EnemyOrder.h"

#include <algorithm>

#include "base/Tween.h"
#include "core/Debug.h"
#include "core/Switches.h"
#include "core/render/iRenderSystem.h"
#include "core/render/iScreen.h"
#include "core/tweens/QMActuator.h"
#include "core/utils/MathUtil.h"
#include "game/GraphicContainers.h"
#include "game/enemy/orders/EnemyOrders.h"
#include "game/grid/Grid.h"
#include "game/grid/GridItem.h"
#include "game/grid/GridOperations.h"

namespace game {

namespace {

constexpr double NEAR_FLIGHT_S = 0.4;
constexpr double FAR_FLIGHT_S = 0.5;
// The sideways overshoot grows toward the middle columns and the lower rows.
constexpr double OVERSHOOT_TOP[] = {2, 3, 4, 4, 4, 3, 2};
constexpr double OVERSHOOT_LOW[] = {3, 4, 5, 5, 5, 4, 3};
constexpr int FIRST_FAR_ROW = 5;
constexpr int FIRST_LOW_ROW = 3;

}  // namespace

// Looks up duration by row and overshoot by column. Row 2, column 3 gives 0.4 s and 4; row 5,
// column 3 gives 0.5 s and 5. The clamp keeps a column outside the board from being used as a
// table index.
EnemyOrder::Flight EnemyOrder::flightTo(int p_r, int p_c) {
    const int c = std::clamp(p_c, 0, GRID_SIZE - 1);
    const double overshoot = p_r < FIRST_LOW_ROW ? OVERSHOOT_TOP[c] : OVERSHOOT_LOW[c];
    return {p_r >= FIRST_FAR_ROW ? FAR_FLIGHT_S : NEAR_FLIGHT_S, overshoot};
}

// The derived kind is already gone at this point, so virtual calls made from here reach no
// override of a kind.
EnemyOrder::~EnemyOrder() { destroy(); }

void EnemyOrder::initialize(const EnemyOrderServices& p_services, EnemyOrders& p_owner) {
    m_services = p_services;
    m_owner = &p_owner;
    m_actuators = base::makeOwned<core::Actuators>();
}

// The first wave with the number wins; without a factory the answer is null, as for an unknown
// number.
iEnemyOrderWave* EnemyOrder::getEnemyGroup(int p_number) const {
    if (m_services.factory == nullptr) return nullptr;
    for (iEnemyOrderWave* wave : m_services.factory->orderWaves()) {
        if (wave != nullptr && wave->idOrder() == p_number) return wave;
    }
    return nullptr;
}

// A kind without a board action hands the delay on untouched, so it takes no time from the kinds
// after it.
double EnemyOrder::processGrid(int, int, double p_delay) { return p_delay; }

double EnemyOrder::onStep(int p_group, int p_step, double p_delay) {
    generateOrderToGrid(p_group, p_step);
    return p_delay;
}

// Moves only the timers of kinds with tickTimers set. The check covers calls before initialize and
// after _destroy, when there are no actuators.
void EnemyOrder::onTick(int p_delta) {
    if (m_actuators) m_actuators->onUpdate(p_delta);
}

bool EnemyOrder::graphicsOn() { return core::Switches::isGRAPHIC_ON; }

void EnemyOrder::addAction() {
    if (m_owner != nullptr) m_owner->addAction();
}

void EnemyOrder::removeAction() {
    if (m_owner != nullptr) m_owner->removeAction();
}

// Several kinds may look at the same enemy; the comparison with the pawn's order lets only the
// kind it names fire. The definition is checked here because the caller dereferences it straight
// afterwards.
bool EnemyOrder::mayFire(const iEnemyOrderWave& p_wave, const iEnemyOrderEnemy& p_enemy, int p_group) const {
    if (p_enemy.needGenerate() || p_wave.calculationHealth() <= 0 || p_enemy.unitCount() < 1) return false;
    if (p_wave.idOrder() != p_group || p_enemy.definition() == nullptr) return false;
    const EnemyFormationDefinition* formation = p_enemy.formationDefinition();
    return formation != nullptr && formation->pawnDefinition && formation->pawnDefinition->order == m_spitting.order;
}

// The count starts from the board and grows with each spit, across all enemies of the pass, so
// spits just sent out use up the limit too. With a max of 3 and two such obstacles on the board,
// the first spit raises the count to 3 and the next record is skipped.
void EnemyOrder::generateOrderToGrid(int p_group, int p_step) {
    if (m_services.factory == nullptr || m_grid == nullptr) return;
    const std::string counted = m_spitting.countedType;
    int count = counted.empty() ? 0 : GridOperations(*m_grid).getNumberOfType(counted);
    int spits = 0;
    for (iEnemyOrderWave* wave : m_services.factory->orderWaves()) {
        if (wave == nullptr) continue;
        for (iEnemyOrderEnemy* enemy : wave->orderEnemies()) {
            if (enemy == nullptr || !mayFire(*wave, *enemy, p_group)) continue;
            // Turns are counted from the enemy's own spawn: one spawned on turn 4 asks its records
            // about turn 2 when the step is 6.
            const int turns = p_step - enemy->spawn_turn();
            for (const auto& record : records(*enemy->definition())) {
                if (!record) continue;
                if (m_spitting.testObstacle && record->id_obstacle() == 0) continue;
                if (!record->firesAt(turns)) continue;
                // A max of zero or less sets no limit.
                if (m_spitting.applyMax && record->max > 0 && count >= record->max) continue;
                if (m_spitting.logInfo) {
                    core::Debug::info(m_spitting.logLine);
                } else {
                    core::Debug::debug(m_spitting.logLine);
                }
                GridTilePtr target = findTarget(record);
                if (!target) continue;
                // The first spit waits 0 s, the second 0.5 s, the third 1 s. Only records that
                // found a target take a place in this sequence.
                const double stagger = m_spitting.staggered ? STAGGER_S * spits : 0;
                spit(*enemy, target, record, stagger);
                ++spits;
                ++count;
            }
        }
    }
}

bool EnemyOrder::isCandidate(const GridTile* p_tile, bool p_withBoosts) {
    if (p_tile == nullptr || p_tile->item() == nullptr || p_tile->obstacle() != nullptr || p_tile->locked()) {
        return false;
    }
    const std::string type = p_tile->type();
    if (type == GridItem::TYPE_REWARD || type == GridItem::TYPE_BOX) return false;
    return p_withBoosts || p_tile->boost() == nullptr;
}

// Cells for which the grid gives no tile are left out, so the list can hold fewer than eight.
std::vector<GridTilePtr> EnemyOrder::neighbours(int p_r, int p_c) const {
    std::vector<GridTilePtr> found;
    if (m_grid == nullptr) return found;
    for (int r = p_r - 1; r <= p_r + 1; ++r) {
        for (int c = p_c - 1; c <= p_c + 1; ++c) {
            if (r == p_r && c == p_c) continue;
            if (GridTilePtr tile = m_grid->getObstacleTile(r, c)) found.push_back(std::move(tile));
        }
    }
    return found;
}

GridTilePtr EnemyOrder::findTarget(const std::shared_ptr<const EnemyOrderDefinition>& p_record) {
    return getRandomTileForOrder(p_record, m_spitting.firstRow, m_spitting.lastRow);
}

// Passes false where the landing passes destroyItem, so that a mere trial does not cost the tile
// its item. The board is not checked here: getRandomTileForOrder has done so before it calls this
// or removeTrial.
void EnemyOrder::placeTrial(GridTile& p_tile, const std::shared_ptr<const EnemyOrderDefinition>& p_record) {
    m_grid->addEnemyOrder(p_tile.r(), p_tile.c(), p_record, false);
}

void EnemyOrder::removeTrial(GridTile& p_tile) { GridOperations(*m_grid).removeObstacle(p_tile, true, true); }

// Draws without putting back, so each candidate is tried at most once and the search ends with
// null when none keeps a match. The row range is cut to the board; a range of 0 to 0 searches the
// top row alone.
GridTilePtr EnemyOrder::getRandomTileForOrder(const std::shared_ptr<const EnemyOrderDefinition>& p_record,
                                              int p_firstRow, int p_lastRow) {
    if (m_grid == nullptr) return nullptr;
    std::vector<GridTilePtr> candidates;
    for (int r = std::max(p_firstRow, 0); r <= std::min(p_lastRow, GRID_SIZE - 1); ++r) {
        for (int c = 0; c < GRID_SIZE; ++c) {
            const GridTilePtr& tile = m_grid->grid()[r][c];
            if (isCandidate(tile.get())) candidates.push_back(tile);
        }
    }
    while (!candidates.empty()) {
        const auto index = static_cast<std::size_t>(core::MathUtil::getRandomFromArray(candidates));
        GridTilePtr tile = candidates[index];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
        placeTrial(*tile, p_record);
        // The match test has to run while the record is on the tile, and the trial comes off
        // whatever the result, since the real order is placed only at the landing.
        const bool keepsMatch = GridOperations(*m_grid).existMatch();
        removeTrial(*tile);
        // A tried tile stays held for the refill after the enemy turn, chosen
        // or not.
        tile->markStaticForOrder();
        if (keepsMatch) return tile;
    }
    return nullptr;
}

void EnemyOrder::after(double p_seconds, std::function<void()> p_then) {
    if (m_spitting.tickTimers) {
        m_actuators->addActuator(p_seconds)->onComplete(this, std::move(p_then));
        return;
    }
    core::QMActuator::create(this, p_seconds, {}, false)->onComplete(this, std::move(p_then));
}

// Without graphics p_then runs before this call returns, so a caller must finish its bookkeeping
// first, such as an addAction that the callback undoes.
void EnemyOrder::afterOnLibraryClock(double p_seconds, std::function<void()> p_then) {
    if (!graphicsOn()) {
        p_then();
        return;
    }
    core::QMActuator::create(this, p_seconds, {}, false)->onComplete(this, std::move(p_then));
}

void EnemyOrder::spit(iEnemyOrderEnemy& p_enemy, const GridTilePtr& p_tile,
                      const std::shared_ptr<const EnemyOrderDefinition>& p_record, double p_stagger) {
    // Locked at once, not at the landing: isCandidate refuses locked tiles, so later records of
    // the same pass choose another target.
    p_tile->lockForOrder();
    if (m_services.sounds != nullptr) m_services.sounds->playFx(m_spitting.sound, 1, false);
    auto entry = std::make_shared<Spit>();
    entry->enemy = &p_enemy;
    // The enemy pointer may outlive the enemy. The life object tells whether it is still there, so
    // go through liveEnemy before using the pointer.
    entry->enemyLife = p_enemy.orderLife();
    entry->fromX = p_enemy.bodyX();
    entry->fromY = p_enemy.bodyY();
    entry->tile = p_tile;
    entry->record = p_record;
    m_spits.push_back(entry);
    if (m_owner != nullptr) m_owner->addOrder();
    entry->params = spitParams();
    // An unstaggered spit starts within this call and ignores p_stagger, instead of going through
    // a timer of zero seconds.
    if (!m_spitting.staggered) {
        onSpitAnimationStart(entry);
        return;
    }
    after(p_stagger, [this, entry] { onSpitAnimationStart(entry); });
}

// The wait runs even when the enemy is gone, so a spit once decided still flies and lands.
void EnemyOrder::onSpitAnimationStart(const std::shared_ptr<Spit>& p_spit) {
    if (iEnemyOrderEnemy* enemy = p_spit->liveEnemy()) enemy->showSpitAnimation();
    after(SPIT_WAIT_S, [this, p_spit] { onSpitAnimationCompleted(p_spit); });
}

// The enemy may have moved during the wait, so the start is read again; for one that has gone, the
// position stored at the spit stands.
void EnemyOrder::onSpitAnimationCompleted(const std::shared_ptr<Spit>& p_spit) {
    if (iEnemyOrderEnemy* enemy = p_spit->liveEnemy()) {
        p_spit->fromX = enemy->bodyX();
        p_spit->fromY = enemy->bodyY();
    }
    const GridTile& tile = *p_spit->tile;
    const Flight flight = flightTo(tile.r(), tile.c());
    core::iDisplayObject* picture = nullptr;
    if (m_services.renderSystem != nullptr) {
        p_spit->sprite = m_services.renderSystem->createSprite();
        p_spit->sprite->initialize(std::string(SPIT_TEXTURE));
        const double scale = m_services.screen != nullptr ? m_services.screen->assetsScale() : 0.5;
        p_spit->sprite->setScale(scale, scale);
        p_spit->sprite->setPosition(p_spit->fromX, p_spit->fromY);
        if (m_services.containers != nullptr && m_services.containers->containerParticles != nullptr) {
            p_spit->sprite->addToContainer(m_services.containers->containerParticles);
        }
        picture = p_spit->sprite.get();
    }
    // The cast drops the fraction, so an icon at 120.7 is approached at 120.
    const double toX = static_cast<int>(tile.icon_x());
    const double toY = static_cast<int>(tile.icon_y());
    auto flyX = base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, toX);
    auto flyY = base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, toY);
    // Only the sideways movement gets the overshoot, which bends the path instead of leaving it
    // straight.
    const base::Easing sideways = base::ease::backOut(flight.overshoot);
    if (m_spitting.tickTimers) {
        if (picture != nullptr) {
            m_actuators->addActuator(flight.duration, picture, {flyX})->ease(sideways);
            m_actuators->addActuator(flight.duration, picture, {flyY});
        }
    } else if (picture != nullptr) {
        core::QMActuator::create(picture, flight.duration, {flyX}, false)->ease(sideways);
        core::QMActuator::create(picture, flight.duration, {flyY}, false);
    }
    // The landing hangs on its own timer, not on the picture's tweens, so the order reaches the
    // board even when there is no render system.
    after(flight.duration, [this, p_spit] { onTweenCompleted(p_spit); });
}

// The owner's count goes down before the target is checked, so a spit that cannot land is still
// reported as finished. The callback's own pointer keeps the entry alive after it leaves the list.
void EnemyOrder::onTweenCompleted(const std::shared_ptr<Spit>& p_spit) {
    p_spit->sprite = nullptr;
    std::erase(m_spits, p_spit);
    if (m_owner != nullptr) m_owner->removeOrder();
    // A target that left the board has no cell to land on.
    const GridTile& target = *p_spit->tile;
    // Row and column are read from the tile now, not remembered from the spit, and the cell must
    // hold this very tile; another tile in its place does not receive the order.
    if (m_grid == nullptr || m_grid->getObstacleTile(target.r(), target.c()) != p_spit->tile) return;
    m_grid->addEnemyOrder(target.r(), target.c(), p_spit->record, m_spitting.destroyItem, p_spit->params);
    onLanded(*p_spit);
}

void EnemyOrder::setPlayerGrid(Grid* p_grid) { m_grid = p_grid; }

// Once the actuators are dropped, onTick does nothing.
void EnemyOrder::_destroy() {
    m_spits.clear();
    m_actuators = nullptr;
    AbstractClass::_destroy();
}

}  // namespace game
