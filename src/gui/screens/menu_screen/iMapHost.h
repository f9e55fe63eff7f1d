// What the parts of the level map use of the map itself: the service bags,
// the room with its layers, level buttons and shine, the scroll along it, the
// doors, and the few things a part asks the map to do. The map is the one
// implementation; a part sees nothing else of it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Object.h"

namespace core {
class Actuator;
class Actuators;
class Button;
struct MouseEvent;
class iDisplayObject;
class iGuiModules;
class iPuppet;
class iSprite;
}  // namespace core

namespace game {
class DiseaseDefinition;
}

namespace gui {

class GuiRequirements;
class InfoButton;
class LevelButton;
class NPC;
class NPCLoader;
class MapGuide;
class MapMenuBar;
class MapStory;
class PlayerAvatar;
class TutorialText;
class WheelButton;

class iMapHost {
public:
    virtual ~iMapHost() = default;

    // --- services ---
    // The engine's bag the map was made with, and the game's bag over it.
    virtual core::iGuiModules* engine() const = 0;
    virtual GuiRequirements* services() const = 0;
    // The map itself, as the receiver of the handlers a part connects for it.
    virtual base::Object* receiver() = 0;
    virtual int completedLevel() const = 0;

    // --- the room ---
    virtual int currentDisease() const = 0;
    virtual const std::shared_ptr<game::DiseaseDefinition>& diseaseDefinition() const = 0;
    // The factor from room art to room units.
    virtual double objectsScale() const = 0;
    // Room units from the room's top-left corner to a point of the art, and to a level's button.
    virtual std::pair<double, double> roomPoint(double p_x, double p_y) const = 0;
    virtual std::pair<double, double> levelPoint(int p_level) const = 0;
    // Whether the disease places a button for the level.
    virtual bool hasLevelPoint(int p_level) const = 0;
    virtual NPCLoader& npcLoader() const = 0;
    // The layers of the room, bottom to top: furniture and dots, characters, buttons.
    virtual core::iDisplayObject* roomLayer() const = 0;
    virtual core::iDisplayObject* npcLayer() const = 0;
    virtual core::iDisplayObject* buttonLayer() const = 0;
    virtual const std::vector<base::Owned<LevelButton>>& levelButtons() const = 0;
    virtual LevelButton* levelButton(int p_level) const = 0;
    virtual const std::vector<base::Owned<InfoButton>>& infoButtons() const = 0;
    // The shine over the next level's button.
    virtual core::iPuppet* shine() const = 0;
    // Fades the shine in; with p_unlockOnFinish the map takes taps again.
    virtual void showShine(bool p_unlockOnFinish = false) = 0;

    // What the room's builder made, for the map to keep until the room goes.
    virtual void keepRoomSprite(base::Owned<core::iSprite> p_sprite) = 0;
    virtual void keepCharacter(base::Owned<NPC> p_character) = 0;
    virtual void keepLevelButton(base::Owned<LevelButton> p_button) = 0;
    // The door clips among the characters (each may be none) and their hit areas.
    virtual void setDoors(NPC* p_prev, NPC* p_next) = 0;
    virtual NPC* prevDoor() const = 0;
    virtual NPC* nextDoor() const = 0;
    virtual void keepDoorAreas(base::Owned<core::Button> p_prev, base::Owned<core::Button> p_next) = 0;
    // The map's answers to a tap on a room sprite (outside production), a door and a level.
    virtual void onMapSpriteClick(const core::MouseEvent& p_event) = 0;
    virtual void onDoorUp(const core::MouseEvent& p_event) = 0;
    virtual void onBtnLevel(core::Button* p_button) = 0;

    // --- scrolling ---
    // Whether the map is up and takes the player's drags and taps.
    virtual bool shown() const = 0;
    virtual bool isLocked() const = 0;
    virtual double roomX() const = 0;
    virtual void setRoomX(double p_x) = 0;
    // The room's x held within its ends.
    virtual double restrictPosition(double p_x) const = 0;
    // Pages to the previous or the next disease.
    virtual void onBtnPrev() = 0;
    virtual void onBtnNext() = 0;
    // The player reached the level: the map asks for it.
    virtual void selectLevel(int p_level) = 0;

