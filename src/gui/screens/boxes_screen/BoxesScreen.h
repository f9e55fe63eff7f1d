// The treasure kits the player owns, opened one at a time: the kit in the
// middle is tapped, shakes open, a panel lists what it gave, the rewards fly
// to the resource bar and the next kit slides in. With no kit left the screen
// hands over to the kit shop.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/iParticle.h"
#include "core/render/iPuppet.h"
#include "game/definitions/BoxInstance.h"
#include "gui/BlueBox.h"
#include "gui/GuiScreen.h"
#include "gui/screens/boxes_screen/PowerUpItem.h"
#include "gui/screens/boxes_screen/RewardItem.h"
#include "gui/tutorial/TutorialSteps.h"

namespace gui {

// Holds the kits on show as Kit entries in m_lock_buttons and a second list of them in m_leaving,
// with flags and counters that the tap, shake, result and buy handlers share. Offsets measured
// from the screen's centre become screen coordinates through point and pointY. The owner gets no
// data through the two signals, so a listener has to look up what it needs itself. Plain pointers
// among the members are borrowed, while the base::Owned ones are released with the screen at the
// latest.
class BoxesScreen : public GuiScreen {
public:
    static constexpr double MIDDLE_SCALE = 0.9;  // in art scales
    static constexpr double NARROW_MARGIN = 4;
    // Half of MIDDLE_SCALE, so a kit placed at this scale measures half as much each way as one at
    // the middle's: art 200 wide gives 90 against 180.
    static constexpr double WAITING_SCALE = 0.45;
    // The delays in seconds are doubles, while onUpdate receives whole milliseconds. A value has
    // to be converted before the two are compared: 0.3 here is 300 there.
    static constexpr double MOVE_S = 0.3;
    static constexpr int MIDDLE_X = 0, MIDDLE_Y = -30;
    static constexpr int LEFT_X = -90, LEFT_Y = -100;
    static constexpr int RIGHT_X = 70, RIGHT_Y = -100;
    static constexpr double HIT_SIZE = 120;
    static constexpr double OPEN_BURST_DELAY_S = 0.5;
    static constexpr double OPENED_AFTER_S = 0.7;
    static constexpr double SHOP_AFTER_S = 0.3;
    static constexpr double PROMPT_AFTER_S = 2;
    static constexpr double MIN_PACK_S = 0.05;
    static constexpr int PACK_GUARD_MS = 1000;
    static constexpr int SHAKE_MIN_CS = 300, SHAKE_MAX_CS = 500;
    static constexpr int HINT_FROM_LEVEL = 5;
    static constexpr int HINT_STEP = TutorialSteps::STEP_BTN_BOX;
    static constexpr int HINT_ORDER = 2;
    static constexpr int HINT_BELOW_TOP = 30;
    static constexpr int CLOSE_STEP = TutorialSteps::STEP_BTN_BACK_TO_MAP;
    static constexpr int CLOSE_ORDER = 3;
    static constexpr double CLOSE_FADE_S = 0.5;
    static constexpr int ITEM_CELL_X = 80, ITEM_CELL_Y = 35, ITEM_INSET = 10;
    // Layout, from the screen's centre.
    static constexpr int TITLE_Y = -215;
    // With y growing downwards, a negative value lies above the centre. On a screen 800 high
    // pointY turns this into 400 - 50 = 350, and TAP_TEXT_Y into 505.
    static constexpr int LIGHT_Y = -50;
    static constexpr int TAP_TEXT_Y = 105;
    static constexpr int BUY_Y = 185;
    static constexpr int TOTAL_Y = 60;
    static constexpr int RESULT_TEXT_Y = 75;
    static constexpr int CLOSE_X = 130, CLOSE_Y = -215;
    static constexpr double CLOSE_EDGE = 26;
    static constexpr double TITLE_FONT_SIZE = 1.4;
    static constexpr double TAP_FONT_SIZE = 1.1;
    static constexpr int TAP_WRAP = 220;
    static constexpr double LIGHT_SCALE = 2;

    static constexpr const char* BACKGROUND = "Gr_Ui_Background.png";
    static constexpr const char* KIT_FACE = "img_black.png";
    static constexpr const char* ROW = "bg_shop_new.png";
    static constexpr const char* KIT_ICON = "Gr_Icon_Kits_Small_1.png";
    static constexpr const char* BUY_FACE = "btn_green_mid.png";
    static constexpr const char* CLOSE_FACE = "btn_round_x.png";
    static constexpr const char* SOUND_OPEN = "sfx_object_bonus_unlock_small_01";

    BoxesScreen(GuiRequirements* p_modules, core::iDisplayObject* p_topContainer);

    void show(core::iDisplayObject* p_parent) override;
    // After a kit was bought: the kits are drawn again.
    void update() { redraw(); }
    // The kit shop closed with kits left.
    void onCloseBuyBoxBtn();
    // The parameter defaults to null so that code can close the screen without a button press,
    // hence the handler must not count on getting a button.
    void onBtnClose(core::Button* p_button = nullptr);
    // Brings a close button hidden by the first-time hint back, then points
    // the player at it.
    void showCloseButton();
    // Default arguments follow the static type of the call: false applies to calls made through
    // BoxesScreen, while a call through the base class takes whatever default the base declares.
    void hide(bool p_withFade = false) override;
    void onUpdate(int p_milliseconds) override;
    void localize() override;

