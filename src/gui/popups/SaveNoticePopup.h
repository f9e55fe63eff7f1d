// Tells the player about trouble with the save: the game's message popup, as
// tall as its text needs and closed only by its OK button, so that it is read.
// A place on the disk (a folder, a kept file) goes in on lines of its own, cut
// where it fits the text's width.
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
    // Room kept between the text and the OK button.
    static constexpr double TEXT_TO_BUTTON = 15;
    // What the text's "XXX" stands for.
    static constexpr const char* PLACE_MARK = "XXX";

    explicit SaveNoticePopup(core::iGuiModules* p_modules);

    // Shows the title and the text, with p_place in place of the text's mark.
    void showNotice(core::iDisplayObject* p_parent, const std::string& p_title, const std::string& p_text,
                    const std::string& p_place = "");

    // p_text cut into lines that each pass p_fits: after the last '/', '.',
    // '-', '_' or blank that keeps the line fitting, else between any two
    // characters. A single character that does not fit still takes a line.
    static std::vector<std::string> cutToFit(const std::string& p_text,
                                             const std::function<bool(const std::string&)>& p_fits);

protected:
    void _init() override;

private:
    bool fitsTextWidth(const std::string& p_line);
};

}  // namespace gui
