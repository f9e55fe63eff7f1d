// The map's movement along its room and between diseases (the drag is its
// `MapDrag`): the doors that page, the scrolls that centre a level, the
// player's walk and the loading veil.
#include "base/Numbers.h"
#include "base/Tween.h"
#include "core/Metadata.h"
#include "core/render/CoreScreen.h"
#include "core/tweens/QMActuator.h"
#include "game/progress/Progress.h"
#include "gui/NPC.h"
#include "gui/screens/LevelButton.h"
#include "gui/screens/MenuScreen.h"
#include "gui/screens/PlayerAvatar.h"
#include "gui/tutorial/TutorialSteps.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

// The start bound is tested last, so it wins should the two bounds ever cross. With a start of
// -900 and an end of 0, 120 becomes 0 and -1000 becomes -900.
double MenuScreen::restrictPosition(double p_x) const {
    double x = p_x;
    if (x > m_map_endX) x = m_map_endX;
    if (x < m_map_startX) x = m_map_startX;
    return x;
}

void MenuScreen::setRoomX(double p_x) {
    if (m_mapContainer) m_mapContainer->setX(p_x);
}

// --- scrolls to a level ---

void MenuScreen::scrollToLevel(bool p_withTween, bool p_last, bool p_first, bool p_unlockOnFinish) {
    // A refused call returns before any unlocking, so p_unlockOnFinish has no effect while an NPC
    // or intro scroll is running.
    if (m_npc_scrolling || m_intro_scrolling || m_destroyed) return;
    if (needRefreshAvatar()) refreshAvatar(p_withTween);
    const int completed = completedLevel();
    // With one level completed, needRefreshAvatar() answers false and refreshAvatar() never gets
    // to start the auto play, so level 2 is scheduled here instead.
    if (completed == 1 && m_auto_play_level) {
        addActuator(AUTO_PLAY_DELAY).live()->onComplete(this, &MenuScreen::autoPlay, 2);
    }
    int target = completed + 1;
    // The first level of the second ward is shown from the end of the first.
    if (target == 16) target = 15;
    // Either flag overrides the level taken from progress. If both are set p_last wins, because it
    // is applied second.
    if (p_first && m_diseaseDefinition) target = m_diseaseDefinition->start_level;
    if (p_last && m_diseaseDefinition) target = m_diseaseDefinition->end_level;
    const auto position = m_btnPositions.find(target);
    // A target without a button on this map gives nothing to scroll to. The unlock normally comes
    // from showShine() at the end of the scroll, so it has to be done here or the buttons would
    // stay locked.
    if (position == m_btnPositions.end()) {
        if (p_unlockOnFinish) {
            m_locked = false;
            enableButtons();
        }
        return;
    }
    const core::CoreScreen* screen = m_modules->screen();
    const double guiScale = screen != nullptr ? screen->guiScale() : 1;
    // This is the room x that brings the button to the middle of the screen, kept within the map's
    // ends. With an end of 0, a button at 500, a guiScale of 2 and a centre of 400 it is 0 - 1000
    // + 400 = -600.
    const double x = restrictPosition(base::truncate(m_map_endX - position->second.first * guiScale + centerX()));
    // An earlier scroll is stopped first, otherwise two tweens would both write the room's x.
    if (core::Actuator* running = m_scroll_tween.live()) running->stop();
    m_scroll_tween = nullptr;
    if (p_withTween) {
        m_scroll_tween = addActuator(SCROLL_SECONDS, m_mapContainer.get(),
                                     {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, x)});
        if (core::Actuator* scroll = m_scroll_tween.live()) {
            // The unlock travels with the completion callback, so a locked map stays locked until
            // the room has arrived.
            scroll->ease(base::ease::quadOut).onComplete(this, &MenuScreen::showShine, p_unlockOnFinish);
        }
        return;
    }
    setRoomX(x);
    showShine(p_unlockOnFinish);
}

