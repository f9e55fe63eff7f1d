// Tells the player what a level waits for (doctors trained to a minimum
// level), offers help towards each unmet condition and unlocks the level. On
// the level after 11 it also walks the player through the first unlock.
#pragma once

#include <vector>

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/tweens/Actuator.h"
#include "game/definitions/PrerequisiteDefinition.h"
#include "gui/LockedLevelImageFrame.h"
#include "gui/components/DoctorBubble.h"
#include "gui/popups/Popup.h"
#include "gui/popups/level_locked_popup/ConditionBox.h"
#include "gui/tutorial/TutorialSteps.h"

namespace gui {

// Reused between showings: set the level with setLevelId(), then call show(). The boxes and the
// picture live for one showing, while the subtitle labels and the unlock button stay from _init()
// to the end.
class LevelLockedPopup : public Popup {
public:
    static constexpr const char* NAME = "level_locked_popup";
    static constexpr const char* TITLE = "main452";
    static constexpr const char* SUBTITLE = "main453";
    static constexpr const char* UNLOCK_TEXT = "main455";
    static constexpr const char* BUBBLE_TEXT = "main51";
    static constexpr const char* UNLOCK_FACE = "btn_green_mid.png";
    static constexpr const char* BACKGROUND = "Gr_Ui_Background.png";
    static constexpr const char* CUBE_TEXTURE = "exports/DYNAMIC/bg_red_cube";
    // Compared with the completed level, not with the level shown.
    static constexpr int TUTORIAL_LEVEL = 11;
    static constexpr int DIALOG_UNLOCK = TutorialSteps::DIALOG_28;
    static constexpr int STEP_HELP = TutorialSteps::STEP_BTN_UNLOCK_HELP;
    static constexpr int STEP_UNLOCK = TutorialSteps::STEP_BTN_UNLOCK_LEVEL;
    static constexpr double WIDTH_OF_APP_HEIGHT = 0.52;
    // Height as a multiple of the width, so the panel keeps its shape on every screen size that
    // _init() reads.
    static constexpr double HEIGHT_OF_WIDTH = 1.7;
    static constexpr double BACKGROUND_OVERSIZE = 5;
    static constexpr double TITLE_FONT_SIZE = 1.6;
    static constexpr double TITLE_FONT_SIZE_TWO = 1.3;
    static constexpr double SUBTITLE_TOP = 62;
    static constexpr double SUBTITLE_FONT_SIZE = 1;
    static constexpr double BOXES_TOP = 100;
    // Two boxes with their gaps take 2 * (60 + 8) = 136 instead of 2 * (80 + 8) = 176, which
    // leaves 40 more for the picture or bubble.
    static constexpr double BOX_HEIGHT_TWO = 60;
    static constexpr double BOX_GAP = 8;
    static constexpr double PICTURE_GAP = 16;
    static constexpr double PICTURE_LOWER_TWO = 15;
    // Measured up from the panel's bottom edge, like UNLOCK_BOTTOM; the values ending in TOP are
    // measured down from its top edge.
    static constexpr double BUBBLE_BOTTOM = 96;
    static constexpr double BUBBLE_LOWER_TWO = 20;
    static constexpr double DOCTOR_SCALE = 0.8;
    static constexpr double UNLOCK_BOTTOM = 42;
    static constexpr double UNLOCK_FONT_SIZE = 1.2;
    static constexpr double DIALOG_DELAY_S = 0.5;
    static constexpr double HELP_STEP_DELAY_S = 1.5;
    static constexpr double UNLOCK_STEP_DELAY_S = 0.25;

    explicit LevelLockedPopup(core::iGuiModules* p_modules) : Popup(p_modules, NAME) {}

    // The level the next showing presents.
    void setLevelId(int p_levelId) { m_levelId = p_levelId; }
    int levelId() const { return m_levelId; }
    // Builds the conditions and appears once their pictures have arrived.
    void show(core::iDisplayObject* p_parent) override;
    // Drops this showing's content; nothing when not shown.
    void hide(bool p_withFade = false) override;
    void localize() override;

    // The pointers do not own the boxes and are valid until the next show() or hide() clears the
    // content.
    const std::vector<ConditionBox*>& boxes() const { return m_boxes; }
    core::Button* unlockButton() const { return m_unlock; }
    // Null when the level is not locked by conditions, and after hide().
    LockedLevelImageFrame* lockedPicture() const { return m_ownPicture.get(); }
    // True from show() until the pictures are in or hide() cancels the wait.
    bool loading() const { return m_loading; }
    // Present when the level shown can be unlocked at once. It outlasts hide() and is replaced or
    // dropped by the next show().
    DoctorBubble* doctorBubble() const { return m_bubble.get(); }
    core::Label* subtitle() const { return m_subtitle.get(); }

    // A condition's help button: train this doctor.
    base::Signal<const game::PrerequisiteDefinition&> signalOnBtnHelp;

protected:
    void _init() override;
    void _destroy() override;

private:
    void onAllLoaded();
    void onHelp(const game::PrerequisiteDefinition& p_prerequisite);
    void onUnlock(core::Button*);
    void startTutorial();
    void onHelpStep();
    void onUnlockStep();
    void stopListening();
    void clearContent();
    void layout();
    int completedLevel() const;

    int m_levelId = 0;
    // Whether onAllLoaded() is attached to the loader's shared signal, so that it is removed once
    // per showing.
    bool m_listening = false;
    bool m_loading = false;
    bool m_twoConditions = false;
    base::Owned<LockedLevelImageFrame> m_ownPicture;
    std::vector<ConditionBox*> m_boxes;
    // Owns what m_boxes points to; the two are filled and cleared together.
    std::vector<base::Owned<ConditionBox>> m_ownBoxes;
    base::Owned<core::Label> m_subtitle;
    base::Owned<core::Label> m_subtitleShadow;
    core::Button* m_unlock = nullptr;
    base::Owned<DoctorBubble> m_bubble;
    // Keeps the parent from show() for the delayed Popup::show().
    base::Ref<core::iDisplayObject> m_parent;
    // The pending wait before a tutorial step; hide() stops and drops it.
    base::Ref<core::Actuator> m_tutorialDelay;
};

}  // namespace gui
