/*
 * Shows a notice whose panel is sized to its text, with a long place such as a path broken into
 * lines or shortened in the middle. showNotice() tries fewer and fewer lines for the place:
 * withPlace() puts it into the text and factorFor() works out the panel height that needs. The
 * message label doubles as the ruler for both, so its content changes during the search and the
 * final text is handed over at the end. show() and hide() also put the tutorial guide away and
 * bring it back.
 */
#include "gui/popups/SaveNoticePopup.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/Utf8.h"
#include "gui/GuiRequirements.h"
#include "gui/popups/PanelSize.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

namespace {

using Codes = std::vector<char32_t>;

bool isCutAfter(char32_t p_c) { return p_c == U'/' || p_c == U'.' || p_c == U'-' || p_c == U'_' || p_c == U' '; }

// The first and last characters of p_codes, p_kept of them in all, around the mark.
std::string keepEnds(const Codes& p_codes, std::size_t p_kept) {
    // For an odd count the head gets the extra character: 5 kept means 3 in front and 2 behind,
    // and 0 leaves the mark alone. p_kept must not exceed the size of p_codes.
    const std::size_t tail = p_kept / 2;
    const std::size_t head = p_kept - tail;
    return base::utf8::encode(Codes(p_codes.begin(), p_codes.begin() + static_cast<std::ptrdiff_t>(head))) +
           SaveNoticePopup::LEFT_OUT +
           base::utf8::encode(Codes(p_codes.end() - static_cast<std::ptrdiff_t>(tail), p_codes.end()));
}

}  // namespace

SaveNoticePopup::SaveNoticePopup(core::iGuiModules* p_modules) : InfoPopup(p_modules) {}

void SaveNoticePopup::_init() {
    InfoPopup::_init();
    m_backgroundClickEnabled = false;
}

// Fills each line character by character. If four characters fit, "ab/cd" overflows at d, is cut
// after the slash and becomes "ab/" and "cd". Joined, the lines give the text back unchanged; an
// empty text gives no lines.
std::vector<std::string> SaveNoticePopup::cutToFit(const std::string& p_text,
                                                   const std::function<bool(const std::string&)>& p_fits) {
    std::vector<std::string> lines;
    Codes line;
    for (const char32_t c : base::utf8::decode(p_text)) {
        Codes longer = line;
        longer.push_back(c);
        // The first character of a line is taken even if it is too wide, so each line holds
        // something.
        if (line.empty() || p_fits(base::utf8::encode(longer))) {
            line = std::move(longer);
            continue;
        }
        // Cut after the last mark of the line; without one, before this character.
        std::size_t cut = line.size();
        // The search stops before the line's first character, so a leading slash is not left on a
        // line by itself.
        for (std::size_t i = line.size(); i > 1; --i) {
            if (isCutAfter(line[i - 1])) {
                cut = i;
                break;
            }
        }
        lines.push_back(base::utf8::encode(Codes(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(cut))));
        Codes rest(line.begin() + static_cast<std::ptrdiff_t>(cut), line.end());
        rest.push_back(c);
        line = std::move(rest);
    }
    if (!line.empty()) lines.push_back(base::utf8::encode(line));
    return lines;
}

std::vector<std::string> SaveNoticePopup::shortenToFit(const std::string& p_text,
                                                       const std::function<bool(const std::string&)>& p_fits,
                                                       std::size_t p_lines) {
    std::vector<std::string> whole = cutToFit(p_text, p_fits);
    if (whole.size() <= p_lines || p_lines == 0) return p_lines == 0 ? std::vector<std::string>() : whole;
    const Codes codes = base::utf8::decode(p_text);
    // The most characters kept that still fit: the mark alone always does,
    // the whole text does not.
    std::size_t fitting = 0;
    std::size_t tooMany = codes.size();
    // Halves the range between a count that fits and one that does not until they are neighbours.
    // With 10 characters it tries 5; if that fits it tries 7, and if 7 is too many, 6.
    while (tooMany - fitting > 1) {
        const std::size_t kept = fitting + (tooMany - fitting) / 2;
        if (cutToFit(keepEnds(codes, kept), p_fits).size() <= p_lines) {
            fitting = kept;
        } else {
            tooMany = kept;
        }
    }
    return cutToFit(keepEnds(codes, fitting), p_fits);
}