void MenuScreen::showShine(bool p_unlockOnFinish) {
    if (m_destroyed) return;
    // Only a shine that is already visible fades in. Its alpha is put to 0 first so that the tween
    // has a range to cover.
    if (m_active_shine && m_active_shine->visible()) {
        m_active_shine->setAlpha(0);
        addActuator(SHINE_SECONDS, static_cast<core::iDisplayObject*>(m_active_shine.get()),
                    {base::prop(&core::iDisplayObject::alpha, &core::iDisplayObject::setAlpha, 1.0)});
    }
    if (p_unlockOnFinish) {
        m_locked = false;
        enableButtons();
    }
}

// --- the player's avatar ---

std::pair<double, double> MenuScreen::avatarSpot(int p_level) const {
    // The {0, 0} for a missing button is not a usable spot, so callers look the button up before
    // relying on the result. The lift follows the map's object scale: a lift of 50 at scale 0.5
    // puts the avatar 25 above the button.
    const LevelButton* button = levelButton(p_level);
    if (button == nullptr) return {0, 0};
    return {button->x(), button->y() - AVATAR_LIFT * m_map_objects_scale};
}

bool MenuScreen::needRefreshAvatar() const {
    const int completed = completedLevel();
    if (completed < 2) return false;
    // A missing button also counts as needing a refresh, because refreshAvatar() is what hides the
    // avatar when the next level is not on this map.
    if (levelButton(completed + 1) == nullptr || !m_avatar) return true;
    const auto [x, y] = avatarSpot(completed + 1);
    return m_avatar->x() != x || m_avatar->y() != y;
}

void MenuScreen::createAvatarAt(int p_level) {
    const LevelButton* button = levelButton(p_level);
    // An existing avatar is left alone, so refreshAvatar() can call this every time. A new one is
    // placed directly on its spot, which leaves a walk started right afterwards no distance to
    // cover.
    if (button == nullptr || m_avatar) return;
    // Its pictures lie on the popups' page, which nothing may have read yet in
    // this run (a start straight onto a map with progress).
    if (GuiRequirements* bag = modules()) bag->parsePopupsUI();
    m_avatar = base::makeOwned<PlayerAvatar>(m_modules);
    m_avatar->init();
    m_avatar->show();
    m_avatar->setScale(button->scale, button->scale);
    const auto [x, y] = avatarSpot(p_level);
    m_avatar->setPosition(x, y);
    m_avatar->addToContainer(m_avatarContainer.get());
}

void MenuScreen::refreshAvatar(bool p_withTween) {
    const int next = completedLevel() + 1;
    // Past this check the button exists, so createAvatarAt() leaves m_avatar set and the uses
    // below need no test of their own.
    if (levelButton(next) == nullptr) {
        if (m_avatar) m_avatar->setVisible(false);
        return;
    }
    createAvatarAt(next);
    m_avatar->setVisible(true);
    const auto [x, y] = avatarSpot(next);
    if (p_withTween) {
        auto* avatar = static_cast<core::GuiElement*>(m_avatar.get());
        addActuator(AVATAR_WALK_SECONDS, avatar,
                    {base::prop(&core::GuiElement::x, &core::GuiElement::setX, x),
                     base::prop(&core::GuiElement::y, &core::GuiElement::setY, y)})
            .live()
            ->ease(base::ease::quadOut)
            .delay(AVATAR_WALK_DELAY);
        // The auto play timer starts together with the walk and is not chained to its end, so
        // AUTO_PLAY_DELAY has to be judged against the walk's delay plus its duration.
        if (m_auto_play_level) addActuator(AUTO_PLAY_DELAY).live()->onComplete(this, &MenuScreen::autoPlay, next);
        return;
    }
    m_avatar->setPosition(x, y);
    if (m_auto_play_level) autoPlay(next);
}

// --- the doors ---

void MenuScreen::initNextButton() {
    if (!m_diseaseDefinition) return;
    const int disease = m_diseaseDefinition->id_def();
    const int completed = completedLevel();
    const int end = m_diseaseDefinition->end_level;
    bool shine = false;
    // The last disease has no door onward, so its shine stays false. For the first one, merely
    // reaching the end level is not enough until TUTORIAL_TEXT_7 is recorded: with an end of 15,
    // completing 15 needs that mark and completing 16 does not.
    if (disease != LAST_DISEASE) {
        if (disease == 1) {
            shine = completed > end || (completed == end && core::Metadata::getText(TUTORIAL_TEXT_7) != 0);
        } else {
            shine = completed >= end;
        }
    }
    if (m_nextAnimation != nullptr && m_nextAnimation->visible()) {
        m_nextAnimation->setState(shine ? "shine" : "closed", true);
        m_nextAnimation->play();
    }
}

