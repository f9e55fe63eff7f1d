// Tells the player about trouble with the save: the game's message popup, as
// tall as its text needs and closed by its OK button or the back key, so that
// it is read. A place on the disk (a folder, a kept file) goes in on lines of
// its own, cut where it fits the text's width; one too long for the lines it
// may take loses its middle, so that the panel always fits the screen. It
// stands above the guide's doctors and arrows, which wait unseen meanwhile.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gui/popups/InfoPopup.h"

namespace gui {

class SaveNoticePopup : public InfoPopup {
public:
    // Below this the panel is not made smaller, however short the text.
    static constexpr double LEAST_FACTOR = 0.8;
    // Nor taller than the game's full popup, which fits every screen.
    static constexpr double MOST_FACTOR = PANEL_RATIO;
    // Room kept between the text and the OK button.
    static constexpr double TEXT_TO_BUTTON = 15;
    // What the text's "XXX" stands for.
    static constexpr const char* PLACE_MARK = "XXX";
    // The most lines a place takes; fewer where the screen has no room for them.
    static constexpr std::size_t PLACE_LINES = 4;
    // Stands for the middle of a place too long to show whole.
    static constexpr const char* LEFT_OUT = "\u2026";

    explicit SaveNoticePopup(core::iGuiModules* p_modules);

    // Shows the title and the text, with p_place in place of the text's mark.
    void showNotice(core::iDisplayObject* p_parent, const std::string& p_title, const std::string& p_text,
                    const std::string& p_place = "");
    void show(core::iDisplayObject* p_parent) override;
    void hide(bool p_withFade = false) override;

    // p_text cut into lines that each pass p_fits: after the last '/', '.',
    // '-', '_' or blank that keeps the line fitting, else between any two
    // characters. A single character that does not fit still takes a line.
    static std::vector<std::string> cutToFit(const std::string& p_text,
                                             const std::function<bool(const std::string&)>& p_fits);
    // The same on at most p_lines lines: a text that needs more keeps as much
    // of its start and its end as fits, half each, with LEFT_OUT between.
    static std::vector<std::string> shortenToFit(const std::string& p_text,
                                                 const std::function<bool(const std::string&)>& p_fits,
                                                 std::size_t p_lines);

protected:
    void _init() override;

private:
    bool fitsTextWidth(const std::string& p_line);
    // p_text with the place on at most p_lines lines in place of its mark.
    std::string withPlace(const std::string& p_text, const std::string& p_place, std::size_t p_lines);
    // The panel's height factor that the title, p_text and the OK button need.
    double factorFor(const std::string& p_text);

    bool m_guideHidden = false;
};

}  // namespace gui
