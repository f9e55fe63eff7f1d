// The base of every screen and popup: it fills the interface area with three
// layers (background, content, top), is shown into a layer given by its owner
// and hidden again with an optional fade, carries a lock that refuses closing,
// and can build the resource bar: the gold, gems and energy counters with the
// energy countdown, whose taps ask the owner to open a shop.
#pragma once

#include <string>

#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/gui/components/ShadowLabel.h"
#include "gui/QMGuiElement.h"

namespace gui {

class GuiScreen : public QMGuiElement {
public:
    static constexpr const char* DEFAULT_NAME = "screen";
    static constexpr double FADE_SECONDS = 0.25;
    static constexpr int REFRESH_MS = 1000;

    // The resource bar's layout, in interface units.
    static constexpr double BAR_TOP = 20;
    static constexpr double GOLD_LEFT = 14;
    static constexpr double ENERGY_RIGHT = 89;
    static constexpr double ICON_SCALE = 0.7;
    static constexpr double AMOUNT_FONT_SIZE = 0.8;
    static constexpr double TIME_FONT_SIZE = 0.6;
    static constexpr double TIME_SHIFT_X = 6;
    static constexpr const char* BAR_FACE = "btn_hud.png";
    static constexpr const char* GOLD_ICON = "Gr_Object_Resource_Gold_1.png";
    static constexpr const char* GEMS_ICON = "Gr_Object_Resource_Gem_1.png";
    static constexpr const char* ENERGY_ICON = "Gr_Object_Resource_Energy_1.png";
    static constexpr const char* PLUS = "Gr_Ui_Resource_Plus.png";
    static constexpr const char* INFINITE = "icon_infinite.png";
    // The dark tab under the time, which hangs below the counter over whatever
    // the screen shows there.
    static constexpr const char* TIME_TAG = "Gr_Ui_Bar_Menu_Time.png";

    // One counter of the resource bar.
    struct Counter {
        base::Owned<core::iDisplayObject> group;
        core::Button* bar = nullptr;
        core::Button* icon = nullptr;
        base::Owned<core::iSprite> plus;
        core::ShadowLabel* amount = nullptr;
    };

    explicit GuiScreen(core::iGuiModules* p_modules, const std::string& p_name = DEFAULT_NAME);

    // Shows the screen in the layer; nothing while it is shown.
    virtual void show(core::iDisplayObject* p_parent);
    // Takes the screen off its layer at once or after a fade; nothing while hidden.
    void hide(bool p_withFade = false) override;
    void onUpdate(int p_milliseconds) override;

    bool locked() const { return m_locked; }
    void setLocked(bool p_locked) { m_locked = p_locked; }
    bool active() const { return m_active; }
    // The controller's back key closes only screens for which this holds.
    bool canBeClosed() const { return m_active && !m_locked; }

    core::iDisplayObject* backgroundContainer() const { return m_bgContainer.get(); }
    core::iDisplayObject* contentContainer() const { return m_contentContainer.get(); }
    core::iDisplayObject* topContainer() const { return m_topContainer.get(); }
    core::iSprite* background() const { return m_background.get(); }
    const Counter& gold() const { return m_gold; }
    const Counter& gems() const { return m_gems; }
    const Counter& energy() const { return m_energy; }
    core::Label* energyTime() const { return m_energyTime.get(); }
    core::iSprite* infinite() const { return m_infinite.get(); }
    int offsetX() const { return m_offsetX; }
    int offsetY() const { return m_offsetY; }

    base::Signal<> signalOnBuyEnergy;
    base::Signal<> signalOnBuyGems;
    base::Signal<> signalOnBuyGold;
    base::Signal<GuiScreen*> signalOnEnd;

protected:
    void _init() override;
    void _destroy() override;
    // Overrides call the base first.
    virtual void hideEnd();
    // Lays the texture behind everything, centred and stretched to cover the
    // whole area whatever its shape.
    void coverBackground(const char* p_texture);
    // One of the two arrows of a paged screen, at art scale; the previous
    // arrow is the next one mirrored.
    core::Button* addSideArrow(const char* p_name, const char* p_face, double p_x, double p_y, bool p_mirrored);

    bool m_showGems = false;
    int m_offsetX = 0;
    int m_offsetY = 0;
    bool m_active = false;
    bool m_locked = false;

    base::Owned<core::iDisplayObject> m_bgContainer;
    base::Owned<core::iDisplayObject> m_contentContainer;
    base::Owned<core::iDisplayObject> m_topContainer;
    base::Owned<core::iSprite> m_background;

private:
    void buildResourceBar();
    void buildCounter(Counter& p_counter, const char* p_icon, double p_x, double p_y);
    void connectCounters();
    void refreshCounters();
    void placeAmount(Counter& p_counter);
    void refreshEnergy();
    void placeTimeTag();
    void onGold(int p_amount);
    void onGems(int p_amount);
    void onEnergy(int p_amount);
    void onBuyGold() { signalOnBuyGold.dispatch(); }
    void onBuyGems() { signalOnBuyGems.dispatch(); }
    void onBuyEnergy() { signalOnBuyEnergy.dispatch(); }

    base::Ref<core::iDisplayObject> m_parentContainer;
    Counter m_gold, m_gems, m_energy;
    base::Owned<core::Label> m_energyTime;
    base::Owned<core::iSprite> m_infinite;
    base::Owned<core::iSprite> m_timeTag;
    bool m_barBuilt = false;
    int m_refreshCountdown = 0;
};

}  // namespace gui
