/*
 * Runs one wave on two separate values: the decided health, which regenerate and addHP change and
 * pass to the bar, and the decided damage still to be played off, which hit works down. A tick
 * goes to the formations and then to the tweens that carry the delayed hit animations, so without
 * onTick only the first formation shows a hit. The bar may be absent, and both health changes then
 * still update the wave's own values.
 */
#include "game/enemy/EnemyGroup.h"

#include <algorithm>

#include "base/Numbers.h"
#include "core/utils/MathUtil.h"
#include "game/enemy/HealthBarData.h"

namespace game {

EnemyGroup::EnemyGroup(std::shared_ptr<EnemyGroupDefinition> p_definition, std::optional<Vector2D> p_spawnPosition,
                       const UnitServices& p_services)
    : m_definition(std::move(p_definition)) {
    m_body.radiusStart = BODY_RADIUS_START;
    m_body.radiusEnd = BODY_RADIUS_END;
    if (p_spawnPosition) {
        m_body.x = p_spawnPosition->x;
        m_body.y = p_spawnPosition->y;
    }
    for (const auto& enemy : m_definition->enemies()) {
        auto formation = base::makeOwned<Enemy>(this, enemy, p_spawnPosition, p_services);
        formation->init();
        formation->setNeedGenerate(true);
        m_enemies.push_back(std::move(formation));
    }
    // The greatest health shown starts at the definition's health, not at its max_health. The
    // calculation health is not set here: it stays 0, which reads as beaten, until
    // setCalculationHealth or a health change gives it a value.
    m_currentMaxHealth = m_definition->health;
    m_tweens = base::makeOwned<core::Actuators>();
}

EnemyGroup::~EnemyGroup() = default;

void EnemyGroup::_init() { m_tauntTimer = core::MathUtil::intervalRandomInt(FIRST_TAUNT_MIN_MS, FIRST_TAUNT_MAX_MS); }

HealthBarData* EnemyGroup::healthBar() const { return m_healthBar.live(); }

void EnemyGroup::setHealthBar(HealthBarData* p_bar) { m_healthBar = base::Ref<HealthBarData>(p_bar); }

void EnemyGroup::onTick(int p_milliseconds) {
    if (m_destroyed) return;
    m_tauntTimer -= p_milliseconds;
    if (m_tauntTimer <= 0) {
        m_tauntTimer = core::MathUtil::intervalRandomInt(TAUNT_MIN_MS, TAUNT_MAX_MS);
        if (!m_enemies.empty()) m_enemies[core::MathUtil::getRandomFromArray(m_enemies)]->taunt();
    }
    for (const auto& formation : m_enemies) formation->onTick(p_milliseconds);
    m_tweens->onUpdate(p_milliseconds);
}

void EnemyGroup::hit(double p_health) {
    if (p_health == 0 || m_destroyed) return;
    // Only the damage still to be played off shrinks, and never below 0: with 30 left, a hit of 50
    // leaves 0. The decided health is not touched.
    m_simulationHealth -= std::min(p_health, m_simulationHealth);
    for (std::size_t i = 0; i < m_enemies.size(); ++i) {
        if (i == 0) {
            hitFormation(0);
            continue;
        }
        // With three formations the hits show at 0, 0.25 and 0.5 seconds. The index is captured
        // and checked again in hitFormation, because the list may have been emptied by then.
        m_tweens->addActuator(HIT_GAP_S * static_cast<double>(i))->onComplete(this, [this, i] { hitFormation(i); });
    }
}

void EnemyGroup::hitFormation(std::size_t p_index) {
    if (p_index < m_enemies.size()) m_enemies[p_index]->hit();
}

void EnemyGroup::regenerate(double p_health, int) {
    const int before = base::truncate(m_calculationHealth);
    const double most = m_definition->max_health;
    m_calculationHealth = std::min(m_calculationHealth + p_health, most);
    const int shown = base::truncate(std::clamp(m_calculationHealth, 0.0, most));
    HealthBarData* bar = healthBar();
    if (bar != nullptr) {
        // A wave coming back from 0 gets a bar exactly as long as its new health: 0 plus 30 on a
        // bar of 100 makes it 30 of 30. In other cases the length only grows.
        if (shown > bar->maxHP() || before == 0) {
            bar->setMaxHP(shown);
            m_currentMaxHealth = shown;
        }
        // The growth flag and its starting value must be set before setCurrentHealth, since that
        // call signals the change and a listener may read them at once.
        bar->tween = true;
        bar->beforeHP = before;
        bar->setCurrentHealth(shown);
        bar->setTargetHealth(bar->currentHP());
    } else if (before == 0) {
        m_currentMaxHealth = shown;
    }
    m_simulationHealth = 0;
}

void EnemyGroup::addHP(double p_amount) {
    const int before = base::truncate(m_calculationHealth);
    // Unlike in regenerate, max_health is no cap: 90 of 100 plus 30 gives a health and a bar
    // length of 120.
    m_calculationHealth += p_amount;
    const int shown = base::truncate(std::max(0.0, m_calculationHealth));
    HealthBarData* bar = healthBar();
    if (bar != nullptr) {
        if (shown > bar->maxHP() || before == 0) {
            bar->setMaxHP(shown);
            m_currentMaxHealth = shown;
        }
        // A growth still pending on the bar starts from the new value: none shows.
        bar->beforeHP = shown;
        bar->setCurrentHealth(shown);
        bar->setTargetHealth(bar->currentHP());
    } else if (shown > m_currentMaxHealth || before == 0) {
        m_currentMaxHealth = shown;
    }
    m_simulationHealth = 0;
}

void EnemyGroup::calculateDefenders() {
    double units = 0;
    for (const auto& formation : m_enemies) units += static_cast<double>(formation->size());
    m_currentDefenders = units;
}

bool EnemyGroup::getNeedGenerate() const {
    return std::any_of(m_enemies.begin(), m_enemies.end(), [](const auto& f) { return f->needGenerate(); });
}

Enemy* EnemyGroup::getEnemyByOrder(const std::string& p_order) const {
    for (const auto& formation : m_enemies) {
        const auto& current = formation->formationDefinition();
        if (current && current->pawnDefinition && current->pawnDefinition->order == p_order) return formation.get();
    }
    return nullptr;
}

std::optional<iEnemyGroup::Point> EnemyGroup::firstEnemyPosition() const {
    if (m_enemies.empty()) return std::nullopt;
    return Point{m_enemies.front()->body.x, m_enemies.front()->body.y};
}

std::vector<iEnemyOrderEnemy*> EnemyGroup::orderEnemies() const {
    std::vector<iEnemyOrderEnemy*> formations;
    formations.reserve(m_enemies.size());
    for (const auto& formation : m_enemies) formations.push_back(formation.get());
    return formations;
}

void EnemyGroup::killActors() {
    for (const auto& formation : m_enemies) formation->kill(static_cast<int>(formation->size()));
}

void EnemyGroup::showIdleAnimation() {
    for (const auto& formation : m_enemies) formation->showIdleAnimation();
}

void EnemyGroup::showFearAnimation() {
    for (const auto& formation : m_enemies) formation->showFearAnimation();
}

void EnemyGroup::_destroy() {
    // The member list is emptied before the formations are destroyed, so code that reaches the
    // wave meanwhile finds no formation.
    std::vector<base::Owned<Enemy>> formations = std::move(m_enemies);
    m_enemies.clear();
    formations.clear();
    m_tweens = nullptr;
    m_healthBar.reset();
    AbstractClass::_destroy();
}

}  // namespace game
