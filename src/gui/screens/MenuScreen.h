// The level map: one disease at a time as a room wider than the screen, with
// the level buttons along a trail, the patients and furniture, the doors to
// the neighbouring diseases, the player's avatar at the next level and the
// friends' at theirs, the menu bar towards the rest of the game, and the
// guidance and story that new players meet between levels.
//
// The class is cut by its jobs, each with its part in menu_screen/:
// MenuScreen.cpp loads the room and shows the map (`MapRoomBuilder` lays the
// room out), MenuScreenScroll.cpp moves along it and between diseases
// (`MapDrag` follows the finger), MenuScreenBar.cpp answers the menu bar
// (`MapMenuBar` shows and enables it), `MapGuide` decides on every show what
// guidance follows, `MapStory` cures the patients and shows the story cards,
// and `MapUnlock` lights the trail and opens the next level. The parts reach
// the map only through iMapHost.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/gui/components/Button.h"
#include "core/render/iPuppet.h"
#include "core/render/iSprite.h"
#include "core/tweens/Actuator.h"
#include "game/definitions/disease/DiseaseDefinition.h"
#include "gui/screens/iMenuScreen.h"
#include "gui/screens/menu_screen/MapDrag.h"
#include "gui/screens/menu_screen/MapGuide.h"
#include "gui/screens/menu_screen/MapMenuBar.h"
#include "gui/screens/menu_screen/MapStory.h"
#include "gui/screens/menu_screen/MapUnlock.h"
#include "gui/screens/menu_screen/iMapHost.h"

namespace game {
class DoctorDefinition;
}

namespace gui {

class EventPopup;
class InfoButton;
class LevelButton;
class NPC;
class NPCLoader;
class PlayerAvatar;
class TutorialText;
class WheelButton;

// The parts are handed this object through host() as an iMapHost. That base is private, so outside
// code holding a MenuScreen cannot convert it to the host interface and reach the lock and
// auto-play setters. The screen keeps the shared state and the display tree, and the parts read
// and change both through the accessors below. A new need of a part therefore becomes a method of
// iMapHost, not a friend or a public member.
class MenuScreen : public iMenuScreen, private iMapHost {
public:
    // Story texts and cards.
    static constexpr int TUTORIAL_TEXT_1 = 1, TUTORIAL_TEXT_2 = 2, TUTORIAL_TEXT_3 = 3, TUTORIAL_TEXT_4 = 4,
                         TUTORIAL_TEXT_5 = 5, TUTORIAL_TEXT_6 = 6, TUTORIAL_TEXT_7 = 7, TUTORIAL_TEXT_8 = 8,
                         TUTORIAL_TEXT_9 = 9, TUTORIAL_TEXT_10 = 10, TUTORIAL_TEXT_11 = 11, TUTORIAL_TEXT_12 = 12,
                         TUTORIAL_TEXT_13 = 13, TUTORIAL_TEXT_14 = 14, TUTORIAL_TEXT_15 = 15, TUTORIAL_TEXT_16 = 16,
                         TUTORIAL_TEXT_17 = 17, TUTORIAL_TEXT_18 = 18, TUTORIAL_TEXT_19 = 19, TUTORIAL_TEXT_20 = 20,
                         TUTORIAL_TEXT_21 = 21, TUTORIAL_TEXT_22 = 22, TUTORIAL_TEXT_23 = 23, TUTORIAL_TEXT_24 = 24,
                         TUTORIAL_TEXT_25 = 25, TUTORIAL_TEXT_26 = 26, TUTORIAL_TEXT_27 = 27, TUTORIAL_TEXT_28 = 28;