    // Carries no arguments; a listener learns that the event happened and nothing more.
    base::Signal<> signalOnClose;
    base::Signal<> signalOnBuyBox;

    // --- read by tests ---
    struct Kit {
        // Borrowed, so dropping a Kit does not free its button, whereas the clip goes with its
        // owner. The button therefore needs a release of its own.
        core::Button* button = nullptr;
        base::Owned<core::iPuppet> clip;
        int boxId = 0;
        int grade = 0;
    };
    // Despite its name, m_lock_buttons is the kit list. The reference shows the live vector, so
    // iterators and element references taken from it break when kits are added or removed.
    const std::vector<Kit>& kits() const { return m_lock_buttons; }
    bool opening() const { return m_opening; }
    bool hintPending() const { return m_show_tutorial; }
    core::Button* closeButton() const { return m_btnClose; }
    core::Button* buyButton() const { return m_btnBuy; }
    // A borrowed pointer out of an owned member: null while there is no label, and dangling once
    // the screen lets the label go. The same holds for resultPanel and totalLabel.
    core::Label* tapText() const { return m_tapText.get(); }
    core::iDisplayObject* resultPanel() const { return m_resultGroup.get(); }
    core::Label* totalLabel() const { return m_total.get(); }
    BlueBox* panel() const { return m_panel; }

protected:
    void _init() override;
    void _destroy() override;

private:
    // Also the whole of the public update, so it has to cope with a screen that has already been
    // drawn.
    void redraw();
    void destroyKits();
    Kit makeKit(int p_position, int p_boxId);
    void buildKitClips();
    // The Kit is passed by reference and changed in place. Do not keep the reference across a
    // change to the vector it came from, since growth or erasing moves the elements.
    void setHitArea(Kit& p_kit, bool p_full);
    void placeKit(Kit& p_kit, int p_x, int p_y, double p_scale);
    void startIdleAndShake();
    // Identifies the kit by its clip, whose address stays the same when the Kit holding it moves
    // within a vector or into another one.
    void onShakeDue(core::iPuppet* p_clip);
    void onKitClick(core::Button* p_button);
    void showResult();
    void onOpened();
    void shiftBoxes();
    void onKitGone(core::iPuppet* p_clip);
    void shrinkKit(core::iPuppet* p_clip);
    void packKits();
    void buyStep();
    void onBuyClick(core::Button*);
    void showTapGroup(bool p_shown);
    void pointAtClose();
    // Adds the offset to half the width, so 0 is the middle column: on a screen 480 wide CLOSE_X
    // gives 240 + 130 = 370.
    double point(int p_fromCentreX) const { return m_width / 2 + p_fromCentreX; }
    double pointY(int p_fromCentreY) const { return m_height / 2 + p_fromCentreY; }

    base::Ref<core::iDisplayObject> m_controllerTop;
    std::vector<Kit> m_lock_buttons;
    // Kits here own their clips just as those in m_lock_buttons do, so a kit moved between the
    // lists keeps its clip alive. Erasing the entry releases it.
    std::vector<Kit> m_leaving;
    // The kits' clip pages this screen holds, one claim each, given back with it.
    std::set<int> m_pageGrades;
    int m_id_box = 0;
    int m_pos = 0;
    base::Owned<game::BoxInstance> m_boxInstance;
    bool m_lockedBoxes = false;
    bool m_opening = false;
    bool m_was_shift = false;
    bool m_was_hint = false;
    bool m_show_tutorial = false;
    bool m_hintStepShown = false;
    int m_timeToNextScroll = 0;
    int m_scrolling = 0;
    int m_nextTapDelay = 0;
    // Borrowed: this pointer does not keep a clip alive, so it must be reset before the clip it
    // refers to is released.
    core::iPuppet* m_box_animation = nullptr;
    bool m_listening = false;

    base::Owned<core::iSprite> m_bg;
    base::Owned<core::iPuppet> m_light;
    BlueBox* m_panel = nullptr;
    base::Owned<core::iDisplayObject> m_kitLayer;
    base::Owned<core::Label> m_titleBack;
    base::Owned<core::Label> m_title;
    core::Button* m_btnClose = nullptr;
    core::Button* m_btnBuy = nullptr;
    base::Owned<core::Label> m_tapText;
    base::Owned<core::iDisplayObject> m_totalGroup;
    base::Owned<core::iSprite> m_totalRow;
    base::Owned<core::iSprite> m_totalIcon;
    base::Owned<core::Label> m_total;
    base::Owned<core::iDisplayObject> m_resultGroup;
    base::Owned<core::Label> m_resultText;
    base::Owned<core::iSprite> m_resultRow;
    // Declared after m_resultGroup, so when the members are destroyed the items go before the
    // group, unless _destroy has emptied them earlier.
    std::vector<base::Owned<RewardItem>> m_rewardItems;
    std::vector<base::Owned<PowerUpItem>> m_powerUpItems;
    base::Owned<core::iParticle> m_particles;
    void onLoaded();
};

}  // namespace gui
