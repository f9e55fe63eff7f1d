// The marks with which the interface remembers what the player has already
// seen (hints, popups, tutorial dialogs, the first wheel spin, due news). Each is
// a numbered item in the encrypted store under "META_" + its number; three hold
// small JSON maps. They travel with the progress to other devices.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace core {

class Metadata {
public:
    static constexpr int HINT_START = 1;
    static constexpr int POPUP_WELCOME = 2;
    static constexpr int POPUP_FACEBOOK = 3;
    static constexpr int MAP_SCROLL = 4;
    static constexpr int DIALOG_RESOURCES = 5;
    static constexpr int DIALOG_CARDS = 6;
    static constexpr int TUTORIAL_DIALOG = 7;
    static constexpr int TUTORIAL_HINT = 8;
    static constexpr int TUTORIAL_TEXT = 9;
    static constexpr int SHOW_RATE = 10;
    static constexpr int LEVEL_UNLOCKED = 11;
    static constexpr int FIRST_WHEEL = 12;
    static constexpr int NEWS_13_5 = 13;
    static constexpr int CHANGE_13_5 = 14;
    static constexpr int NEWS_13_6 = 15;
    static constexpr int NEWS_13_6_GEMS_FROM_BOXES = 16;
    static constexpr int NEWS_13_6_GEMS_FOR_EXPS = 17;
    static constexpr int NEWS_13_6_GEMS_FOR_THEORY = 18;

    static constexpr int TUTORIAL_HINT_OPEN_BOX1 = 1;
    static constexpr int TUTORIAL_HINT_BUY_BOX = 2;

    static std::string getItem(int p_n);
    static void setItem(int p_n, const std::string& p_value);

    static int getDialog(int p_id) { return mapValue(TUTORIAL_DIALOG, p_id); }
    static int getHint(int p_id) { return mapValue(TUTORIAL_HINT, p_id); }
    static int getText(int p_id) { return mapValue(TUTORIAL_TEXT, p_id); }
    static void setDialog(int p_id, int p_value) { setMapValue(TUTORIAL_DIALOG, p_id, p_value); }
    static void setHint(int p_id, int p_value) { setMapValue(TUTORIAL_HINT, p_id, p_value); }
    static void setText(int p_id, int p_value) { setMapValue(TUTORIAL_TEXT, p_id, p_value); }

    // Items 1 to 9 and 11 to 18 under their numbers; 10 never travels.
    static nlohmann::ordered_json exportData();
    // Stores every key of the object, read as an item number.
    static void parse(const nlohmann::ordered_json& p_data);
    // As for a new player; item 10 keeps its value.
    static void reset();

private:
    static nlohmann::ordered_json readMap(int p_n);
    static int mapValue(int p_n, int p_id);
    static void setMapValue(int p_n, int p_id, int p_value);
};

}  // namespace core
