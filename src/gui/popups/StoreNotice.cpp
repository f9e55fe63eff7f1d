/*
 * Answers three questions for shops that take real money: is the store closed here, which sentence
 * explains it, and what label shows that sentence. The functions are static and keep no state, so
 * a caller asks closed() first, takes the words from text() and hands them to line() with the room
 * it has.
 */
#include "gui/popups/StoreNotice.h"

#include <algorithm>
#include <sstream>

#include "core/LocalizationSystem.h"
#include "core/utils/SystemUtil.h"
#include "game/shop/PackageStore.h"
#include "gui/GuiRequirements.h"

namespace gui {

// A missing bag or a bag without a package store counts as not closed, so the notice appears only
// when a store exists and reports that it is not open.
bool StoreNotice::closed(const GuiRequirements* p_bag) {
    return p_bag != nullptr && p_bag->packageStore() != nullptr && !p_bag->packageStore()->open();
}

std::string StoreNotice::text(const char* p_desktopKey) {
    return core::LocalizationSystem::trans(core::SystemUtil::isDesktop() ? p_desktopKey : NO_STORE);
}

base::Owned<core::ShadowLabel> StoreNotice::line(core::iGuiModules* p_modules, const std::string& p_text,
                                                 double p_fontSize, double p_room, const core::TextColor& p_colour,
                                                 bool p_wrap) {
    auto label = base::makeOwned<core::ShadowLabel>(p_modules, "");
    label->setName("notice");
    label->setFontSize(p_fontSize);
    label->setFontColor(p_colour.r, p_colour.g, p_colour.b);
    label->setTextAlign(core::ShadowLabel::TEXT_ALIGN_CENTER);
    label->setVerticalAlign(core::ShadowLabel::VERTICAL_ALIGN_MIDDLE);
    label->hideShadow();
    // A word wider than the room would end the wrapped lines there: the font
    // shrinks until the longest word fits.
    if (p_wrap) {
        // Each word is rendered alone at the full font size, before setWidth() gives the label its
        // wrapping width, so these are the words' natural widths.
        double widest = 0;
        std::istringstream words(p_text);
        for (std::string word; words >> word;) {
            label->setText(word);
            label->render();
            widest = std::max(widest, label->width());
        }
        // With font size 1, a room of 200 and a longest word of 250, the size becomes 1 * 200 /
        // 250 * 0.96 = 0.768, which leaves that word about 192 wide.
        if (widest > p_room) label->setFontSize(p_fontSize * p_room / widest * WORD_FIT);
        label->setWidth(p_room);
    }
    label->setText(p_text);
    if (!p_wrap && label->width() > p_room) label->setFontSize(p_fontSize * p_room / label->width());
    label->render();
    return label;
}

}  // namespace gui
