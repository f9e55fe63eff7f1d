// The notices that rise over a running level: "shuffle" when the board had no
// move left, the goal-completed notice with its stars, and the level-won
// animation. It is a part of its `GameScreen`.
#pragma once

#include "base/Object.h"
#include "base/Tween.h"
#include "core/gui/components/ShadowLabel.h"

namespace core {
class iDisplayObject;
}

namespace gui {

class iLevelHost;
class RewardStarsEffect;
class WinSuccessAnimation;

class LevelNotices : public base::Object {
public:
    static constexpr double SHUFFLE_FONT_SIZE = 2;
    static constexpr double NOTICE_RISE = 50;
    static constexpr double NOTICE_TRAVEL = 160;
    static constexpr double NOTICE_WAIT_S = 1;
    static constexpr double NOTICE_S = 1;
    static constexpr double SHUFFLE_FADE_STEP = 0.01;
    static constexpr double SHUFFLE_HIDE_AT = 0.1;

    explicit LevelNotices(iLevelHost& p_host);
    ~LevelNotices() override;

    // Per level, in the level's interface layer.
    void build(core::iDisplayObject* p_layer);

    void onShuffle();
    void onGoalCompleted();
    void onLevelCompleted();
    // The shuffle notice fades a step each tick.
    void onUpdate();
    void endLevel();

    core::ShadowLabel* shuffleNotice() const { return m_lblShuffle.get(); }
    core::ShadowLabel* goalNotice() const { return m_lblGoalCompleted.get(); }
    WinSuccessAnimation* winAnimation() const { return m_winOwner.get(); }

protected:
    void _destroy() override;

private:
    void showNoticeLater();
    void onNoticeStep();
    void onNoticeEnd();
    void onStarsStep();
    void onStarsEnd();
    void onWinAnimationEnd();

    iLevelHost& m_host;
    base::Owned<core::ShadowLabel> m_lblShuffle;
    base::Owned<core::ShadowLabel> m_lblGoalCompleted;
    base::Owned<RewardStarsEffect> m_stars;
    base::Owned<WinSuccessAnimation> m_winOwner;
    base::Ref<base::Tween> m_noticeTween;
    base::Ref<base::Tween> m_starsTween;
    double m_noticeY = 0;
};

}  // namespace gui