    // --- the screen and its menu bar ---
    // The map's area in interface units, its shift on a screen of other
    // proportions, and its middle.
    virtual double screenWidth() const = 0;
    virtual double screenHeight() const = 0;
    virtual int screenOffsetX() const = 0;
    virtual int screenOffsetY() const = 0;
    virtual int screenCentreX() const = 0;
    // The layer over the room, where the bar and the banners are.
    virtual core::iDisplayObject* content() const = 0;
    // A button of the bar in the content layer, and the wheel's, owned by the map.
    virtual core::Button* addBarButton(const std::string& p_name, const std::string& p_face) = 0;
    virtual WheelButton* adoptWheelButton(base::Owned<WheelButton> p_button) = 0;
    // The map's answers to the bar's buttons.
    virtual void onBtnDoctors() = 0;
    virtual void onBtnCards() = 0;
    virtual void onBtnWheel() = 0;
    virtual void onBtnGifts() = 0;
    virtual void onBtnSettings() = 0;
    virtual void onBtnOffer() = 0;
    virtual void onBtnGoogle() = 0;

    // --- the map's other parts ---
    virtual MapMenuBar& bar() = 0;
    virtual MapGuide& guide() = 0;
    virtual MapStory& story() = 0;

    // --- guidance and story ---
    // The map is being taken down: what waited on it does nothing.
    virtual bool destroyed() const = 0;
    // The map ignores drags, taps and the doors while it is locked, while a
    // story card is up, and while it scrolls to a patient.
    virtual void setMapLocked(bool p_locked) = 0;
    virtual void setLockedByText(bool p_locked) = 0;
    virtual void setNpcScrolling(bool p_scrolling) = 0;
    virtual void setPlayingIntro(bool p_playing) = 0;
    // A level was won since the last show: the map walks on to the next.
    virtual bool show_tutorial() const = 0;
    virtual void setShow_tutorial(bool p_show) = 0;
    // The next level starts by itself once the walk has reached it.
    virtual bool autoPlayArmed() const = 0;
    virtual void setAutoPlayArmed(bool p_armed) = 0;
    virtual const std::string& showState() const = 0;
    // Where the player left the room; 0 before the first leave.
    virtual double lastRoomX() const = 0;
    // The first run's intro, or its information where the game is off.
    virtual void askIntro() = 0;
    virtual void askInfo() = 0;
    virtual void sendSceneEvent(const std::string& p_action, const std::string& p_key, const std::string& p_value,
                                int p_stageId) const = 0;
    virtual void sendSceneOrderEvent(const std::string& p_action, int p_order) const = 0;

    // The room's whole size in room units, its right end in interface units,
    // and the scale of its background art.
    virtual int mapWidth() const = 0;
    virtual int mapHeight() const = 0;
    virtual int mapEndX() const = 0;
    virtual double backgroundScale() const = 0;
    // The layer the room scrolls in, and the scroll running in it, shared
    // with the map's own scrolls.
    virtual core::iDisplayObject* mapContainer() const = 0;
    virtual base::Ref<core::Actuator>& scrollTween() = 0;
    virtual void scrollToLevel(bool p_withTween, bool p_last, bool p_first, bool p_unlockOnFinish) = 0;
    // The map's tick tweens: they stop when the map is no longer updated.
    virtual core::Actuators& tweens() = 0;
    virtual int screenCentreY() const = 0;
    virtual const std::map<int, std::pair<double, double>>& buttonPositions() const = 0;
    virtual const std::vector<base::Owned<NPC>>& characters() const = 0;
    virtual core::Button* nextDoorArea() const = 0;
    virtual PlayerAvatar* avatar() const = 0;
    virtual void createAvatarAt(int p_level) = 0;
    // The next door shines once the room's last level is won.
    virtual void initNextButton() = 0;
    virtual TutorialText* banner() const = 0;
};

}  // namespace gui
