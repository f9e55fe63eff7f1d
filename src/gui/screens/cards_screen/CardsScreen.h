// The card collection: one page per card category with a tile for each of
// its sets, page dots and arrows, and the set detail that opens over it. The
// first visit at the level where the first card becomes due is guided.
#pragma once

#include <memory>
#include <vector>

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/BlueBox.h"
#include "gui/GuiScreen.h"
#include "gui/components/PageStrip.h"
#include "gui/popups/CardDetailPopup.h"
#include "gui/screens/cards_screen/CardCategoryItem.h"
#include "gui/tutorial/TutorialSteps.h"

namespace gui {

class iTutorial;

// Two conditions limit input apart from m_active: m_popupVisible sends the mouse to the popup, and
// m_locked, set by the guide, stops paging and leaves only the lifted tile answering.
class CardsScreen : public GuiScreen {
public:
    static constexpr const char* BACKGROUND = "Gr_Ui_Background.png";
    static constexpr const char* DOT_OFF = "img_dot_off.png";
    static constexpr const char* DOT_ON = "img_dot_on.png";
    static constexpr const char* ARROW = "img_arrow_side.png";
    static constexpr const char* CLOSE_FACE = "btn_round_x.png";
    static constexpr const char* BOTTOM_TEXT = "main245";
    static constexpr double BOTTOM_FONT_SIZE = 0.9;
    // Scaled by m_boxFit before use, so on a narrow screen the text wraps earlier along with its
    // box.
    static constexpr int BOTTOM_WRAP = 190;
    static constexpr double DOT_STEP = 20;
    static constexpr double DOTS_Y = 70;
    static constexpr double TITLE_TOP = 22;
    static constexpr double ARROW_INSET = 24;
    // Level with the category's title.
    static constexpr double ARROWS_Y = 44;
    // The column is the screen's height divided by this, unless the width less both margins is
    // smaller. A screen 1062 high gives 600, but one only 400 wide gives 384.
    static constexpr double COLUMN_RATIO = 1.77;
    static constexpr double NARROW_MARGIN = 8;
    // The guided first visit.
    static constexpr int GUIDE_LEVEL = 6;
    // The key of the stored item that remembers the guide. It is separate from GUIDE_LEVEL,
    // although the numbers are equal.
    static constexpr int GUIDE_FLAG = 6;
    // Any other stored value, or none, leaves the guide still to be done.
    static constexpr const char* GUIDE_DONE = "2";
    static constexpr int DIALOG_WELCOME = TutorialSteps::DIALOG_24;
    static constexpr int DIALOG_FOUND = TutorialSteps::DIALOG_25;
    static constexpr double WELCOME_DELAY = 1;
    // Counted from the same moment as WELCOME_DELAY, so the tile step follows 1.5 after the
    // dialog's own delay ends.
    static constexpr double FIRST_STEP_DELAY = 2.5;
    static constexpr double FOUND_DELAY = 0.5;
    static constexpr int ORDER_FIRST_TILE = 2;
    static constexpr int ORDER_CLOSE = 3;

    explicit CardsScreen(GuiRequirements* p_modules);

    void show(core::iDisplayObject* p_parent) override;
    void hide(bool p_withFade = false) override;
    void onBtnClose(core::Button* = nullptr);
    bool popupVisible() const { return m_popupVisible; }
    // Counts pages from 1, whereas dot() and categories() count from 0.
    int current_index() const { return 1 - m_index; }
    void showTutorial();
    void showNextCategory(core::Button* = nullptr);
    void showPrevCategory(core::Button* = nullptr);
    void localize() override;

    void onMouseDown(double p_x, double p_y) override;
    void onMouseMove(double p_x, double p_y) override;
    void onMouseUp(double p_x, double p_y) override;
    void onUpdate(int p_milliseconds) override;

    const std::vector<base::Owned<CardCategoryItem>>& categories() const { return m_categories; }
    CardDetailPopup* detailPopup() const { return m_popup.get(); }
    core::Button* closeButton() const { return m_btnClose; }
    core::Button* btnNext() const { return m_btnNext; }
    core::Button* btnPrev() const { return m_btnPrev; }
    // An index outside the existing dots throws, as at() checks it.
    core::iSprite* dot(int p_index) const { return m_dots.at(p_index).get(); }
    core::iDisplayObject* strip() const { return m_strip.get(); }

    // Sent only when the close button is pressed with no popup open and canBeClosed() agrees. The
    // screen does not hide itself; that is left to the listener.
    base::Signal<> signalOnClose;

protected:
    void _init() override;
    void _destroy() override;

private:
    void onDetail(std::shared_ptr<game::CardSetDefinition> p_set, bool p_flagged);
    void onPopupClose();
    // Closes without any check; onPopupClose is the checked way.
    void closePopupNow();
    void goTo(int p_page);
    void refreshArrows();
    void showFirstTileStep();
    void putBackFirstTile();
    void onGuideDialogFinished(int p_dialogId);
    void afterGuide();
    bool guideDue() const;
    // Null without modules or without a tutorial, so callers test the result.
    iTutorial* guide() const;

    // Both widths are worked out once in _init and passed to the pages at each show.
    double m_columnWidth = 0;
    double m_tileWidth = 0;
    int m_index = 0;
    int m_count = 0;
    base::Owned<core::iDisplayObject> m_strip;
    // Moves m_strip through a plain pointer, so it must be released before the strip.
    base::Owned<PageStrip> m_pages;
    std::vector<base::Owned<CardCategoryItem>> m_categories;
    std::vector<base::Owned<core::iSprite>> m_dots;
    // The buttons and the box are plain pointers to elements handed over to the base class; they
    // are not released here.
    core::Button* m_btnNext = nullptr;
    core::Button* m_btnPrev = nullptr;
    BlueBox* m_box = nullptr;
    // The bottom box's width share: 1, or less on a narrow screen.
    double m_boxFit = 1;
    base::Owned<core::Label> m_bottomText;
    core::Button* m_btnClose = nullptr;
    base::Owned<CardDetailPopup> m_popup;
    // Set in onDetail and cleared in closePopupNow. It also keeps a second tap from opening
    // another set over the first.
    bool m_popupVisible = false;
    base::Ref<core::iDisplayObject> m_parent;
    // The first tile while it stands above the guide's dark layer.
    CardSetItem* m_liftedTile = nullptr;
};

}  // namespace gui
