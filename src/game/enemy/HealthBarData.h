// A wave's health as its bar on the level screen shows it: the health shown
// now, the health the bar heads to (the mark of damage decided or previewed)
// and the bar's full length, each change signalled.
#pragma once

#include "base/Signal.h"
#include "core/AbstractClass.h"

namespace game {

class HealthBarData : public core::AbstractClass {
public:
    // Negative values become 0.
    void init(int p_groupOrder, double p_startHealth, double p_maxHealth);

    // Signals only a changed value.
    void setCurrentHealth(int p_health);
    // Never below 0; signalled also when it did not change.
    void setTargetHealth(double p_health);
    // Signalled also when it did not change.
    void setMaxHP(int p_health);

    int groupOrder() const { return m_groupOrder; }
    double currentHP() const { return m_currentHP; }
    double targetHP() const { return m_targetHP; }
    int maxHP() const { return m_maxHP; }

    // A growth animation of the bar is asked for, from beforeHP.
    bool tween = false;
    double beforeHP = 0;

    base::Signal<double> signalOnChangeHP;
    base::Signal<double> signalOnChangeTargetHP;
    base::Signal<int> signalOnChangeMaxHP;

private:
    int m_groupOrder = 0;
    double m_currentHP = 0;
    double m_targetHP = 0;
    int m_maxHP = 0;
};

}  // namespace game