    // --- layout, in interface units unless said ---
    static constexpr int m_button_step = 60;
    static constexpr int m_leftOffset = 40;
    static constexpr int m_bottomOffset = 25;
    static constexpr double BUTTON_SCALE = 1.1;
    static constexpr const char* BAR_BACKGROUND = "Gr_Ui_Bar_Menu_Buttons.png";
    static constexpr double BAR_BACKGROUND_HEIGHT = 0.4;
    static constexpr int OFFER_RIGHT = 50;
    // Close under the resource bar: a lower badge, caption and all, reached
    // down over the heads of the patients who stand high in the room as it
    // scrolls under it.
    static constexpr int OFFER_TOP = 65;
    static constexpr int TOOL_RIGHT_OF_CENTRE = 45;
    static constexpr int TOOL_ABOVE_BOTTOM = 72;
    static constexpr double NOTIFICATION_SCALE = 1.2;
    static constexpr int NOTIFICATION_INSET_X = 7;
    static constexpr int NOTIFICATION_INSET_Y = 2;
    // The room, in room units.
    static constexpr const char* ROOM_ATLAS = "room.png";
    static constexpr const char* ROOM_BITMAP = "exports/ATLASES/room";
    static constexpr const char* ROOM_XML = "exports/ATLASES/room.xml";
    static constexpr double AVATAR_LIFT = 90;
    static constexpr const char* LOADING_CLIP = "An_Ui_Icon_Menu_Loader_loading";
    static constexpr const char* SHINE_CLIP = "An_Ui_Map_Level_Active_shine";
    static constexpr const char* TRANSFORM_CLIP = "An_Ui_Character_transform";
    // Timings, in seconds.
    static constexpr double SCROLL_SECONDS = 0.75;
    static constexpr double SHINE_SECONDS = 0.5;
    static constexpr double AVATAR_WALK_SECONDS = 0.5;
    static constexpr double AVATAR_WALK_DELAY = 0.75;
    static constexpr double AUTO_PLAY_DELAY = 1.25;
    static constexpr double LOADING_FADE_SECONDS = 0.3;
    // Default wait before a menu dialog opens on a show. initTutorial cuts it to 0 on the first
    // show of a player who has finished at least one level.
    static constexpr double SHOW_DELAY = 1.25;
    // Wait between the show after level 4 and the social login offer.
    static constexpr double SOCIAL_OFFER_DELAY = 1;
    // Time dialog 8 stays alone before the cards button reappears and gets its arrow.
    static constexpr double CARDS_INTRO_DELAY = 1.75;
    // Pause between the close of dialog 14 and the arrow at the doctors button.
    static constexpr double DOCTORS_INTRO_DELAY = 2;
    // Length of one sweep of the bar button's pulse. The tween reflects, so brightening and fading
    // back take 1 second together.
    static constexpr double BAR_PULSE_SECONDS = 0.5;
    // Value that red, green and blue of the button's face all climb to. They move together, so the
    // pulse changes the brightness and leaves the hue alone.
    static constexpr double BAR_PULSE_COLOUR = 2;
    static constexpr double CURE_PAUSE = 0.75;
    static constexpr double BANNER_DELAY = 1;
    static constexpr double SCROLL_BACK_DELAY = 3.5;
    static constexpr double FOLLOW_UP_DELAY = 4.75;
    static constexpr double CARD_FADE_SECONDS = 0.2;
    static constexpr double STORY_DIALOG_DELAY = 0.25;
    static constexpr int LAST_DISEASE = 4;
    // Exclusive limit on completed levels for the bar's statistics: with 19 levels done a click is
    // still reported, with 20 it is not.
    static constexpr int BAR_EVENTS_BELOW = 20;
    static constexpr int BOOST_CARD_FROM = 24;
    static constexpr int BOOST_CARD_BASE = 1000;

    MenuScreen(GuiRequirements* p_modules, core::iDisplayObject* p_loadingContainer);

