#include "gui/popups/SaveNoticePopup.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/Utf8.h"
#include "gui/popups/PanelSize.h"

namespace gui {

namespace {

bool isCutAfter(char32_t p_c) { return p_c == U'/' || p_c == U'.' || p_c == U'-' || p_c == U'_' || p_c == U' '; }

}  // namespace

SaveNoticePopup::SaveNoticePopup(core::iGuiModules* p_modules) : InfoPopup(p_modules) {}

void SaveNoticePopup::_init() {
    InfoPopup::_init();
    m_backgroundClickEnabled = false;
}

std::vector<std::string> SaveNoticePopup::cutToFit(const std::string& p_text,
                                                   const std::function<bool(const std::string&)>& p_fits) {
    using Codes = std::vector<char32_t>;
    std::vector<std::string> lines;
    Codes line;
    for (const char32_t c : base::utf8::decode(p_text)) {
        Codes longer = line;
        longer.push_back(c);
        if (line.empty() || p_fits(base::utf8::encode(longer))) {
            line = std::move(longer);
            continue;
        }
        // Cut after the last mark of the line; without one, before this character.
        std::size_t cut = line.size();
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

bool SaveNoticePopup::fitsTextWidth(const std::string& p_line) {
    core::Label& measure = *message();
    measure.setAutoSize(true);
    measure.setText(p_line);
    const double scale = measure.size();
    // The box in font units, as the word wrap reckons it.
    const int box = scale != 0 ? base::truncate(std::ceil(TEXT_WRAP / scale - 1e-9)) : 0;
    return measure.textObject() == nullptr || measure.textObject()->width() <= box;
}

void SaveNoticePopup::showNotice(core::iDisplayObject* p_parent, const std::string& p_title, const std::string& p_text,
                                 const std::string& p_place) {
    if (message() == nullptr || title() == nullptr || okButton() == nullptr) return;
    std::string text = p_text;
    if (const std::size_t mark = text.find(PLACE_MARK); mark != std::string::npos) {
        std::string place;
        for (const std::string& line :
             cutToFit(p_place, [this](const std::string& p_line) { return fitsTextWidth(p_line); })) {
            place += (place.empty() ? "" : "\n") + line;
        }
        text.replace(mark, std::string(PLACE_MARK).size(), place);
    }
    // As tall as the title, the text and the OK button need.
    setTitle(p_title, PanelSize::titleWrap(m_popupWidth));
    const int textHeight = core::Label::setText(text, TEXT_WRAP, *message());
    const double needed =
        title()->height() + TEXT_GAP + textHeight + TEXT_TO_BUTTON + OK_BOTTOM + okButton()->height() / 2.0;
    const double factor =
        m_popupWidth > 0 ? std::max(LEAST_FACTOR, std::ceil(needed / m_popupWidth * 100) / 100) : DEFAULT_FACTOR;
    showWithData(p_parent, p_title, text, factor, true);
}

}  // namespace gui