void MenuScreen::onDoorUp(const core::MouseEvent& p_event) {
    if (m_nextAnimation != nullptr && p_event.object == m_nextAnimation->animation()) {
        onBtnNext();
    } else if (m_prevAnimation != nullptr && p_event.object == m_prevAnimation->animation()) {
        onBtnPrev();
    }
}

void MenuScreen::onBtnNext() {
    if (m_destroyed || !m_diseaseDefinition) return;
    iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr;
    // The tutorial step that asks for this very door is let through the lock, otherwise the player
    // could not do what the step demands.
    const bool doorStep = tutorial != nullptr && tutorial->step() == TutorialSteps::STEP_BTN_NEXT_DISEASE;
    if (isLocked() && !doorStep) return;
    if (doorStep) {
        tutorial->stopTutorialStep(TutorialSteps::STEP_BTN_NEXT_DISEASE);
        m_show_tutorial = true;
    }
    stopFling();
    // The door opens only once the disease's end level is completed. The fling has been stopped by
    // then, even if the door stays shut.
    if (completedLevel() < m_diseaseDefinition->end_level) return;
    if (m_currentDisease >= LAST_DISEASE) return;
    showLoading();
    // The listener is attached before the load starts, so a load that finishes at once still finds
    // it.
    signalOnDiseaseLoaded.addOnce(this, &MenuScreen::onNextDisease);
    loadDisease(m_currentDisease + 1, true);
}

void MenuScreen::onBtnPrev() {
    if (m_destroyed || isLocked()) return;
    stopFling();
    // Going back asks for no completed levels, only that an earlier disease exists, and the lock
    // has no tutorial exception here.
    if (m_currentDisease <= 1) return;
    showLoading();
    signalOnDiseaseLoaded.addOnce(this, &MenuScreen::onPrevDisease);
    loadDisease(m_currentDisease - 1, true);
}

void MenuScreen::onNextDisease() {
    signalOnDiseaseLoaded.remove(this, &MenuScreen::onNextDisease);
    initTutorial();
    // The jump goes to start_level without a tween, and relies on m_diseaseDefinition already
    // being the new disease when the signal fires.
    scrollToLevel(false, false, true, false);
}

void MenuScreen::onPrevDisease() {
    signalOnDiseaseLoaded.remove(this, &MenuScreen::onPrevDisease);
    initTutorial();
    // Coming back, the map opens at end_level, the level nearest the disease just left.
    scrollToLevel(false, true, false, false);
}

// --- the loading veil ---

void MenuScreen::showLoading(bool p_white) {
    if (!m_loading) return;
    m_lockedByLoading = true;
    // An earlier fade may have left the veil at alpha 0, so it is made opaque again before it is
    // shown.
    m_loading->setAlpha(1);
    m_loading->playAnimation();
    m_loading->setVisible(true);
    if (iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr) {
        if (p_white) {
            tutorial->showWhiteFull();
        } else {
            tutorial->showBlackFull();
        }
    }
}

void MenuScreen::hideLoading(bool p_withFade) {
    if (!m_loading) return;
    // The flag falls when the fade begins, not when it ends. onLoadingHidden() reads it to tell
    // whether showLoading() has raised the veil again in the meantime.
    m_lockedByLoading = false;
    if (iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr) tutorial->hideBlackFull();
    if (p_withFade && m_loading->visible()) {
        auto tween =
            core::QMActuator::create(static_cast<core::iDisplayObject*>(m_loading.get()), LOADING_FADE_SECONDS,
                                     {base::prop(&core::iDisplayObject::alpha, &core::iDisplayObject::setAlpha, 0.0)});
        if (tween) tween->onComplete(this, &MenuScreen::onLoadingHidden);
        return;
    }
    onLoadingHidden();
}

void MenuScreen::onLoadingHidden() {
    // A new veil may have come up during the fade.
    if (!m_loading || m_lockedByLoading) return;
    m_loading->stopAnimation();
    m_loading->setVisible(false);
}

}  // namespace gui
