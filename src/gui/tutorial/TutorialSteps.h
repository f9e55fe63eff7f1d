// The numbers by which the map, the screens, the popups and the level ask the
// guide for its steps and dialogs, and the completed levels at which the
// interface's guided moments come. Callers name them without knowing the guide.
#pragma once

namespace gui {

struct TutorialSteps {
    // The completed levels at which the interface's tutorials run.
    static constexpr int SELECT_HERO_LEVEL = 4;
    static constexpr int SHOW_BOXES_POPUP_LEVEL = 5;
    static constexpr int SHOW_BTN_BOXES_LEVEL = 5;
    static constexpr int FIRST_CARD_LEVEL = 6;
    static constexpr int SHOW_BTN_CARDS_LEVEL = 6;
    static constexpr int UPGRADE_DOCTOR_LEVEL = 7;
    static constexpr int LEVEL_OF_BLOCK = 7;
    static constexpr int SHOW_BTN_BUY_BOXES_LEVEL = 8;
    static constexpr int HINT_LEVEL = 8;
    static constexpr int MOVE_REWARDS_LEVEL = 8;
    static constexpr int LEVEL_OF_EATER = 9;
    static constexpr int UNLOCK_LEVEL = 11;
    static constexpr int LEVEL_OF_EGG = 11;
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
    static constexpr int STEP_GRID_HAND_L1S1 = 17;
    static constexpr int STEP_GRID_HAND_L1S2 = 18;
    static constexpr int STEP_GRID_HAND_L2S1 = 19;
    static constexpr int STEP_GRID_HAND_L3S1 = 20;
    static constexpr int STEP_GRID_HAND_L4S1 = 21;
    static constexpr int STEP_GRID_HAND_L5S1 = 22;
    static constexpr int STEP_GRID_HAND_L6S1 = 23;
    static constexpr int STEP_GOALS = 24;
    static constexpr int STEP_BTN_LEVEL12 = 25;
    static constexpr int STEP_GRID_HAND_L8S1 = 26;
    static constexpr int STEP_GRID_HAND_L19S1 = 27;
    static constexpr int STEP_GRID_HAND_L26S1 = 28;
    static constexpr int STEP_BTN_UNLOCK_HELP = 29;
    static constexpr int STEP_BTN_NEXT_DOCTOR = 30;
    static constexpr int STEP_BTN_PREV_DOCTOR = 31;
    static constexpr int STEP_BTN_UPGRADE_DOCTOR = 32;
    static constexpr int STEP_BTN_CLOSE_DOCTOR = 33;
    static constexpr int STEP_BTN_UNLOCK_LEVEL = 34;

    static constexpr int DIALOG_7 = 7, DIALOG_8 = 8, DIALOG_9 = 9, DIALOG_10 = 10, DIALOG_12 = 12, DIALOG_14 = 14,
                         DIALOG_15 = 15, DIALOG_16 = 16, DIALOG_18 = 18, DIALOG_19 = 19, DIALOG_20 = 20, DIALOG_21 = 21,
                         DIALOG_23 = 23, DIALOG_24 = 24, DIALOG_25 = 25, DIALOG_26 = 26, DIALOG_28 = 28, DIALOG_29 = 29,
                         DIALOG_30 = 30;
    static constexpr int INGAME_DIALOG_1 = 1, INGAME_DIALOG_2 = 2, INGAME_DIALOG_3 = 3, INGAME_DIALOG_4 = 4,
                         INGAME_DIALOG_5 = 5, INGAME_DIALOG_6 = 6, INGAME_DIALOG_7 = 7, INGAME_DIALOG_8 = 8,
                         INGAME_DIALOG_9 = 9, INGAME_DIALOG_10 = 10, INGAME_DIALOG_11 = 11, INGAME_DIALOG_12 = 12,
                         INGAME_DIALOG_13 = 13;
};

}  // namespace gui