    // --- the controller's calls ---
    void loadDisease(int p_disease, bool p_reload = false) override;
    void clearMap() override;
    void unloadRoomAtlas() override;
    void disposeBtnWheel() override { m_bar->disposeBtnWheel(); }
    void onUnlockLevel(int p_level) override { m_unlock->onUnlockLevel(p_level); }
    void onTrueUnlockLevel(int p_level) { m_unlock->onTrueUnlockLevel(p_level); }
    void onLoadProgress(bool p_reload = false) override;
    // The plain walk to the level: the long form with the last, first and unlock-on-finish options
    // all off.
    void scrollToLevel(bool p_withTween) override { scrollToLevel(p_withTween, false, false, false); }
    void scrollToLevel(bool p_withTween, bool p_last, bool p_first, bool p_unlockOnFinish) override;
    void showLoading(bool p_white = false) override;
    void hideLoading(bool p_withFade = true) override;
    int currentDisease() const override { return m_currentDisease; }
    // A plain setter: it stores the flag and starts or stops nothing by itself.
    void setIsMapActive(bool p_active) override { m_isMapActive = p_active; }
    void setShowState(const std::string& p_state) override { m_showState = p_state; }
    const std::string& showState() const override { return m_showState; }
    // Raised when the map is shown after a newly won level. The next initTutorial uses it to place
    // the avatar, arm auto-play and walk to the new level, and then clears it, so it has to be set
    // before that show.
    void setShow_tutorial(bool p_show) override { m_show_tutorial = p_show; }
    bool show_tutorial() const override { return m_show_tutorial; }
    bool playing_intro() const override { return m_playing_intro; }
    void onEndIntro() override { m_guide->onEndIntro(); }
    void initTutorial() override { m_guide->initTutorial(); }
    void showClickLevel12() override { m_guide->showClickLevel12(); }
    void showTutorialDoctors() override { m_guide->showTutorialDoctors(); }
    void refreshFBID() override { m_bar->refreshFBID(); }
    void refreshAvatars() override;
    void onUpgradeDoctor() override;
    void onPackageConsumed(int p_packageId) override;

    void show(core::iDisplayObject* p_parent) override;
    void hide(bool p_withFade = false) override;
    void onUpdate(int p_milliseconds) override;
    // The room moves sideways only, so the drag gets the x coordinate and the y is dropped.
    void onMouseDown(double p_x, double) override { m_drag.onMouseDown(p_x); }
    void onMouseMove(double p_x, double) override { m_drag.onMouseMove(p_x); }
    void onMouseUp(double p_x, double) override { m_drag.onMouseUp(p_x); }

    // The map ignores drags, taps and the doors while this holds.
    bool isLocked() const override;
    // One of several separate holds on the map. Ask isLocked() to know whether input is ignored.
    bool lockedByLoading() const { return m_lockedByLoading; }
    // Null until a disease is loaded, and callers check for that. The reference follows the
    // member, so copy the shared_ptr to keep a definition across a change of disease.
    const std::shared_ptr<game::DiseaseDefinition>& diseaseDefinition() const override { return m_diseaseDefinition; }

