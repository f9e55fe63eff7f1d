// The base of every modal popup: a dimming backdrop over the whole screen that
// swallows taps, a panel of three pieces centred on the screen, a shadowed
// title, a round close button, and a pop-in with sounds. A popup never closes
// itself: its close button, a tap on the backdrop (when allowed and not locked)
// and the back key only ask, through signalOnClose, and the owner hides it.
#pragma once

#include <string>

#include "base/Tween.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "gui/GuiScreen.h"

namespace gui {

class Popup : public GuiScreen {
public:
    static constexpr const char* DEFAULT_NAME = "popup";
    static constexpr const char* BACKDROP = "img_black.png";
    static constexpr double BACKDROP_ALPHA = 0.7;
    static constexpr double BACKDROP_OVERSIZE = 1.1;
    static constexpr double COVER_BLEED = 2;  // units a covering backdrop reaches past the top and bottom edges
    static constexpr int PANEL_MARGIN = 30;
    static constexpr double PANEL_RATIO = 1.77;
    static constexpr double TITLE_FONT_SIZE = 1.6;
    static constexpr int TITLE_WRAP = 300;
    static constexpr double TITLE_TOP = 10;
    static constexpr double TITLE_SHADOW_DROP = 2;
    static constexpr double CENTRE_OVERLAP = 10;
    static constexpr double CLOSE_RIGHT = 50;
    static constexpr double CLOSE_BOTTOM = 10;
    static constexpr double CLOSE_CORNER = 22;  // from the panel's top and right edges
    static constexpr const char* CLOSE_FACE = "btn_round_x.png";
    static constexpr const char* POP_UP_SOUND = "sfx_ui_pop_up_01";
    static constexpr const char* POP_OUT_SOUND = "sfx_ui_pop_out_01";
    static constexpr double POP_IN_SCALE = 0.7;
    static constexpr double POP_IN_SECONDS = 0.6;
    // The least room left on each side of a panel on a screen narrower than it.
    static constexpr double SCREEN_MARGIN = 6;

    explicit Popup(core::iGuiModules* p_modules, const std::string& p_name = DEFAULT_NAME);

    // Shows the popup (once) and pops the panel in (on every call).
    void show(core::iDisplayObject* p_parent) override;
    // The closing sound, whether shown or not, then hides.
    void hide(bool p_withFade = false) override;
    // The close request; subclasses may answer it differently.
    virtual void onBtnClose(core::Button* p_button = nullptr);

    void setCloseSound(bool p_on) { m_closeSound = p_on; }
    bool isActive() const { return m_active; }
    int panelWidth() const { return m_popupWidth; }
    int panelHeight() const { return m_popupHeight; }
    core::iDisplayObject* panel() const { return m_panelContainer.get(); }
    core::iSprite* backdrop() const { return m_black.get(); }
    core::iSprite* centrePiece() const { return m_bgCenter.get(); }
    core::iSprite* topPiece() const { return m_bgTop.get(); }
    core::iSprite* bottomPiece() const { return m_bgBottom.get(); }
    // The panel is drawn this much smaller on a screen too narrow for it, so
    // that all of it shows; 1 elsewhere.
    double fitScale() const { return m_fitScale; }
    // A point of the panel in the popup's own units.
    double screenX(double p_panelX) const;
    double screenY(double p_panelY) const;
    core::Button* closeButton() const { return m_closeButton; }
    core::Label* title() const { return m_title.get(); }
    core::Label* titleShadow() const { return m_titleShadow.get(); }

    base::Signal<Popup*> signalOnClose;

protected:
    void _init() override;
    void _destroy() override;
    // The title, word-wrapped, centred 10 units below the panel's top edge.
    void setTitle(const std::string& p_text, int p_wrapWidth = TITLE_WRAP);
    // The title kept on one line where something stands close below it: a
    // text too long at the usual size is set smaller, step by step. A wrap of
    // the panel's width less four corner insets keeps it clear of the close button.
    void setOneLineTitle(const std::string& p_text, int p_wrapWidth);
    // Lays the panel out for its current size; call again after changing it.
    void initBackgroundHeight();
    // A panel of the usual width and p_heightOfWidth times as high; set before _init.
    void setPanelProportion(double p_heightOfWidth);
    // Builds the base as a panel p_heightOfWidth times as high as wide, under
    // the resource counters; gives the renderer to add the contents with, none
    // when there is nothing to build on.
    core::iRenderSystem* initCounterPanel(double p_heightOfWidth);
    // A picture in the panel at the art scale times p_scale, centred on (p_x, p_y).
    base::Owned<core::iSprite> addPanelSprite(const std::string& p_texture, double p_x, double p_y, double p_scale = 1);
    // The scale all art is drawn at.
    double artScale() const;
    // Draws p_layer only inside a band as wide as the screen, from p_panelTop
    // down p_height panel units (clips are set in the display's own units).
    void clipToPanelBand(core::iDisplayObject& p_layer, double p_panelTop, double p_height) const;
    // The close button in the panel's top right corner, above what the panel holds.
    void placeCloseButton(double p_inset = CLOSE_CORNER);
    // Runs when the pop-in ends, also after a hide.
    virtual void showCompleted() {}
    // Puts an opaque picture of the game in place of the dimming, scaled alike
    // on both axes to p_margin units wider than the screen, and further where
    // the screen is taller than the picture, so that it covers the whole screen.
    void coverBackdrop(const char* p_texture, double p_margin);

    // 0: the default size. Set before the base's _init.
    int m_popupHeight = 0;
    int m_popupWidth = 0;
    bool m_backgroundClickEnabled = true;
    // Room kept on each side when the panel is drawn smaller to fit; 0 for a
    // panel that fills the screen.
    double m_fitMargin = SCREEN_MARGIN;
    // A picture filling the panel in place of the screen's background.
    std::string m_fullBackground;
    std::string m_bgTopName = "bg_blue_top.png";
    std::string m_bgCenterName = "bg_blue_center.png";
    std::string m_bgBottomName = "bg_blue_bottom.png";

    base::Owned<core::iDisplayObject> m_behindPanelContainer;
    base::Owned<core::iDisplayObject> m_panelContainer;

private:
    void onBackdropClick();
    void onPopInEnd();

    base::Owned<core::iSprite> m_black;
    base::Owned<core::iSprite> m_fullBackgroundSprite;
    base::Owned<core::iSprite> m_bgTop;
    base::Owned<core::iSprite> m_bgCenter;
    base::Owned<core::iSprite> m_bgBottom;
    base::Owned<core::Label> m_titleShadow;
    base::Owned<core::Label> m_title;
    core::Button* m_closeButton = nullptr;
    bool m_closeSound = true;
    double m_fitScale = 1;
    base::Ref<base::Tween> m_popIn;
};

}  // namespace gui
