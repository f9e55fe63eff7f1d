// A trail of sparkles dropped behind a moving point: under a reward's count
// as it rises, and under the level screen's goal-completed text. The carrier
// moves the drop point, calls update() on every step and destroys the effect
// when it is done; every sparkle fades out over a second on its own.
#pragma once

#include <vector>

#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/QMGuiElement.h"

namespace gui {

class RewardStarsEffect : public QMGuiElement {
public:
    static constexpr int DROP_EVERY = 3;  // of time
    static constexpr double FADE_S = 1;
    static constexpr int SPREAD = 20;  // px either side without a label
    static constexpr int BELOW_MIN = 10;
    static constexpr int BELOW_MAX = 60;
    static constexpr const char* SPARKLE = "An_Ui_Effect_Reward_";  // 1 to 3

    // Hangs its own container in p_container at the origin; the sparkles spread
    // across p_label's width when there is one.
    RewardStarsEffect(core::iDisplayObject* p_container, GuiRequirements* p_modules, double p_x, double p_y,
                      core::Label* p_label = nullptr);

    // The drop point; the container stays where it is.
    double x() const override { return m_x; }
    double y() const override { return m_y; }
    void setX(double p_x) override { m_x = p_x; }
    void setY(double p_y) override { m_y = p_y; }
    // All sparkles fade together with it.
    double fade() const { return alpha(); }
    void setFade(double p_alpha) { setAlpha(p_alpha); }

    // One step of the carrier: drops a sparkle when time allows.
    void update();

    // A carrier may tween it; every third value drops a sparkle.
    int time = 0;

protected:
    void _destroy() override;

private:
    void onSparkleFaded(core::iSprite* p_sparkle);

    base::Ref<core::Label> m_spreadLabel;
    double m_x, m_y;
    std::vector<base::Owned<core::iSprite>> m_sparkles;
};

}  // namespace gui
