// One row of the languages list: a button with the language's own name, blue
// while it is the game's language. A tap on another language switches every
// text of the game to it at once, stores it and tells the server.
#pragma once

#include <string>

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "gui/QMGuiElement.h"

namespace gui {

// One language the player can choose.
struct LanguageEntry {
    int index = 0;
    std::string code;
    std::string name;
    bool selected = false;
};

class LanguagesElement : public QMGuiElement {
public:
    static constexpr const char* FACE = "btn_green_long.png";
    static constexpr const char* FACE_SELECTED = "btn_blue_big.png";
    static constexpr double CAPTION_FONT_SIZE = 1.1;

    // The row's origin is its upper left corner.
    LanguagesElement(core::iGuiModules* p_modules, double p_width, double p_height);

    void setData(const LanguageEntry& p_entry);
    void show(double p_x, double p_y) { setPosition(p_x, p_y); }

    const std::string& code() const { return m_code; }
    int index() const { return m_index; }
    core::Button* button() const { return m_button; }

    // After a switch to this row's language, with its index.
    base::Signal<int> signalOnBtnChangeLanguage;

private:
    void onClick(core::Button* p_button);

    core::Button* m_button = nullptr;
    std::string m_code;
    int m_index = -1;
};

}  // namespace gui
