/*
 * Presents a level's unlock conditions in two phases. show() builds the condition boxes and either
 * a locked picture or a doctor bubble, then starts the loader; onAllLoaded() places the parts and
 * only then puts the popup on screen. hide() undoes both phases, so it also cancels a showing that
 * is still loading. When the completed level equals TUTORIAL_LEVEL, startTutorial() bars closing
 * and schedules a tutorial step at a help button or at the unlock button. m_loading, m_listening
 * and m_tutorialDelay carry the state between these callbacks.
 */
#include "gui/popups/level_locked_popup/LevelLockedPopup.h"

#include "base/Numbers.h"
#include "core/GfxLoader.h"
#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/PrerequisitesSystem.h"
#include "game/progress/Progress.h"
#include "gui/FontColor.h"
#include "gui/popups/ButtonCaption.h"
#include "gui/popups/LevelUiStats.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

namespace {

// Serves both as the scene of the tutorial steps and as the stage category of the unlock
// statistics, so changing it alters both.
constexpr const char* SCENE = "scene";
constexpr int HELP_STEP_ORDER = 2;
constexpr int UNLOCK_STEP_ORDER = 7;

}  // namespace

void LevelLockedPopup::_init() {
    const core::CoreScreen* screen = m_modules != nullptr ? m_modules->screen() : nullptr;
    if (screen != nullptr) {
        // The height follows from the already truncated width. With an app height of 1000 and a
        // GUI scale of 1 the width is 520 and the height 520 * 1.7 = 884. Without a screen the
        // sizes set elsewhere stay in force.
        m_popupWidth = base::truncate(WIDTH_OF_APP_HEIGHT * screen->appHeight() * screen->guiScale());
        m_popupHeight = base::truncate(m_popupWidth * HEIGHT_OF_WIDTH);
    }
    Popup::_init();
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (!m_panelContainer || render == nullptr) return;

    // The map is hidden behind the popup: the backdrop, which takes the taps
    // beside the panel, shows the game's own background in place of the dimming.
    coverBackdrop(BACKGROUND, BACKGROUND_OVERSIZE);

    for (base::Owned<core::Label>* label : {&m_subtitleShadow, &m_subtitle}) {
        *label = base::makeOwned<core::Label>();
        (*label)->init(0, 0, m_panelContainer.get(), "", render);
        (*label)->setFontSize(SUBTITLE_FONT_SIZE);
    }
    m_subtitleShadow->setColor(FontColor::H2_SHADOW);
    m_subtitle->setColor(FontColor::H2);

    const double scale = screen != nullptr ? screen->buttonsScale() : 0.5;
    m_unlock = addButton("unlock", UNLOCK_FACE, m_panelContainer.get());
    m_unlock->setFaceScale(scale, scale);
    m_unlock->scaleEffect = true;
    // Panel coordinates start at the centre with y growing downwards, so half the height is the
    // bottom edge. For a height of 884 the button's y is 442 - 42 = 400.
    m_unlock->setPosition(0, m_popupHeight / 2.0 - UNLOCK_BOTTOM);
    m_unlock->setLabel();
    m_unlock->setFontSize(UNLOCK_FONT_SIZE);
    m_unlock->signalOnMouseClick.add(this, &LevelLockedPopup::onUnlock);

    placeCloseButton();
}

// Falls back to 0 when there is no progress, which also keeps the tutorial from starting, as 0
// differs from TUTORIAL_LEVEL.
int LevelLockedPopup::completedLevel() const {
    const GuiRequirements* bag = modules();
    return bag != nullptr && bag->progress() != nullptr ? bag->progress()->completed_level() : 0;
}