    // --- what tests and tutorials read ---
    core::iDisplayObject* mapContainer() const override { return m_mapContainer.get(); }
    double roomX() const override;
    int mapStartX() const { return m_map_startX; }
    int mapEndX() const override { return m_map_endX; }
    double objectsScale() const override { return m_map_objects_scale; }
    int mapWidth() const override { return m_map_width; }
    int mapHeight() const override { return m_map_height; }
    // Each button carries its level as an int in userData, which is how refreshAvatars matches
    // buttons to friends.
    const std::vector<base::Owned<LevelButton>>& levelButtons() const override { return m_lvlButtons; }
    // Callers must be ready for null, since a level can belong to another disease's room. The
    // guidance drops its hint in that case.
    LevelButton* levelButton(int p_level) const override;
    const std::vector<base::Owned<NPC>>& characters() const override { return m_mapNPCs; }
    const std::vector<base::Owned<InfoButton>>& infoButtons() const override { return m_infoButtons; }
    // The doors are plain pointers that setDoors fills in, null before that. Do not delete them or
    // keep them past the room they belong to.
    NPC* nextDoor() const override { return m_nextAnimation; }
    NPC* prevDoor() const override { return m_prevAnimation; }
    core::Button* nextDoorArea() const override { return m_btnNext.get(); }
    core::Button* prevDoorArea() const { return m_btnPrev.get(); }
    core::iPuppet* shine() const override { return m_active_shine.get(); }
    PlayerAvatar* avatar() const override { return m_avatar.get(); }
    TutorialText* banner() const override { return m_tutorialText; }
    // Dereferences the owner without a check, so the loader has to exist before this is called.
    NPCLoader& npcLoader() const override { return *m_npcLoader; }
    bool flinging() const { return m_drag.flinging(); }
    bool autoPlayArmed() const override { return m_auto_play_level; }
    bool roomBuilt() const { return m_room_initialized; }
    EventPopup* storyCard() const { return m_story->storyCard(); }
    // The button getters go through m_bar, which must exist, but the button they return can still
    // be null. initTutorial tests this one before it touches the rest of the bar.
    core::Button* btnDoctors() const { return m_bar->btnDoctors(); }
    core::Button* btnCards() const { return m_bar->btnCards(); }
    WheelButton* btnWheel() const { return m_bar->btnWheel(); }
    core::Button* btnGifts() const { return m_bar->btnGifts(); }
    core::Button* btnSettings() const { return m_bar->btnSettings(); }
    core::Button* btnOffer() const { return m_bar->btnOffer(); }
    core::Button* btnTool() const { return m_bar->btnTool(); }
    core::iSprite* doctorsMark() const { return m_bar->doctorsMark(); }
    core::iSprite* cardsMark() const { return m_bar->cardsMark(); }
    // The position table: level -> room units from the room's top-left corner.
    const std::map<int, std::pair<double, double>>& buttonPositions() const override { return m_btnPositions; }

protected:
    void _init() override;
    void _destroy() override;

private:
    // --- what the parts use (iMapHost) ---
    iMapHost& host() { return *this; }
    core::iGuiModules* engine() const override { return m_modules; }
    // Can be null. The guidance and the statistics test the result before they use a system from
    // it, and the systems inside can be null as well.
    GuiRequirements* services() const override { return modules(); }
    base::Object* receiver() override { return this; }
    // Counts instead of indexing, so asking about a level of another disease never adds an entry
    // to the table.
    bool hasLevelPoint(int p_level) const override { return m_btnPositions.count(p_level) > 0; }
    core::iDisplayObject* roomLayer() const override { return m_roomContainer.get(); }
    core::iDisplayObject* npcLayer() const override { return m_npcContainer.get(); }
    core::iDisplayObject* buttonLayer() const override { return m_btnContainer.get(); }
    // Takes the sprite over. It lives as long as the list does, so a builder that still needs it
    // afterwards should keep a plain pointer taken before the move.
    void keepRoomSprite(base::Owned<core::iSprite> p_sprite) override {
        m_mapObjectsSprites.push_back(std::move(p_sprite));
    }
    void keepCharacter(base::Owned<NPC> p_character) override;
    void keepLevelButton(base::Owned<LevelButton> p_button) override;
    void setDoors(NPC* p_prev, NPC* p_next) override;
    void keepDoorAreas(base::Owned<core::Button> p_prev, base::Owned<core::Button> p_next) override;
    bool shown() const override { return m_active; }
    // Asks the controller to open a level of the disease on show. The handler may take the map
    // down before dispatch returns, so code that goes on afterwards has to check destroyed()
    // first.
    void selectLevel(int p_level) override { signalOnSelectLevel.dispatch(m_currentDisease, p_level, true); }
    double screenWidth() const override { return m_width; }
    double screenHeight() const override { return m_height; }
    int screenOffsetX() const override { return m_offsetX; }
    int screenOffsetY() const override { return m_offsetY; }
    int screenCentreX() const override { return centerX(); }
    core::iDisplayObject* content() const override { return m_contentContainer.get(); }
    // Puts the button in the content container. dropBarButton hands a lifted button back to that
    // same container, so a bar button placed elsewhere would change its parent after a hint.
    core::Button* addBarButton(const std::string& p_name, const std::string& p_face) override {
        return addButton(p_name, p_face, m_contentContainer.get());
    }
    // Passes ownership on to addElement and returns a plain pointer for the bar to work with.
    WheelButton* adoptWheelButton(base::Owned<WheelButton> p_button) override;
    MapMenuBar& bar() override { return *m_bar; }
    MapGuide& guide() override { return *m_guide; }
    MapStory& story() override { return *m_story; }
    // Timers and signals can arrive after the screen is torn down. Delayed callbacks check this
    // first, and so does code that continues after a dispatch.
    bool destroyed() const override { return m_destroyed; }
    // Writes the general lock that dialogs, the intro and the cards atlas share. It is a flag and
    // not a counter: one release frees the map however many places have locked it.
    void setMapLocked(bool p_locked) override { m_locked = p_locked; }
    void setLockedByText(bool p_locked) override { m_lockedByText = p_locked; }
    void setNpcScrolling(bool p_scrolling) override { m_npc_scrolling = p_scrolling; }
    void setPlayingIntro(bool p_playing) override { m_playing_intro = p_playing; }
    // Arms or disarms the next level starting by itself. autoPlay does nothing while this is off,
    // so disarming also cancels a start that is already scheduled.
    void setAutoPlayArmed(bool p_armed) override { m_auto_play_level = p_armed; }
    double lastRoomX() const override { return m_last_positionX; }
    void askIntro() override { signalShowIntro.dispatch(); }
    void askInfo() override { signalShowInfo.dispatch(); }
    double backgroundScale() const override { return m_mapBGScale; }
    // Handed out by reference so that a part can replace or clear the tween. The screen and its
    // parts then share one handle to the running scroll.
    base::Ref<core::Actuator>& scrollTween() override { return m_scroll_tween; }
    core::Actuators& tweens() override { return actuators(); }
    int screenCentreY() const override { return centerY(); }

