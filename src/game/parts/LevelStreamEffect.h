// The glowing stream of the player's chain as the input steers it: the
// effects layer's stream, drawn in the level's own units.
#pragma once

#include "base/Object.h"
#include "game/effects/StreamEffect.h"
#include "game/iStreamEffect.h"

namespace game {

class LevelStreamEffect : public iStreamEffect {
public:
    explicit LevelStreamEffect(base::Owned<StreamEffect> p_effect) : m_effect(std::move(p_effect)) {}
    ~LevelStreamEffect() override;

    core::iDisplayObject* container() override { return m_effect->container(); }
    void start(const GridColor& p_colour, double p_x, double p_y) override;
    void addEffect(double p_x, double p_y) override;
    void removeEffect(double p_x, double p_y) override;
    void stop() override { m_effect->stop(); }
    void onUpdate(int p_milliseconds) override { m_effect->onUpdate(p_milliseconds); }
    void setStrong(int p_level) override { m_effect->setStrong(p_level); }
    void setColor(const GridColor& p_colour) override { m_effect->setColor(p_colour); }

    const StreamEffect& effect() const { return *m_effect; }

private:
    base::Owned<StreamEffect> m_effect;
};

}  // namespace game