bool SaveNoticePopup::fitsTextWidth(const std::string& p_line) {
    core::Label& measure = *message();
    // Auto size keeps the label from wrapping, so the width read below is that of the whole line.
    measure.setAutoSize(true);
    measure.setText(p_line);
    const double scale = measure.size();
    // The box in font units, as the word wrap reckons it.
    const int box = scale != 0 ? base::truncate(std::ceil(TEXT_WRAP / scale - 1e-9)) : 0;
    return measure.textObject() == nullptr || measure.textObject()->width() <= box;
}

std::string SaveNoticePopup::withPlace(const std::string& p_text, const std::string& p_place, std::size_t p_lines) {
    std::string text = p_text;
    const std::size_t mark = text.find(PLACE_MARK);
    // A text without the mark is returned as it is and the place is not shown. Otherwise only the
    // first mark is replaced, and an empty place just removes it.
    if (mark == std::string::npos) return text;
    std::string place;
    for (const std::string& line : shortenToFit(
             p_place, [this](const std::string& p_line) { return fitsTextWidth(p_line); }, p_lines)) {
        place += (place.empty() ? "" : "\n") + line;
    }
    text.replace(mark, std::string(PLACE_MARK).size(), place);
    return text;
}

double SaveNoticePopup::factorFor(const std::string& p_text) {
    const int textHeight = core::Label::setText(p_text, TEXT_WRAP, *message());
    const double needed =
        title()->height() + TEXT_GAP + textHeight + TEXT_TO_BUTTON + OK_BOTTOM + okButton()->height() / 2.0;
    // The factor is height over width, rounded up to a hundredth so the content is not cut short:
    // 250 needed at a width of 300 gives 0.84.
    return m_popupWidth > 0 ? std::max(LEAST_FACTOR, std::ceil(needed / m_popupWidth * 100) / 100) : DEFAULT_FACTOR;
}

void SaveNoticePopup::showNotice(core::iDisplayObject* p_parent, const std::string& p_title, const std::string& p_text,
                                 const std::string& p_place) {
    // The helpers below use these three without checking them again.
    if (message() == nullptr || title() == nullptr || okButton() == nullptr) return;
    // As tall as the title, the text and the OK button need, and no taller
    // than the screen has room for: a place gives up lines until it fits.
    setTitle(p_title, PanelSize::titleWrap(m_popupWidth));
    std::string text;
    double factor = DEFAULT_FACTOR;
    // The title is already set because factorFor() counts its height. An empty place ends the loop
    // after one pass, since fewer lines would change nothing; if even one line is too tall, the
    // factor is capped below.
    for (std::size_t lines = PLACE_LINES; lines >= 1; --lines) {
        text = withPlace(p_text, p_place, lines);
        factor = factorFor(text);
        if (factor <= MOST_FACTOR || p_place.empty()) break;
    }
    showWithData(p_parent, p_title, text, std::min(factor, MOST_FACTOR), true);
}

void SaveNoticePopup::show(core::iDisplayObject* p_parent) {
    InfoPopup::show(p_parent);
    // The guide's layer lies above every popup: it goes while the notice is read.
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->tutorial() != nullptr) {
        bag->tutorial()->hide();
        m_guideHidden = true;
    }
}

void SaveNoticePopup::hide(bool p_withFade) {
    // The flag limits this to a guide that show() put away, so a second hide() does not bring it
    // up again.
    if (GuiRequirements* bag = modules(); m_guideHidden && bag != nullptr && bag->tutorial() != nullptr) {
        bag->tutorial()->show();
    }
    m_guideHidden = false;
    InfoPopup::hide(p_withFade);
}

}  // namespace gui
