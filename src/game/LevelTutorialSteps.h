// The numbers by which a played level asks the guide for its board hands, its
// arrow at the goals and its doctors' dialogs, and the levels whose board
// state brings a dialog of its own. The level and the guide both name them
// from here; the map's and the screens' steps are the interface's own.
#pragma once

namespace game {

struct LevelTutorialSteps {
    // The levels whose first jail, food or egg on the board brings its dialog.
    static constexpr int LEVEL_OF_BLOCK = 7;
    static constexpr int LEVEL_OF_EATER = 9;
    static constexpr int LEVEL_OF_EGG = 11;

    // The hands over the board, by level and generation.
    static constexpr int STEP_GRID_HAND_L1S1 = 17;
    static constexpr int STEP_GRID_HAND_L1S2 = 18;
    static constexpr int STEP_GRID_HAND_L2S1 = 19;
    static constexpr int STEP_GRID_HAND_L3S1 = 20;
    static constexpr int STEP_GRID_HAND_L4S1 = 21;
    static constexpr int STEP_GRID_HAND_L5S1 = 22;
    static constexpr int STEP_GRID_HAND_L6S1 = 23;
    // The arrow at the level screen's goals button.
    static constexpr int STEP_GOALS = 24;
    // The hands that drag a power-up onto the board.
    static constexpr int STEP_GRID_HAND_L8S1 = 26;
    static constexpr int STEP_GRID_HAND_L19S1 = 27;
    static constexpr int STEP_GRID_HAND_L26S1 = 28;

    // The doctors' dialogs over the board; 0 is none.
    static constexpr int INGAME_DIALOG_1 = 1, INGAME_DIALOG_2 = 2, INGAME_DIALOG_3 = 3, INGAME_DIALOG_4 = 4,
                         INGAME_DIALOG_5 = 5, INGAME_DIALOG_6 = 6, INGAME_DIALOG_7 = 7, INGAME_DIALOG_8 = 8,
                         INGAME_DIALOG_9 = 9, INGAME_DIALOG_10 = 10, INGAME_DIALOG_11 = 11, INGAME_DIALOG_12 = 12,
                         INGAME_DIALOG_13 = 13;
};

}  // namespace game
