/*
 * Shows short-lived messages over the board, each with its own way of ending. The shuffle label is
 * faded by the per-tick update, while the goal notice and its stars run on tweens that begin after
 * a delay. The win animation ends through its own signal. build must come before the first two can
 * appear, and the handlers test their objects for null, so a late callback after endLevel does
 * nothing. The goal label's text also serves as a switch: when empty, a delayed notice is not
 * shown.
 */
#include "gui/screens/game_screen/LevelNotices.h"

#include <algorithm>

#include "core/GfxLoader.h"
#include "core/LocalizationSystem.h"
#include "core/Switches.h"
#include "core/tweens/QMActuator.h"
#include "game/GraphicContainers.h"
#include "gui/GuiRequirements.h"
#include "gui/components/WinSuccessAnimation.h"
#include "gui/effects/RewardStarsEffect.h"
#include "gui/screens/game_screen/iLevelHost.h"

namespace gui {

LevelNotices::LevelNotices(iLevelHost& p_host) : m_host(p_host) {}
// Defaulted here, where the includes make RewardStarsEffect and WinSuccessAnimation complete
// types; the header only declares them.
LevelNotices::~LevelNotices() = default;

void LevelNotices::build(core::iDisplayObject* p_layer) {
    m_lblShuffle = base::makeOwned<core::ShadowLabel>(m_host.engine());
    m_lblShuffle->setFontSize(SHUFFLE_FONT_SIZE);
    m_lblShuffle->setText(core::LocalizationSystem::trans("main149"));
    if (p_layer != nullptr) m_lblShuffle->addToContainer(p_layer);
    m_lblShuffle->setPosition(m_host.gameWidth() / 2, m_host.appHeight() / 2 - NOTICE_RISE);
    m_lblShuffle->setVisible(false);

    m_lblGoalCompleted = base::makeOwned<core::ShadowLabel>(m_host.engine());
    m_lblGoalCompleted->setFontSize(1);
    m_lblGoalCompleted->setText(core::LocalizationSystem::trans("main9"));
    if (p_layer != nullptr) m_lblGoalCompleted->addToContainer(p_layer);
    // This label gets no position yet, because showNoticeLater sets it anew for each notice.
    m_lblGoalCompleted->setVisible(false);
}

// --- the shuffle notice -----------------------------------------------------------

void LevelNotices::onShuffle() {
    if (!m_lblShuffle) return;
    // Resetting the alpha restarts the fade in full when a second shuffle comes while the label is
    // still showing.
    m_lblShuffle->setAlpha(1);
    m_lblShuffle->setVisible(true);
}

void LevelNotices::onUpdate() {
    if (!m_lblShuffle || !m_lblShuffle->visible()) return;
    // The fade counts updates, not time: from 1 down to 0.1 in steps of 0.01 takes about 90
    // updates.
    m_lblShuffle->setAlpha(m_lblShuffle->alpha() - SHUFFLE_FADE_STEP);
    if (m_lblShuffle->alpha() <= SHUFFLE_HIDE_AT) m_lblShuffle->setVisible(false);
}

// --- the goal-completed notice and its stars -------------------------------------

void LevelNotices::onGoalCompleted() {
    if (!m_lblGoalCompleted) return;
    // Puts the text back, since onLevelCompleted may have emptied it.
    m_lblGoalCompleted->setText(core::LocalizationSystem::trans("main9"));
    // A tween with no properties serves as a plain timer: after one second its completion calls
    // showNoticeLater.
    base::Ref<core::QMActuator> wait = core::QMActuator::create(this, NOTICE_WAIT_S, {});
    if (core::QMActuator* live = wait.live()) live->onComplete(this, &LevelNotices::showNoticeLater);
}

void LevelNotices::showNoticeLater() {
    // During the wait the level may have ended, which drops the label, or been won, which empties
    // its text. In both cases the notice is skipped.
    if (!m_lblGoalCompleted || m_lblGoalCompleted->text().empty()) return;
    const double gameWidth = m_host.gameWidth();
    core::ShadowLabel& notice = *m_lblGoalCompleted;
    notice.setAlpha(1);
    notice.setFontSize(1);
    notice.setVisible(true);
    // On a screen 600 high the notice starts at 300 - 50 = 250 and rises to 250 - 160 = 90.
    m_noticeY = m_host.appHeight() / 2 - NOTICE_RISE;
    notice.setPosition(gameWidth / 2, m_noticeY);
    base::Ref<core::QMActuator> rise =
        core::QMActuator::create(static_cast<core::GuiElement*>(&notice), NOTICE_S,
                                 {base::prop(&core::GuiElement::y, &core::GuiElement::setY, m_noticeY - NOTICE_TRAVEL),
                                  base::prop(&core::GuiElement::alpha, &core::GuiElement::setAlpha, 0.0)});
    if (core::QMActuator* live = rise.live()) {
        live->onUpdate(this, &LevelNotices::onNoticeStep).onComplete(this, &LevelNotices::onNoticeEnd);
        // Kept so that endLevel can stop the tween before its target goes away.
        m_noticeTween = base::Ref<base::Tween>(live);
    }
    game::GraphicContainers* layers = m_host.containers();
    if (layers != nullptr && layers->containerGUI != nullptr && m_host.services() != nullptr) {
        m_stars = base::makeOwned<RewardStarsEffect>(layers->containerGUI, m_host.services(), gameWidth / 2, m_noticeY,
                                                     notice.front());
        // The stars share the notice's start, travel and duration, so the two rise and fade
        // together.
        base::Ref<core::QMActuator> fly = core::QMActuator::create(
            m_stars.get(), NOTICE_S,
            {base::prop(&RewardStarsEffect::y, &RewardStarsEffect::setY, m_noticeY - NOTICE_TRAVEL),
             base::prop(&RewardStarsEffect::fade, &RewardStarsEffect::setFade, 0.0)});
        if (core::QMActuator* live = fly.live()) {
            live->onUpdate(this, &LevelNotices::onStarsStep).onComplete(this, &LevelNotices::onStarsEnd);
            m_starsTween = base::Ref<base::Tween>(live);
        }
    }
}

void LevelNotices::onNoticeStep() {
    if (!m_lblGoalCompleted) return;
    // The notice grows from size 1 to 2 as it rises, staying centred.
    const double done = m_noticeY != 0 ? (m_noticeY - m_lblGoalCompleted->y()) / NOTICE_TRAVEL : 0;
    m_lblGoalCompleted->setFontSize(1 + std::clamp(done, 0.0, 1.0));
    m_lblGoalCompleted->setX(m_host.gameWidth() / 2);
}

void LevelNotices::onNoticeEnd() {
    if (m_lblGoalCompleted) m_lblGoalCompleted->setVisible(false);
}

void LevelNotices::onStarsStep() {
    if (m_stars) m_stars->update();
}

void LevelNotices::onStarsEnd() { m_stars = nullptr; }

// --- the level-won animation --------------------------------------------------------

void LevelNotices::onLevelCompleted() {
    // Blocks a goal notice that is still waiting on its timer, so it does not rise over the win.
    // This happens even with effects switched off.
    if (m_lblGoalCompleted) m_lblGoalCompleted->setText("");
    // A repeated call while the animation exists leaves the running one alone.
    if (!core::Switches::EFFECTS_ENABLED || m_winOwner) return;
    m_winOwner = base::makeOwned<WinSuccessAnimation>(m_host.engine());
    m_winOwner->init();
    m_winOwner->addToContainer(m_host.content());
    m_winOwner->setPosition(m_host.screenWidth() / 2, m_host.screenHeight() / 2);
    m_winOwner->signalOnAnimationEnd.add(this, &LevelNotices::onWinAnimationEnd);
    core::GfxLoader::start();
}

void LevelNotices::onWinAnimationEnd() {
    // Freed when the frame ends, after the banner's own report has returned.
    m_winOwner = nullptr;
}

void LevelNotices::endLevel() {
    // The tweens act on the label and the stars, so both are stopped before those objects are
    // released.
    if (base::Tween* notice = m_noticeTween.live()) notice->stop(false, false);
    if (base::Tween* stars = m_starsTween.live()) stars->stop(false, false);
    m_stars = nullptr;
    m_lblGoalCompleted = nullptr;
    // The win animation is left out on purpose of this cleanup: it lasts until its end signal or
    // until _destroy.
    m_lblShuffle = nullptr;
}

void LevelNotices::_destroy() {
    endLevel();
    m_winOwner = nullptr;
}

}  // namespace gui
