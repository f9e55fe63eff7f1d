/*
 * Creates a level's waves with their health bars, switches from one wave to the next and spawns
 * the germs. A tick lets the orders run, reports when actions or orders are finished and then
 * moves the wave countdown, at whose end switchGroup() does the switch. m_currentGroup is the
 * order number of the wave in play, getActiveGroup() computes the one that should be, and a gap
 * between them starts a switch. The wave list belongs to the level, the bars to the factory. A
 * signal's listener may destroy the factory, so m_destroyed is checked again where work follows a
 * dispatch.
 */
#include "game/enemy/EnemyFactory.h"

#include <algorithm>
#include <cmath>

#include "base/Maths.h"
#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/SoundsSystem.h"
#include "core/Switches.h"
#include "core/render/iScreen.h"
#include "core/utils/MathUtil.h"
#include "game/GameLevel.h"
#include "game/GameTurn.h"
#include "game/GraphicContainers.h"
#include "game/definitions/ConfigDefinition.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/level/LevelConditionDefinition.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/enemy/EnemyActor.h"
#include "game/enemy/EnemyDifficulty.h"
#include "game/enemy/HealthBarData.h"
#include "game/iDevelopScreen.h"
#include "game/units/ActorGraphics.h"

namespace game {

EnemyFactory::EnemyFactory() = default;

EnemyFactory::~EnemyFactory() = default;

// The units' services are completed before the orders take values from them. Going back to
// Generate makes the next tick empty the wave list and build it anew.
void EnemyFactory::initialize(const Setup& p_setup) {
    AbstractClass::init();
    m_setup = p_setup;
    m_waves = p_setup.waves;
    m_units = p_setup.units;
    if (p_setup.layers != nullptr) m_units.container = p_setup.layers->containerActors;
    if (p_setup.screen != nullptr) m_units.assetsScale = p_setup.screen->assetsScale();
    m_state = State::Generate;
    m_bars.clear();
    m_currentGroup = 0;
    m_lastGroup = 0;
    m_switchTimer = 0;
    EnemyOrderServices orders;
    orders.sounds = p_setup.gridSounds;
    orders.renderSystem = m_units.renderSystem;
    orders.screen = p_setup.screen;
    orders.containers = p_setup.layers;
    orders.factory = this;
    orders.level = p_setup.level;
    orders.gameTurn = p_setup.turn;
    m_orders = base::makeOwned<EnemyOrders>(orders);
    m_orders->init();
}

// Has to follow initialize(), which makes the orders object: an earlier call is lost, and a second
// initialize() needs this one again.
void EnemyFactory::setPlayerInput(iPlayerInput& p_input) {
    if (m_orders) m_orders->setPlayerGrid(&p_input.grid());
}

// Entries for which EnemyGroup::of() gives nothing are left out. The pointers own nothing and hold
// only until the list is cleared.
std::vector<EnemyGroup*> EnemyFactory::groups() const {
    std::vector<EnemyGroup*> waves;
    if (m_waves == nullptr) return waves;
    waves.reserve(m_waves->size());
    for (const auto& wave : *m_waves) {
        if (EnemyGroup* own = EnemyGroup::of(wave)) waves.push_back(own);
    }
    return waves;
}

// --- The tick and the phases ------------------------------------------------

void EnemyFactory::onTick(int p_milliseconds) {
    if (m_destroyed) return;
    if (m_orders) {
        m_orders->onTick(p_milliseconds);
        if (m_destroyed) return;
        // The flag falls before the signal goes out, so a listener that raises it again is not
        // overruled.
        if (m_orders && m_orders->has_actions() && m_orders->number_of_actions() <= 0) {
            m_orders->setHas_actions(false);
            signalOnActionsFinished.dispatch();
            if (m_destroyed) return;
        }
        if (m_orders && m_orders->has_orders() && m_orders->number_of_orders() <= 0) {
            m_orders->setHas_orders(false);
            signalOnEnemyOrdersFinished.dispatch();
            if (m_destroyed) return;
        }
    }
    // With the list emptied, getActiveGroup() gives 0 below, which builds the waves in this same
    // tick and forces the first switch.
    if (m_state == State::Generate) {
        if (m_waves != nullptr) m_waves->clear();
        m_state = State::Waiting;
    }
    if (m_state != State::Waiting || m_waves == nullptr) return;
    const int active = getActiveGroup();
    if (active == 0) createGroups();
    generateNextGroup(p_milliseconds, active == 0);
}

void EnemyFactory::gridOrders(int p_turn) {
    if (m_destroyed) return;
    const int active = getActiveGroup();
    if (m_orders && m_setup.turn != nullptr && m_setup.turn->doEnemyOrders) m_orders->processGrid(active, p_turn);
    if (m_destroyed) return;
    // With no actions pending onTick() would not send this signal and a listener would wait in
    // vain, so it goes out at once. Otherwise it follows from onTick() when the count reaches 0.
    if (!m_orders || !m_orders->has_actions()) signalOnActionsFinished.dispatch();
}

void EnemyFactory::enemyOrders(int p_turn) {
    if (m_destroyed) return;
    const int active = getActiveGroup();
    // The turn's doEnemyOrders is not asked here, unlike in gridOrders().
    if (m_orders) m_orders->onStep(active, p_turn);
    if (m_destroyed) return;
    if (!m_orders || !m_orders->has_orders()) signalOnEnemyOrdersFinished.dispatch();
}

// --- Waves ------------------------------------------------------------------

void EnemyFactory::createGroups() {
    if (m_setup.level == nullptr) return;
    for (const auto& definition : m_setup.level->definition().groups()) {
        if (!definition) continue;
        auto wave = base::makeOwned<EnemyGroup>(definition, m_setup.spawnPosition, m_units);
        wave->init();
        wave->setCalculationHealth(definition->health);
        // The bar's full length is the wave's health, not its most.
        auto bar = base::makeOwned<HealthBarData>();
        bar->init(definition->idOrder, definition->health, definition->health);
        // The wave gets a plain pointer while m_bars owns the bar. Moving the owner into the list
        // leaves the bar itself in place, so the pointer stays good.
        wave->setHealthBar(bar.get());
        m_bars.push_back(std::move(bar));
        // The highest order number, in whatever sequence the level lists its waves, is the cap in
        // getActiveGroup().
        m_lastGroup = std::max(m_lastGroup, definition->idOrder);
        m_waves->push_back(std::move(wave));
    }
}

// Gives the wave in play while it has health, then the next order number, up to the last. Of 3
// waves, with wave 1 dead it gives 2; with wave 3 dead it stays at 3.
int EnemyFactory::getActiveGroup() const {
    if (m_waves == nullptr || m_waves->empty()) return 0;
    const std::vector<EnemyGroup*> waves = groups();
    const bool currentAlive = std::any_of(waves.begin(), waves.end(), [this](const EnemyGroup* p_wave) {
        return p_wave->groupDefinition().idOrder == m_currentGroup && p_wave->calculationHealth() > 0;
    });
    if (!currentAlive) return m_currentGroup < m_lastGroup ? m_currentGroup + 1 : m_currentGroup;
    return m_currentGroup;
}

void EnemyFactory::generateNextGroup(int p_milliseconds, bool p_forced) {
    if (m_destroyed) return;
    const int active = getActiveGroup();
    // The countdown starts when the wave in play has no health left, and one already running is
    // not restarted. A next wave that is itself killed gets a delay of its own.
    if (active > m_currentGroup && m_switchTimer <= 0) {
        const EnemyGroup* next = getEnemyGroupByOrderID(active);
        m_switchTimer = next != nullptr && next->killed() ? SWITCH_AT_ONCE_MS : SWITCH_DELAY_MS;
    }
    if (m_switchTimer <= 0) return;
    m_switchTimer -= p_milliseconds;
    // A timer at 30 falls to -10 in a tick of 40 and the switch happens now. A forced switch
    // ignores the time left, and zeroing it keeps the following ticks from switching again.
    if (m_switchTimer > 0 && !p_forced) return;
    if (p_forced) m_switchTimer = 0;
    switchGroup();
}

void EnemyFactory::switchGroup() {
    const int active = getActiveGroup();
    if (core::Switches::isGRAPHIC_ON) {
        signalOnBackgroundMove.dispatch();
        if (m_destroyed) return;
    }
    // Set before the difficulty is worked out, because getRemainingHP() counts from this number on
    // and has to include the new wave.
    m_currentGroup = active;
    if (EnemyGroup* wave = getEnemyGroupByOrderID(active); wave != nullptr && !wave->killed()) {
        const bool afterKill = m_setup.turn != nullptr && m_setup.turn->enemyKilled;
        // The goal health is a divisor in the reactive formula, so 0 is kept out. A switch that
        // follows no kill leaves the wave's health unchanged.
        if (totalGoalHP() != 0 && ConfigDefinition::DDA != 0 && afterKill) {
            std::string band;
            const int change = difficultyChange(*wave, &band);
            if (change != 0) {
                if (m_setup.develop != nullptr) m_setup.develop->setHP(band + " +" + base::numberToText(change));
                addHP(*wave, change);
                if (m_destroyed) return;
            }
        }
        const int turn = m_setup.turn != nullptr ? m_setup.turn->turn : 0;
        for (const auto& formation : wave->enemies()) {
            const auto& basic = formation->definition() ? formation->definition()->basic_formation : nullptr;
            if (!basic) continue;
            // setFormation() places the body and createActors() scatters the germs around it, so
            // the order matters. A formation with no germs still counts as generated.
            formation->setFormation(basic, basic->rotation_angle);
            if (basic->cnt > 0) {
                createActors(*formation, basic->cnt, basic->radius_start, basic->radius_end, basic->fixed,
                             basic->pawnDefinition, false);
            }
            formation->setNeedGenerate(false);
            formation->setSpawn_turn(turn);
        }
    }
    core::Debug::debug("generateNextGroup: " + base::numberToText(m_currentGroup));
    // Sent for a missing or killed wave as well, since the order number has moved on all the same.
    signalOnChangeGroup.dispatch(m_currentGroup);
}

void EnemyFactory::createActors(Enemy& p_formation, int p_count, int p_radiusStart, int p_radiusEnd, bool p_fixed,
                                const std::shared_ptr<PawnDefinition>& p_pawn, bool p_fadeIn) {
    // Headless play spawns no germs.
    if (!core::Switches::isGRAPHIC_ON) return;
    const int centreX = base::truncate(p_formation.body.x);
    const int centreY = base::truncate(p_formation.body.y);
    for (int i = 0; i < p_count; ++i) {
        // Picks a random point between the two radii; a lone germ sits on the centre instead. With
        // the centre at (100, 50), radius 30 and angle 0 the germ stands at (130, 50).
        const int radius = core::MathUtil::intervalRandomInt(p_radiusStart, p_radiusEnd);
        const double angle = core::MathUtil::degToRad(core::MathUtil::intervalRandomInt(0, 360));
        double x = centreX;
        double y = centreY;
        if (p_count != 1) {
            x += base::maths::cos(angle) * radius;
            y += base::maths::sin(angle) * radius;
        }
        auto& unit = p_formation.createActor<EnemyActor>();
        unit.setParentGroup(&p_formation);
        unit.init();
        unit.setDefinition(p_pawn);
        unit.setPosition(x, y);
        // The slot is the offset from the centre, (30, 0) for a germ at (130, 50), so it does not
        // depend on where the body stands.
        unit.formationX = base::truncate(x - centreX);
        unit.formationY = base::truncate(y - centreY);
        if (m_units.renderSystem != nullptr) {
            unit.addGraphicsComponent(m_units.renderSystem, m_units.container, m_units.assetsScale);
            if (p_fadeIn && unit.graphicsComponent() != nullptr) unit.graphicsComponent()->fadeIn();
        }
        unit.addMovementComponent(p_fixed);
    }
    // setFormation() wrote the outer radius as defined; this widens one that lies too close to the
    // inner radius.
    p_formation.refreshRadiusEnd();
}

// The sound and the signal come even when there is no further formation to take.
void EnemyFactory::transform(Enemy& p_enemy) {
    if (m_destroyed) return;
    if (m_units.sounds != nullptr) m_units.sounds->playFx(SOUND_TRANSFORM);
    if (const auto next = p_enemy.transformFromation()) {
        p_enemy.setSpawn_turn(m_setup.turn != nullptr ? m_setup.turn->turn : 0);
        // The present angle is carried over in place of the new formation's rotation_angle, so a
        // turning enemy goes on from where it is. The body is placed here, before the germs are
        // spawned around it.
        p_enemy.setFormation(next, p_enemy.angle);
        createActors(p_enemy, next->cnt, next->radius_start, next->radius_end, next->fixed, next->pawnDefinition, true);
    }
    EnemyGroup* wave = p_enemy.group();
    signalOnRegenerateOrTransform.dispatch(wave != nullptr ? wave->healthBar() : nullptr);
}

void EnemyFactory::regenerate(double p_health, EnemyGroup& p_wave) {
    if (m_destroyed) return;
    p_wave.regenerate(p_health, 0);
    // The signal comes last, once the wave has its new health and nothing here depends on the
    // factory surviving.
    signalOnRegenerateOrTransform.dispatch(p_wave.healthBar());
}

std::vector<iEnemyOrderWave*> EnemyFactory::orderWaves() const {
    std::vector<iEnemyOrderWave*> waves;
    for (EnemyGroup* wave : groups()) waves.push_back(wave);
    return waves;
}

// The orders hold waves and enemies through interfaces; an object of another class than the
// expected one is ignored.
void EnemyFactory::regenerate(const EnemyEggDefinition& p_egg, iEnemyOrderWave& p_wave) {
    if (auto* wave = dynamic_cast<EnemyGroup*>(&p_wave)) regenerate(p_egg.health, *wave);
}

void EnemyFactory::transform(iEnemyOrderEnemy& p_enemy) {
    if (auto* enemy = dynamic_cast<Enemy*>(&p_enemy)) transform(*enemy);
}

void EnemyFactory::addHP(EnemyGroup& p_wave, double p_amount) {
    if (m_destroyed) return;
    p_wave.addHP(p_amount);
    signalOnRegenerateOrTransform.dispatch(p_wave.healthBar());
}

// --- Difficulty ---------------------------------------------------------------

int EnemyFactory::totalGoalHP() const { return m_setup.level != nullptr ? m_setup.level->totalGoalHP() : 0; }

// Three goal waves of 100 with p_from at 2 give 200: earlier, killed and non-goal waves do not
// count. Fractions are cut once, from the sum.
int EnemyFactory::getRemainingHP(int p_from) const {
    double remaining = 0;
    if (m_setup.level == nullptr) return 0;
    for (EnemyGroup* wave : groups()) {
        const EnemyGroupDefinition& definition = wave->groupDefinition();
        if (definition.idOrder < p_from || wave->killed() || !m_setup.level->isKillGoalGroup(definition.id_def()))
            continue;
        remaining += wave->calculationHealth();
    }
    return base::truncate(remaining);
}

int EnemyFactory::difficultyChange(const EnemyGroup& p_wave, std::string* p_band) const {
    EnemyDifficulty::Pace pace;
    pace.health = p_wave.calculationHealth();
    pace.totalGoal = totalGoalHP();
    pace.remaining = getRemainingHP(m_currentGroup);
    pace.turn = m_setup.turn != nullptr ? m_setup.turn->turn : 0;
    pace.moves = m_setup.level != nullptr ? m_setup.level->moves() : 0;
    pace.difficulty = m_setup.level != nullptr ? m_setup.level->difficulty() : 0;
    EnemyDifficulty::Change change;
    // switchGroup() has ruled out 0, so a value other than 1 means the predictive formula.
    if (ConfigDefinition::DDA == 1) {
        change = EnemyDifficulty::reactive(pace);
    } else {
        const ConfigDefinition* config =
            m_setup.definitions != nullptr ? m_setup.definitions->configDefinition() : nullptr;
        // Without a config both factors are 0, which leaves just the first and the fifth band
        // within reach.
        change = EnemyDifficulty::predictive(pace, config != nullptr ? config->predictive_koef1 : 0,
                                             config != nullptr ? config->predictive_koef2 : 0);
    }
    if (p_band != nullptr) *p_band = change.band;
    return change.health;
}

// --- Health bars ----------------------------------------------------------------

void EnemyFactory::resetHealthBar() {
    if (m_waves == nullptr) return;
    for (EnemyGroup* wave : groups()) {
        HealthBarData* bar = wave->healthBar();
        if (bar == nullptr) continue;
        bar->setCurrentHealth(base::truncate(wave->calculationHealth()));
        // The target is read back from the bar, so that both values agree.
        bar->setTargetHealth(bar->currentHP());
    }
}

// The bar stays owned by m_bars, so the pointer must not be kept past reset().
HealthBarData* EnemyFactory::getHealthBarData(int p_order) const {
    for (const auto& bar : m_bars) {
        if (bar->groupOrder() == p_order) return bar.get();
    }
    return nullptr;
}

void EnemyFactory::setTargetHealth(int p_order, double p_health) {
    if (HealthBarData* bar = getHealthBarData(p_order)) bar->setTargetHealth(p_health);
}

void EnemyFactory::setCurrentHP(int p_order, double p_fraction) {
    HealthBarData* bar = getHealthBarData(p_order);
    if (bar == nullptr) return;
    // Half of a bar of 300 is 150. A bar already at 150 or below is left alone, so a late call
    // cannot raise it.
    const int value = base::truncate(std::clamp(p_fraction, 0.0, 1.0) * bar->maxHP());
    if (value < bar->currentHP()) bar->setCurrentHealth(value);
}

void EnemyFactory::setCurrentHPInt(int p_order, double p_health) {
    HealthBarData* bar = getHealthBarData(p_order);
    // Compared before the cut: 99.5 on a bar at 100 counts as lower and sets 99.
    if (bar != nullptr && p_health < bar->currentHP()) bar->setCurrentHealth(base::truncate(p_health));
}

void EnemyFactory::reset() {
    for (EnemyGroup* wave : groups()) {
        for (const auto& formation : wave->enemies()) formation->reset(true);
    }
    // The bars are destroyed from a local list, so m_bars is already empty if their destruction
    // leads back here.
    std::vector<base::Owned<HealthBarData>> bars = std::move(m_bars);
    m_bars.clear();
    bars.clear();
}

// --- Queries and animations -------------------------------------------------------

EnemyGroup* EnemyFactory::getEnemyGroupByOrderID(int p_order) const {
    if (m_waves == nullptr) return nullptr;
    for (EnemyGroup* wave : groups()) {
        if (wave->groupDefinition().idOrder == p_order) return wave;
    }
    return nullptr;
}

// Follows the list and not m_currentGroup: once a wave has no health the next one with some is
// given, even while the switch countdown still runs.
EnemyGroup* EnemyFactory::getActiveLayer() {
    for (EnemyGroup* wave : groups()) {
        if (wave->calculationHealth() > 0) return wave;
    }
    return nullptr;
}

int EnemyFactory::calculationHealth() const {
    double total = 0;
    for (EnemyGroup* wave : groups()) total += wave->calculationHealth();
    // Cut once at the end: 10.6 twice gives 21, where cutting each would give 20.
    return base::truncate(total);
}

// An empty list counts as all killed, so the answer means something only once the waves are built.
bool EnemyFactory::allKilled() const {
    const std::vector<EnemyGroup*> waves = groups();
    return std::all_of(waves.begin(), waves.end(), [](const EnemyGroup* p_wave) { return p_wave->killed(); });
}

bool EnemyFactory::running() const {
    const std::vector<EnemyGroup*> waves = groups();
    return std::any_of(waves.begin(), waves.end(), [](const EnemyGroup* p_wave) { return p_wave->active(); });
}

void EnemyFactory::hideTargets() {
    if (m_waves == nullptr) return;
    for (EnemyGroup* wave : groups()) wave->hideTarget();
}

void EnemyFactory::onChangeDamage(double p_previous, double p_multiplier) {
    // An unchanged multiplier must not start the animation over. A change that stays below the
    // threshold does play the idle one again.
    if (p_previous == p_multiplier) return;
    EnemyGroup* wave = getActiveLayer();
    if (wave == nullptr) return;
    if (p_multiplier >= FEAR_MULTIPLIER) {
        wave->showFearAnimation();
    } else {
        wave->showIdleAnimation();
    }
}

void EnemyFactory::onStartBattle() {
    if (EnemyGroup* wave = getActiveLayer()) wave->showIdleAnimation();
}

void EnemyFactory::_destroy() {
    // The orders go first, as they were given a pointer to this factory.
    m_orders = nullptr;
    // The bars go with the factory; the waves stay with the level.
    m_bars.clear();
    AbstractClass::_destroy();
}

}  // namespace game
