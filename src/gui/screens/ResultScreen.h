// What the level won and level failed screens share: the panel with its
// title, the row of what the level collected, the pick of one of three boxes
// when the level gave one, the opening whose rewards fly into the row, and the
// close that flies the collected gems and energy to the resource bar.
//
// The icons of an opened box credit themselves as they turn towards the row;
// the screen only keeps the bar showing the amounts without them until it
// closes. Once the close has begun, a landing icon enters no buffer, so no
// later screen credits it again.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/iParticle.h"
#include "core/render/iPuppet.h"
#include "core/render/iSprite.h"
#include "game/definitions/BoxDefinition.h"
#include "game/definitions/BoxInstance.h"
#include "gui/BlueBox.h"
#include "gui/GuiScreen.h"
#include "gui/RewardBurst.h"
#include "gui/components/TreasureBox.h"
#include "gui/screens/win_screen/RewardIcon.h"

namespace gui {

class ResultScreen : public GuiScreen {
public:
    // Layout, in interface units from the screen's centre.
    static constexpr int PANEL_TOP = -95;
    static constexpr int PANEL_HEIGHT = 362;
    static constexpr double NARROW_MARGIN = 4;
    static constexpr double TITLE_MARGIN = 12;
    static constexpr int TITLE_Y = -222;
    static constexpr int LEVEL_NAME_Y = -68;
    static constexpr int HEADING_Y = -45;
    static constexpr int ROW_FRAME_TOP = -12;
    static constexpr int ROW_FRAME_HEIGHT = 85;
    static constexpr int ROW_Y = 22;
    static constexpr int ROW_COUNT_Y = 20;
    static constexpr int ROW_STEP = 63;
    static constexpr int BOX_Y = 116;
    static constexpr int BOX_SPACING = 90;
    static constexpr int HINT_Y = 196;
    static constexpr int CLOSE_Y = 240;
    static constexpr int CHARACTER_Y = -132;
    static constexpr double TITLE_FONT_SIZE = 2.2;
    static constexpr double TITLE_TILT_DEGREES = -4;
    static constexpr double HEADING_FONT_SIZE = 1.6;
    static constexpr double LEVEL_NAME_FONT_SIZE = 0.8;
    static constexpr double COUNT_FONT_SIZE = 0.75;
    static constexpr int TITLE_SHADOW = 3;
    static constexpr int PLACES = 3;
    // Resource icons are drawn larger in the row than in buttons, the
    // power-up clips smaller than on the board.
    static constexpr double ROW_ICON_SCALE = 2.5;
    static constexpr double ROW_CLIP_SCALE = 0.6;
    static constexpr double BOX_CLIP_SCALE = 1.5 * 0.73;  // in art scales
    static constexpr double PLACE_SCALE = 1.3;            // in art scales

    // Timing, in seconds.
    static constexpr double SHAKE_STEP_S = 0.5;
    static constexpr double SHAKE_CYCLE_S = 2;
    static constexpr double OPEN_DELAY_S = 0.5;
    static constexpr double AREA_CLOSE_DELAY_S = 0.5;
    static constexpr double AREA_FADE_S = 0.5;
    static constexpr double CLOSE_STEP_S = 0.2;
    static constexpr double CLOSE_FLIGHT_S = 0.3;
    static constexpr double CLOSE_PULSE_S = 0.15;

    static constexpr const char* BACKGROUND = "Gr_Ui_Background.png";
    static constexpr const char* BOX_PLACE = "Gr_Ui_Button_Boost_Dark.png";
    static constexpr const char* STATE_IDLE = "idle";
    static constexpr const char* STATE_SHAKE = "shake";
    static constexpr const char* STATE_OPENING = "opening";
    static constexpr const char* STATE_OPENED = "opened";
    static constexpr const char* SOUND_OPEN = "sfx_object_bonus_unlock_small_01";
    static constexpr const char* MUSIC_MENU = "mus_menu_01";
    static constexpr const char* HEADING_KEY = "main446";
    static constexpr int LOST_BOX_GRADE = 7;
    // Queued at show, so that a power-up of the box gets its clip at once.
    static constexpr std::array<const char*, 3> POWER_UP_PAGES = {"POWERUPS/An_Powerup_Recolor/An_Powerup_Recolor",
                                                                  "POWERUPS/An_Powerup_Bomb/An_Powerup_Bomb",
                                                                  "POWERUPS/An_Powerup_Damage/An_Powerup_Damage"};

    explicit ResultScreen(GuiRequirements* p_modules);

    void onUpdate(int p_milliseconds) override;
    // Unless a close runs already: flies the collected gems and energy home
    // and then ends the screen's part.
    void onBtnClose();
    void hide(bool p_withFade = false) override;

    // The close sequence has ended.
    base::Signal<> signalOnClose;