    // --- room (MenuScreen.cpp) ---
    void onNPCLoaded(int p_disease);
    void onRoomAtlasLoaded();
    void initDisease(int p_disease);
    // Turns a point of the room into a position for children of the room's layers. initInfoButtons
    // sets the result directly on buttons in the button container.
    std::pair<double, double> roomPoint(double p_x, double p_y) const override;
    // The same for a level's place on the trail. undoLevel12Highlight uses it to put a borrowed
    // button back where it stood.
    std::pair<double, double> levelPoint(int p_level) const override;
    void onBtnLevel(core::Button* p_button) override;
    void onDiseaseLoaded();
    void onMapSpriteClick(const core::MouseEvent& p_event) override;
    // The base of nearly every choice in the guidance. It is 0 for a new player, and the level to
    // play next is this value plus 1: with 4 completed, hints and scene statistics speak of level
    // 5.
    int completedLevel() const override;

    // --- scrolling (MenuScreenScroll.cpp) ---
    double restrictPosition(double p_x) const override;
    void setRoomX(double p_x) override;
    // Called by the bar's handlers before they open something, so that the room does not go on
    // coasting behind it.
    void stopFling() { m_drag.stopFling(); }
    void showShine(bool p_unlockOnFinish = false) override;
    bool needRefreshAvatar() const;
    void refreshAvatar(bool p_withTween);
    void createAvatarAt(int p_level) override;
    std::pair<double, double> avatarSpot(int p_level) const;
    void initNextButton() override;
    void onBtnNext() override;
    void onBtnPrev() override;
    void onNextDisease();
    void onPrevDisease();
    void onDoorUp(const core::MouseEvent& p_event) override;
    void onLoadingHidden();

