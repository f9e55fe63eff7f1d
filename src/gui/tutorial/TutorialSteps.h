// The numbers by which the map, the screens and the popups ask the guide for
// its steps and dialogs, and the completed levels at which the interface's
// guided moments come; with them, the level's own (`game::LevelTutorialSteps`).
// Callers name them without knowing the guide.
#pragma once

#include "game/LevelTutorialSteps.h"

namespace gui {

struct TutorialSteps : game::LevelTutorialSteps {
    // The completed levels at which the interface's tutorials run.
    static constexpr int SELECT_HERO_LEVEL = 4;
    static constexpr int SHOW_BOXES_POPUP_LEVEL = 5;
    static constexpr int SHOW_BTN_BOXES_LEVEL = 5;
    static constexpr int FIRST_CARD_LEVEL = 6;
    static constexpr int SHOW_BTN_CARDS_LEVEL = 6;
    static constexpr int UPGRADE_DOCTOR_LEVEL = 7;
    static constexpr int SHOW_BTN_BUY_BOXES_LEVEL = 8;
    static constexpr int HINT_LEVEL = 8;
    static constexpr int MOVE_REWARDS_LEVEL = 8;
    static constexpr int UNLOCK_LEVEL = 11;
    static constexpr int WHEEL_LEVEL = 15;

    static constexpr int STEP_BTN_LEVEL2 = 2;
    static constexpr int STEP_BTN_PLAY = 3;
    static constexpr int STEP_BTN_CARDS = 4;
    static constexpr int STEP_BTN_BOX = 6;
    static constexpr int STEP_BTN_BOX2 = 7;
    static constexpr int STEP_BTN_CARD_DETAIL = 8;
    static constexpr int STEP_BTN_CARDS_PAY = 9;
    static constexpr int STEP_BTN_CARDS_BACK = 10;
    static constexpr int STEP_BTN_DOCTORS = 11;
    static constexpr int STEP_BTN_BUY_UPGRADE = 12;
    static constexpr int STEP_BTN_BACK_TO_MAP = 13;
    static constexpr int STEP_BTN_NEXT_DISEASE = 14;
    static constexpr int STEP_BTN_BOOSTS = 15;
    static constexpr int STEP_BTN_UPGRADE_BOOST = 16;
    static constexpr int STEP_BTN_LEVEL12 = 25;
    static constexpr int STEP_BTN_UNLOCK_HELP = 29;
    static constexpr int STEP_BTN_NEXT_DOCTOR = 30;
    static constexpr int STEP_BTN_PREV_DOCTOR = 31;
    static constexpr int STEP_BTN_UPGRADE_DOCTOR = 32;
    static constexpr int STEP_BTN_CLOSE_DOCTOR = 33;
    static constexpr int STEP_BTN_UNLOCK_LEVEL = 34;

    static constexpr int DIALOG_5 = 5, DIALOG_7 = 7, DIALOG_8 = 8, DIALOG_9 = 9, DIALOG_10 = 10, DIALOG_12 = 12,
                         DIALOG_14 = 14, DIALOG_15 = 15, DIALOG_16 = 16, DIALOG_18 = 18, DIALOG_19 = 19, DIALOG_20 = 20,
                         DIALOG_21 = 21, DIALOG_23 = 23, DIALOG_24 = 24, DIALOG_25 = 25, DIALOG_26 = 26, DIALOG_28 = 28,
                         DIALOG_29 = 29, DIALOG_30 = 30;
};

}  // namespace gui