// First phase of a showing: a call while loading, active or destroyed is ignored, so the parts are
// not built twice. Nothing is visible yet when this returns from building; Popup::show() is left
// to onAllLoaded().
void LevelLockedPopup::show(core::iDisplayObject* p_parent) {
    if (m_loading || m_active || m_destroyed) return;
    GuiRequirements* bag = modules();
    game::PrerequisitesSystem* prerequisites = bag != nullptr ? bag->prerequisitesSystem() : nullptr;
    if (bag == nullptr || bag->renderSystem() == nullptr) return;
    m_loading = true;
    m_parent = base::Ref<core::iDisplayObject>(p_parent);
    // Listening before the parts are made: they hear the loader first.
    core::GfxLoader::signalOnAllLoaded().add(this, &LevelLockedPopup::onAllLoaded);
    m_listening = true;
    clearContent();

    // Without a prerequisites system the level counts as unlocked, so the button is enabled and
    // the bubble is built instead of the picture.
    const bool locked = prerequisites != nullptr && prerequisites->isLockedByConditions(m_levelId);
    if (m_unlock != nullptr) m_unlock->setEnabled(!locked);
    const game::PrerequisitesSystem::List* list =
        prerequisites != nullptr ? prerequisites->getForLevel(m_levelId) : nullptr;
    // The compact sizes apply to exactly two conditions; one condition, or three, gets the default
    // ones.
    m_twoConditions = list != nullptr && list->size() == 2;
    for (core::Label* label : {title(), titleShadow()}) {
        if (label != nullptr) label->setFontSize(m_twoConditions ? TITLE_FONT_SIZE_TWO : TITLE_FONT_SIZE);
    }
    localize();

    const double boxHeight = m_twoConditions ? BOX_HEIGHT_TWO : ConditionBox::DEFAULT_HEIGHT;
    if (list != nullptr) {
        for (const std::shared_ptr<game::PrerequisiteDefinition>& prerequisite : *list) {
            auto box = base::makeOwned<ConditionBox>(m_modules, prerequisite, boxHeight);
            box->addToContainer(m_panelContainer.get());
            box->signalOnHelp.add(this, &LevelLockedPopup::onHelp);
            // The plain pointer is taken before the move, because box is empty afterwards. Both
            // vectors hold the boxes in the order of the list, which layout() stacks from top to
            // bottom.
            m_boxes.push_back(box.get());
            m_ownBoxes.push_back(std::move(box));
        }
    }
    // clearContent() leaves the bubble alone, so one from an earlier showing is dropped here
    // before the choice between picture and bubble.
    m_bubble = nullptr;
    if (locked) {
        m_ownPicture = base::makeOwned<LockedLevelImageFrame>(m_modules);
        m_ownPicture->addToContainer(m_panelContainer.get());
    } else {
        m_bubble =
            base::makeOwned<DoctorBubble>(m_modules, 1, core::LocalizationSystem::trans(BUBBLE_TEXT), m_popupWidth);
        m_bubble->addToContainer(m_panelContainer.get());
        // Upright, standing on the bubble's line as in the shops: the portrait
        // ends in a flat cut across the coat, which a tilt would show.
        m_bubble->setDoctorScale(DOCTOR_SCALE);
    }
    // Started last, when the listener is attached and the parts exist, since onAllLoaded() goes
    // straight on to lay them out.
    core::GfxLoader::start();
}

// Second phase of a showing. It detaches itself first, because the loader's signal is shared and
// later loads must not show the popup again.
void LevelLockedPopup::onAllLoaded() {
    stopListening();
    if (!m_loading) return;
    m_loading = false;
    layout();
    // The parent was remembered as a reference at show(); live() yields what is left of it after
    // the wait.
    Popup::show(m_parent.live());
    // An earlier tutorial showing may have disabled the close button, and hide() does not enable
    // it again.
    if (core::Button* close = closeButton()) close->setEnabled(true);
    if (completedLevel() == TUTORIAL_LEVEL) startTutorial();
}