    // --- menu bar (its MapMenuBar; what the bar asks for in MenuScreenBar.cpp) ---
    void initButtons() { m_bar->initButtons(); }
    void enableButtons() { m_bar->enableButtons(); }
    void disableButtons(bool p_all = false) { m_bar->disableButtons(p_all); }
    void disableButtonsExceptDoctors() { m_bar->disableButtonsExceptDoctors(); }
    void disableButtonsExceptCards() { m_bar->disableButtonsExceptCards(); }
    void initInfoButtons();
    void sendBarEvent(const std::string& p_type) const;
    void sendSceneEvent(const std::string& p_action, const std::string& p_key, const std::string& p_value,
                        int p_stageId) const override;
    // Takes its stage from completedLevel() plus 1, whereas sendSceneEvent lets the caller name
    // the stage.
    void sendSceneOrderEvent(const std::string& p_action, int p_order) const override;
    void onBtnDoctors() override;
    void onBtnCards() override;
    void onCardsAtlasLoaded();
    void onBtnWheel() override;
    void onBtnGifts() override;
    void onBtnSettings() override;
    void onBtnOffer() override;
    void onBtnGoogle() override;
    void onNpcInfoButtonClick(const game::DiseaseInfoButtonDefinition* p_definition);
    // These four give the spots where the guidance points its arrow at a bar button.
    int getBtnDoctorsX() const { return m_bar->getBtnDoctorsX(); }
    int getBtnDoctorsY() const { return m_bar->getBtnDoctorsY(); }
    int getBtnCardsX() const { return m_bar->getBtnCardsX(); }
    int getBtnCardsY() const { return m_bar->getBtnCardsY(); }

    // --- guidance (its MapGuide) ---
    void showClickLevel(int p_level) { m_guide->showClickLevel(p_level); }
    // Works once per arming: the first call that finds the flag set clears it and opens the level,
    // and later calls do nothing.
    void autoPlay(int p_level) { m_guide->autoPlay(p_level); }
    bool isNPCLevel(int p_level) const { return m_guide->isNPCLevel(p_level); }
    bool isBoostLevel(int p_level) const { return m_guide->isBoostLevel(p_level); }
    void onCloseMenuDialog(int p_dialog) { m_guide->onCloseMenuDialog(p_dialog); }
    void onCloseMenuDialogStart(int p_dialog) { m_guide->onCloseMenuDialogStart(p_dialog); }
    void onCloseMenuDialog8() { m_guide->onCloseMenuDialog8(); }

    // --- story (its MapStory) ---
    void initTutorialText() { m_story->initTutorialText(); }
    void showCuredPopup(int p_npc, bool p_withFollowUp) { m_story->showCuredPopup(p_npc, p_withFollowUp); }
    void scrollToNPC(NPC& p_npc) { m_story->scrollToNPC(p_npc); }
    void tutorialTextCompleted(int p_id) { m_story->tutorialTextCompleted(p_id); }
    void showDoctorText(int p_card, bool p_withFollowUp) { m_story->showDoctorText(p_card, p_withFollowUp); }
    void showDiseaseText(int p_card, bool p_withFollowUp) { m_story->showDiseaseText(p_card, p_withFollowUp); }
    void showBoostText(const game::DoctorDefinition& p_doctor, int p_boostId, int p_assetId) {
        m_story->showBoostText(p_doctor, p_boostId, p_assetId);
    }
    void showPopup(int p_card, const std::string& p_text, int p_assetId, double p_factor, bool p_withFollowUp,
                   const std::string& p_secondPicture = "") {
        m_story->showPopup(p_card, p_text, p_assetId, p_factor, p_withFollowUp, p_secondPicture);
    }

