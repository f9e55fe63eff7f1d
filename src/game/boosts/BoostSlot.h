// One doctor's boost slot in a running level: the charge of the boost the
// player chose for that doctor. Tiles of the doctor's colour that moves send
// into battle fill it a point each; a full, unlocked slot is ready, and the
// next refill puts its boost on the board and empties it. While a chain is
// drawn it also holds a preview charge for the level screen.
#pragma once

#include <memory>

#include "base/Signal.h"
#include "core/AbstractClass.h"
#include "game/iBoostSlot.h"

namespace game {

class DoctorBoostDefinition;
class ProgressBoost;

class BoostSlot : public core::AbstractClass, public iBoostSlot {
public:
    // p_boost is the player's record (read for its bought flag at each test);
    // the board gets a copy of it as the slot is made.
    BoostSlot(ProgressBoost& p_boost, std::shared_ptr<const DoctorBoostDefinition> p_definition, int p_completedLevel);

    void add(int p_colorId, int p_count, bool p_temporary);
    // Both charges 0.
    void reset() override;
    // The preview goes: the chain was released or cancelled.
    void resetTemporary();
    // The preview goes before a new one.
    void resetChange();

    bool isReady() const { return currentCnt >= targetCnt && !isLocked(); }
    // Its unlock level is out of reach and it was not bought.
    bool isLocked() const;
    std::shared_ptr<const ProgressBoost> boost() const override { return m_boost; }
    const std::shared_ptr<const DoctorBoostDefinition>& doctorBoostDefinition() const { return m_definition; }
    int colorId() const;

    int targetCnt = 0;
    int currentCnt = 0;
    int temporaryCnt = 0;

    // The charge to show in total (permanent plus preview), and the preview part.
    base::Signal<int, int> signalOnChange;
    base::Signal<> signalOnReset;
    base::Signal<> signalOnResetChange;

private:
    void changed() { signalOnChange.dispatch(currentCnt + temporaryCnt, temporaryCnt); }

    ProgressBoost* m_record;
    std::shared_ptr<const ProgressBoost> m_boost;
    std::shared_ptr<const DoctorBoostDefinition> m_definition;
    int m_completed_level;
};

}  // namespace game