// Stacks the boxes by running y along their top edges while setting their centres. With a panel
// height of 884 the stack starts at -442 + 100 = -342; a box 80 high is centred at -302 and the
// next one starts at -254. It must run after loading, as it reads the heights of the parts.
void LevelLockedPopup::layout() {
    const double top = -m_popupHeight / 2.0;
    double y = top + BOXES_TOP;
    for (ConditionBox* box : m_boxes) {
        box->layout();
        box->setPosition(0, y + box->height() / 2);
        y += box->height() + BOX_GAP;
    }
    if (LockedLevelImageFrame* picture = m_ownPicture.get()) {
        const double lower = m_twoConditions ? PICTURE_LOWER_TWO : 0;
        // After the loop y already includes one BOX_GAP below the last box, so the picture sits
        // PICTURE_GAP beyond that.
        picture->setPosition(0, y + PICTURE_GAP + picture->height() / 2 + lower);
    }
    if (DoctorBubble* bubble = m_bubble.get()) {
        const double lower = m_twoConditions ? BUBBLE_LOWER_TWO : 0;
        bubble->setPosition(0, m_popupHeight / 2.0 - BUBBLE_BOTTOM + lower);
    }
}

void LevelLockedPopup::startTutorial() {
    GuiRequirements* bag = modules();
    iTutorial* tutorial = bag != nullptr ? bag->tutorial() : nullptr;
    if (tutorial == nullptr) return;
    const bool locked =
        bag->prerequisitesSystem() != nullptr && bag->prerequisitesSystem()->isLockedByConditions(m_levelId);
    // The first unlock is walked through: nothing closes the popup but the way on.
    if (core::Button* close = closeButton()) close->setEnabled(false);
    // hide() releases this lock, so both ways on, help and unlock, have to end there for the popup
    // to be usable again.
    setLocked(true);
    if (locked) {
        tutorial->showMenuDialog(DIALOG_DELAY_S, DIALOG_UNLOCK);
        // The step waits for 1.5 s, one second longer than the dialog's own delay of 0.5 s. The
        // actuator is kept so that hide() can stop it before its target is gone.
        m_tutorialDelay = addActuator(HELP_STEP_DELAY_S);
        if (core::Actuator* delay = m_tutorialDelay.live()) delay->onComplete(this, &LevelLockedPopup::onHelpStep);
    } else {
        m_tutorialDelay = addActuator(UNLOCK_STEP_DELAY_S);
        if (core::Actuator* delay = m_tutorialDelay.live()) delay->onComplete(this, &LevelLockedPopup::onUnlockStep);
    }
}

void LevelLockedPopup::onHelpStep() {
    if (m_boxes.empty() || m_boxes.front()->getHelpBtn() == nullptr) return;
    GuiRequirements* bag = modules();
    iTutorial* tutorial = bag != nullptr ? bag->tutorial() : nullptr;
    if (tutorial == nullptr) return;
    ConditionBox& box = *m_boxes.front();
    core::Button& help = *box.getHelpBtn();
    const double guiScale = bag->screen() != nullptr ? bag->screen()->guiScale() : 1;
    // The button keeps its place on the screen above the dimming.
    const double x = screenX(box.x() + help.x());
    const double y = screenY(box.y() + help.y());
    tutorial->addToBlackContainer(help.container());
    // Inside the tutorial's container the panel's scaling no longer applies, so the button gets it
    // explicitly. Its position is multiplied by the GUI scale too, while showTutorialStep()
    // receives the unscaled x and y.
    help.setScale(guiScale * fitScale(), guiScale * fitScale());
    help.setPosition(x * guiScale, y * guiScale);
    tutorial->showTutorialStep(SCENE, completedLevel() + 1, HELP_STEP_ORDER, STEP_HELP, x, y - box.height() / 4);
}

void LevelLockedPopup::onUnlockStep() {
    if (m_unlock == nullptr) return;
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->tutorial() == nullptr) return;
    const double x = screenX(m_unlock->x());
    // Half the height is subtracted to point at the button's top edge rather than its centre.
    const double y = screenY(m_unlock->y() - m_unlock->height() / 2);
    bag->tutorial()->showTutorialStep(SCENE, completedLevel() + 1, UNLOCK_STEP_ORDER, STEP_UNLOCK, x, y);
}