    // --- read by tests and the controller ---
    const std::vector<base::Owned<RewardIcon>>& rewardIcons() const { return m_rewardIcons; }
    // The label under the icon of that id, or none.
    core::Label* rewardLabel(int p_id, const std::string& p_kind) const;
    core::Button* closeButton() const { return m_btnClose; }
    core::iSprite* boxPlace(int p_index) const { return m_boxBG.at(static_cast<std::size_t>(p_index)).get(); }
    core::iDisplayObject* boxContainer() const { return m_boxContainer.get(); }
    bool boxOffered() const { return m_boxDefinition != nullptr && m_box_animations.size() == PLACES; }
    int opening() const { return m_opening; }
    bool closing() const { return m_closing; }

protected:
    void _init() override;
    void _destroy() override;

    // --- the show, in steps the subclasses order ---
    void listenToLoader();
    void placeRowStart(int p_fromCentre);
    void creditCollected(int p_levelId);
    void resetBoxState();
    void addCollectedRow();
    // The first kind of box in the level's buffer, none without one.
    std::optional<int> firstCollectedBox() const;
    // Three clips of that grade's box stand on the places: the pick is offered.
    void offerBox(int p_boxId, int p_clipGrade);
    void playResultMusic(const std::string& p_music);
    // The title, tilted by the given degrees, and the heading over the row.
    void localizeHeadings(const char* p_titleKey, double p_tiltDegrees);
    // The box clips of the page that came in; false when there are none.
    void buildOfferedClips(int p_clipGrade, double p_shiftY);

    // --- the subclasses' parts ---
    virtual void onAllLoaded() = 0;
    // Every shake cycle starts here; the won screen moves its hint arrow on.
    virtual void onShakeCycle() {}
    // A box was picked.
    virtual void onPicked() {}
    // The close's flights are home: the subclass ends its part.
    virtual void onCloseFinished() = 0;
    // New row icons show at once also with a count of 0.
    virtual bool showsZeroCounts() const { return false; }
    // Above 0: a second, shorter panel is built behind the texts, hidden, for a screen with no row to show.
    virtual int shortPanelHeight() const { return 0; }

    void addRewardIcon(int p_id, const std::string& p_kind, int p_count);
    RewardIcon* getRewardIcon(int p_id, const std::string& p_kind);
    void addRewardCount(int p_id, const std::string& p_kind, int p_count);
    void startAnimation();
    void destroyRow();
    void destroyBoxClips();
    void releaseBoxPage();

    int m_levelId = 0;
    std::shared_ptr<game::BoxDefinition> m_boxDefinition;
    base::Owned<game::BoxInstance> m_boxInstance;
    int m_boxId = 0;
    int m_opening = 0;
    bool m_boxCollected = false;
    bool m_closing = false;
    bool m_menuMusic = false;
    std::optional<int> m_boxPageGrade;
    bool m_powerUpPages = false;
    void loadPowerUpPages();
    void releasePowerUpPages();

    base::Owned<core::iSprite> m_bg;
    BlueBox* m_panel = nullptr;
    // The panel's width share, and the row's and box places' with it: 1, or less on a narrow screen.
    double m_fit = 1;
    BlueBox* m_rowFrame = nullptr;
    BlueBox* m_shortPanel = nullptr;
    base::Owned<core::Label> m_titleShadow;
    base::Owned<core::Label> m_title;
    base::Owned<core::Label> m_headingShadow;
    base::Owned<core::Label> m_heading;
    base::Owned<core::Label> m_levelName;
    core::Button* m_btnClose = nullptr;
    base::Owned<core::iDisplayObject> m_characterContainer;
    base::Owned<core::iDisplayObject> m_rowContainer;
    base::Owned<core::iDisplayObject> m_boxContainer;
    std::array<base::Owned<core::iSprite>, PLACES> m_boxBG;
    std::vector<base::Owned<core::iPuppet>> m_box_animations;
    base::Owned<core::iParticle> m_particleNode;
    std::vector<base::Owned<RewardIcon>> m_rewardIcons;
    std::vector<base::Owned<core::Label>> m_rewardLabels;
    std::vector<base::Owned<core::iSprite>> m_closeFlights;
    int m_rewardOffsetX = 0;
    int m_rewardOffsetY = 0;

private:
    void onLoaderDone();
    void onBoxPlaceClick(const core::MouseEvent& p_event);
    void shakeBox(int p_index);
    void burstParticles();
    void onOpenBox();
    void closeBoxArea();
    void flyBoxRewards(std::vector<RewardEntry> p_items);
    void onFlyResourceEnd(int p_id, int p_count, int p_boxId, int p_powerUpId);
    void startCloseFlight(int p_resourceId, core::iSprite* p_sprite, double p_x, double p_y);
    void pulseBack(core::iSprite* p_sprite);
    void onCloseFlightHome(core::iSprite* p_sprite);
    void onCloseTimer();
    void onMusicComplete(int p_channel);
    void startMenuMusic();

    std::optional<int> m_musicChannel;
    bool m_listening = false;
};

}  // namespace gui