    // --- display tree ---
    core::iDisplayObject* m_loadingContainer;
    // The containers come before the sprites, buttons and patients placed in them. Members are
    // destroyed in reverse order, so unless _destroy releases them sooner the contents go first
    // and their parents last. Keep that order when adding a layer.
    base::Owned<core::iDisplayObject> m_mapContainer;
    base::Owned<core::iDisplayObject> m_roomContainer;
    base::Owned<core::iDisplayObject> m_npcContainer;
    base::Owned<core::iDisplayObject> m_btnContainer;
    base::Owned<core::iDisplayObject> m_avatarContainer;
    base::Owned<core::iSprite> m_bgIconsTop;
    base::Owned<core::iSprite> m_bgIconsBottom;
    base::Owned<core::iSprite> m_mapBG1Sprite;
    base::Owned<core::iSprite> m_mapBG2Sprite;
    base::Owned<core::iPuppet> m_loading;
    TutorialText* m_tutorialText = nullptr;
    base::Owned<core::iPuppet> m_active_shine;
    base::Owned<core::Button> m_btnPrev;
    base::Owned<core::Button> m_btnNext;
    base::Owned<PlayerAvatar> m_avatar;

    // --- room content ---
    int m_currentDisease = 1;
    // Null until the disease's data has arrived. initTutorial then falls back to 1 as the first
    // level and 0 as the last, and the 0 rules out auto-play.
    std::shared_ptr<game::DiseaseDefinition> m_diseaseDefinition;
    std::map<int, std::pair<double, double>> m_btnPositions;
    std::vector<base::Owned<LevelButton>> m_lvlButtons;
    std::vector<base::Owned<core::iSprite>> m_mapObjectsSprites;
    std::vector<base::Owned<NPC>> m_mapNPCs;
    // Plain pointers to the doors. They have to be reset whenever the characters they point to are
    // released.
    NPC* m_nextAnimation = nullptr;
    NPC* m_prevAnimation = nullptr;
    // Each button holds a pointer to an entry inside m_diseaseDefinition, so clear this list
    // before replacing the definition. Its place after the definition gives the right order on
    // destruction.
    std::vector<base::Owned<InfoButton>> m_infoButtons;
    int m_map_width = 0;
    int m_map_height = 0;
    // Scale for things placed in the room, such as the faces of the info buttons. It is kept apart
    // from m_mapBGScale, which showClickLevel applies to a button's height when it places the
    // arrow.
    double m_map_objects_scale = 1;
    double m_mapBGScale = 1;
    int m_map_endX = 0;
    int m_map_startX = 0;
    base::Owned<NPCLoader> m_npcLoader;
    bool m_room_loaded = false;
    bool m_room_initialized = false;
    bool m_initialized = false;

    // --- state ---
    bool m_lockedByText = false;
    // Text, loading and the general m_locked each have their own flag, so that one of them ending
    // does not lift another's hold.
    bool m_lockedByLoading = false;
    bool m_npc_scrolling = false;
    bool m_intro_scrolling = false;
    // Decided anew on each pass of initTutorial and cleared by autoPlay when it fires.
    bool m_auto_play_level = false;
    bool m_isMapActive = false;
    // While set, the gifts and settings buttons ignore clicks. onEndIntro clears it together with
    // the lock.
    bool m_playing_intro = false;
    // Starts as "initialize", which initTutorial takes as the first show: dialogs may then open,
    // and a player with no finished level gets no arrow.
    std::string m_showState = "initialize";
    bool m_show_tutorial = false;
    // Where the player left the room. 0 stands for nothing remembered, so initTutorial leaves the
    // position alone then. Any other value passes through restrictPosition before it is applied.
    double m_last_positionX = 0;
    // The parts are declared after the room's content, so by default they are destroyed before the
    // things they reach through the host.
    base::Owned<MapGuide> m_guide;
    base::Owned<MapStory> m_story;
    base::Owned<MapUnlock> m_unlock;

    // Built while the screen is still under construction. Its constructor may keep the host
    // reference, but must not call accessors such as scrollTween() or bar(), whose members are
    // declared below and do not exist yet.
    MapDrag m_drag{host()};
    base::Ref<core::Actuator> m_scroll_tween;

    // Declared last, so it is the first member to go on destruction, while the containers and the
    // other parts still stand.
    base::Owned<MapMenuBar> m_bar;
};

}  // namespace gui