void LevelLockedPopup::onHelp(const game::PrerequisiteDefinition& p_prerequisite) {
    signalOnBtnHelp.dispatch(p_prerequisite);
    GuiRequirements* bag = modules();
    iTutorial* tutorial = bag != nullptr ? bag->tutorial() : nullptr;
    // Closes the dialog only if it is the one startTutorial() opened; another dialog stays.
    if (tutorial != nullptr && tutorial->dialog() == DIALOG_UNLOCK) tutorial->closeSpecialDialog(false);
}

void LevelLockedPopup::onUnlock(core::Button*) {
    GuiRequirements* bag = modules();
    if (bag != nullptr && bag->progress() != nullptr) bag->progress()->unlockLevel(m_levelId);
    LevelUiStats::sendData(bag, {{"stage_category", SCENE},
                                 {"stage_id", completedLevel() + 1},
                                 {"action", "gui"},
                                 {"type", "popup_unlock_level"}});
    hide();
}

// Works in both phases: while loading it only cancels, and Popup::hide() is called just for an
// active popup. The listener and the delay are stopped before the content is cleared, so neither
// callback can run on boxes that no longer exist.
void LevelLockedPopup::hide(bool p_withFade) {
    if (!m_active && !m_loading) return;
    setLocked(false);
    stopListening();
    m_loading = false;
    core::GfxLoader::disposeTexture(CUBE_TEXTURE);
    if (core::Actuator* delay = m_tutorialDelay.live()) delay->stop();
    m_tutorialDelay = nullptr;
    if (m_active) Popup::hide(p_withFade);
    clearContent();
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->tutorial() != nullptr) {
        bag->tutorial()->stopTutorialStep(STEP_HELP);
        bag->tutorial()->stopTutorialStep(STEP_UNLOCK);
    }
}

// The flag makes repeated calls harmless: both onAllLoaded() and hide() come here.
void LevelLockedPopup::stopListening() {
    if (!m_listening) return;
    m_listening = false;
    core::GfxLoader::signalOnAllLoaded().remove(this, &LevelLockedPopup::onAllLoaded);
}

void LevelLockedPopup::clearContent() {
    GuiRequirements* bag = modules();
    iTutorial* tutorial = bag != nullptr ? bag->tutorial() : nullptr;
    // onHelpStep() may have moved a help button into the tutorial's container, so the buttons are
    // taken out before their boxes are destroyed.
    for (ConditionBox* box : m_boxes) {
        if (core::Button* help = box->getHelpBtn(); help != nullptr && tutorial != nullptr) {
            tutorial->removeFromBlackContainer(help->container());
        }
    }
    // The plain pointers go first, so that m_boxes does not hold dangling entries once the owners
    // are cleared.
    m_boxes.clear();
    m_ownBoxes.clear();
    m_ownPicture = nullptr;
}

void LevelLockedPopup::localize() {
    using core::LocalizationSystem;
    setTitle(LocalizationSystem::trans(TITLE));
    const double top = -m_popupHeight / 2.0;
    if (m_subtitle && m_subtitleShadow) {
        m_subtitle->setText(LocalizationSystem::trans(SUBTITLE));
        m_subtitleShadow->setText(LocalizationSystem::trans(SUBTITLE));
        // Centred by the measured width, which is why the text is set first. The shadow reuses the
        // same x, shifted by TITLE_SHADOW_DROP both ways.
        const double x = -m_subtitle->width() / 2.0;
        m_subtitle->setPosition(x, top + SUBTITLE_TOP);
        m_subtitleShadow->setPosition(x + TITLE_SHADOW_DROP, top + SUBTITLE_TOP + TITLE_SHADOW_DROP);
    }
    if (m_unlock != nullptr) ButtonCaption::fit(*m_unlock, LocalizationSystem::trans(UNLOCK_TEXT), UNLOCK_FONT_SIZE);
    if (DoctorBubble* bubble = m_bubble.get()) bubble->setBubbleText(LocalizationSystem::trans(BUBBLE_TEXT));
}

// Gives up the parts that sit in the panel before the base class tears down its own.
void LevelLockedPopup::_destroy() {
    clearContent();
    m_bubble = nullptr;
    m_subtitle = nullptr;
    m_subtitleShadow = nullptr;
    Popup::_destroy();
}

}  // namespace gui
