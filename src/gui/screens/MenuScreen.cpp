/*
 * Builds and runs the scrolling map of one disease's room. Loading is a chain: loadDisease waits
 * for the characters, onNPCLoaded for the room's bitmap, onRoomAtlasLoaded turns that into an
 * atlas, and initDisease measures the room and fills it through MapRoomBuilder before dispatching
 * signalOnDiseaseLoaded. onLoadProgress starts the chain for the player's current level and
 * finishes by unlocking the next level and scrolling. The guide, story, unlock and bar helpers
 * work on the same screen through host(). Since signals can arrive late, the steps of the chain
 * test m_destroyed first.
 */
#include "gui/screens/MenuScreen.h"

#include "EmbeddedFiles.h"
#include "base/Numbers.h"
#include "core/GfxLoader.h"
#include "core/Session.h"
#include "core/Switches.h"
#include "core/gui/GuiHelper.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/render/ostrel/TextureManager.h"
#include "core/tweens/QMActuator.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/Progress.h"
#include "gui/NPC.h"
#include "gui/NPCLoader.h"
#include "gui/components/InfoButton.h"
#include "gui/components/WheelButton.h"
#include "gui/screens/LevelButton.h"
#include "gui/screens/PlayerAvatar.h"
#include "gui/screens/menu_screen/MapRoomBuilder.h"
#include "gui/screens/menu_screen/TutorialText.h"
#include "gui/tutorial/TutorialSteps.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

namespace {

// Copies the embedded bytes into an owned string, and hands a file that is not compiled in on as
// nullopt.
std::optional<std::string> compiledIn(std::string_view p_path) {
    const auto bytes = embeddedFile(p_path);
    return bytes ? std::optional<std::string>(std::string(*bytes)) : std::nullopt;
}

constexpr const char* LOADING_JSON =
    "exports/ANIMATION/UI/An_Ui_Icon_Menu_Loader_loading/An_Ui_Icon_Menu_Loader_loading.json";
constexpr const char* LOADING_ATLAS =
    "exports/ANIMATION/UI/An_Ui_Icon_Menu_Loader_loading/An_Ui_Icon_Menu_Loader_loading.atlas";
constexpr const char* LOADING_PAGE =
    "exports/ANIMATION/UI/An_Ui_Icon_Menu_Loader_loading/An_Ui_Icon_Menu_Loader_loading.png";
constexpr const char* SHINE_JSON = "exports/ANIMATION/UI/An_Ui/An_Ui_Map_Level_Active_shine.json";
constexpr const char* UI_ATLAS = "exports/ANIMATION/UI/An_Ui/An_Ui.atlas";
// A key for GfxLoader::getAnimationGfx, not an embedded path: this page has to be loaded
// beforehand, while the loading clip above takes all its parts from embedded files.
constexpr const char* UI_PAGE = "UI/An_Ui/An_Ui";

}  // namespace

// The helpers are made here rather than in _init, so the other methods use them without a null
// test.
MenuScreen::MenuScreen(GuiRequirements* p_modules, core::iDisplayObject* p_loadingContainer)
    : iMenuScreen(p_modules, "menu_screen"), m_loadingContainer(p_loadingContainer) {
    m_npcLoader = base::makeOwned<NPCLoader>();
    m_guide = base::makeOwned<MapGuide>(host());
    m_story = base::makeOwned<MapStory>(host());
    m_unlock = base::makeOwned<MapUnlock>(host());
    m_bar = base::makeOwned<MapMenuBar>(host());
    if (p_modules != nullptr && p_modules->tutorial() != nullptr) {
        p_modules->tutorial()->signalOnShowClickLevel12.add(this, &MenuScreen::showClickLevel12);
    }
}

// Gives 0 when there is no progress, which makes level 1 the next one to unlock.
int MenuScreen::completedLevel() const {
    GuiRequirements* bag = modules();
    return bag != nullptr && bag->progress() != nullptr ? bag->progress()->completed_level() : 0;
}

void MenuScreen::_init() {
    m_showGems = true;
    m_initialized = true;
    m_isMapActive = true;
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render != nullptr) {
        // The new root container has to be in place before iMenuScreen::_init runs, as the base
        // class works with it from then on.
        replaceContainer(render->createContainer());
        m_mapContainer = render->createContainer();
        m_roomContainer = render->createContainer();
        m_npcContainer = render->createContainer();
        m_btnContainer = render->createContainer();
        m_avatarContainer = render->createContainer();
        // The order of adding is the drawing order: room, characters, buttons, and the avatar on
        // top.
        for (auto* layer : {&m_roomContainer, &m_npcContainer, &m_btnContainer, &m_avatarContainer}) {
            m_mapContainer->add(layer->get());
        }
        add(m_mapContainer.get());
        m_bgIconsTop = render->createSprite();
        m_bgIconsBottom = render->createSprite();
    }
    iMenuScreen::_init();
    const core::CoreScreen* screen = m_modules != nullptr ? m_modules->screen() : nullptr;
    const double guiScale = screen != nullptr ? screen->guiScale() : 1;
    // The flags and the base class are set up even without a render system, but everything below
    // needs one.
    if (render == nullptr) return;

    // The map lies under the resource bar and the menu bar.
    m_container->remove(m_mapContainer.get());
    m_container->add(m_mapContainer.get(), 0);

    // The loading clip goes into the container passed to the constructor, outside the map, and
    // waits there hidden and stopped.
    m_loading = render->createPuppet();
    const auto page = embeddedFile(LOADING_PAGE);
    m_loading->loadEmbedded(LOADING_CLIP, embeddedFile(LOADING_ATLAS), page, compiledIn(LOADING_JSON));
    m_loading->setState(LOADING_CLIP, true);
    m_loading->setPosition(screen != nullptr ? screen->appWidth() / 2.0 : 0,
                           screen != nullptr ? screen->appHeight() / 2.0 : 0);
    if (m_loadingContainer != nullptr) m_loadingContainer->add(m_loading.get());
    m_loading->setVisible(false);
    m_loading->stopAnimation();

    // Index 1 puts both strips directly above the map, which was just moved to index 0, and below
    // the rest of the screen.
    for (auto* bar : {&m_bgIconsTop, &m_bgIconsBottom}) {
        (*bar)->initialize(std::string(BAR_BACKGROUND));
        (*bar)->addToContainer(m_container.get(), 1);
    }
    const double textureWidth = m_bgIconsTop->width();
    // A screen 1000 wide and a texture 500 wide give 2 * BUTTON_SCALE; a texture with no width
    // leaves the scale at 1 instead of dividing by zero.
    const double barScale = textureWidth > 0 ? m_width / textureWidth * BUTTON_SCALE : 1;
    m_bgIconsTop->setScale(barScale, BAR_BACKGROUND_HEIGHT);
    // The negative height mirrors the strip, so the bottom one is the top one upside down.
    m_bgIconsBottom->setScale(barScale, -BAR_BACKGROUND_HEIGHT);
    m_bgIconsTop->setPosition(m_width / 2, m_bgIconsTop->height() / 2.0);
    m_bgIconsBottom->setPosition(m_width / 2, m_height - m_bgIconsBottom->height() / 2.0);

    // The interface scale sits on the container, so everything inside the map is laid out in
    // unscaled units; only the container's own position has to include guiScale.
    m_mapContainer->setScaleX(guiScale);
    m_mapContainer->setScaleY(guiScale);

    // addElement takes over the ownership; m_tutorialText is a plain pointer to the banner.
    auto* banner = addElement(base::makeOwned<TutorialText>(m_modules, m_width, m_height));
    banner->init();
    banner->addToContainer(m_contentContainer.get());
    m_tutorialText = banner;

    if (GuiRequirements* bag = modules(); bag != nullptr && bag->progress() != nullptr) {
        bag->progress()->signalOnUserUnlockLevel.add(this, &MenuScreen::onTrueUnlockLevel);
    }

    // Both backgrounds start without a picture, and the second one hidden.
    m_mapBG1Sprite = render->createSprite();
    m_mapBG1Sprite->initialize(std::nullopt);
    m_mapBG1Sprite->setMouseEnabled(true);
    m_mapBG1Sprite->addToContainer(m_roomContainer.get());
    m_mapBG2Sprite = render->createSprite();
    m_mapBG2Sprite->initialize(std::nullopt);
    m_mapBG2Sprite->setMouseEnabled(true);
    m_mapBG2Sprite->setVisible(false);
    m_mapBG2Sprite->addToContainer(m_roomContainer.get());

    m_bar->createMenuBar();

    if (GuiRequirements* bag = modules(); bag != nullptr && bag->tutorial() != nullptr) {
        bag->tutorial()->signalOnCloseMenuDialogFinished.add(this, &MenuScreen::onCloseMenuDialog);
        bag->tutorial()->signalOnCloseMenuDialogStart.add(this, &MenuScreen::onCloseMenuDialogStart);
    }
}

// --- loading a disease ---

void MenuScreen::loadDisease(int p_disease, bool p_reload) {
    if (m_destroyed) return;
    // In solver mode neither characters nor room graphics are loaded, so the whole chain runs
    // inside this call.
    if (core::Switches::isSOLVER) {
        onNPCLoaded(p_disease);
        return;
    }
    // The room's page is decoded beside the frames while the characters load.
    if (!m_room_loaded) core::GfxLoader::expect(ROOM_BITMAP);
    // Connected before the load starts, so that a report made during the call is not missed.
    m_npcLoader->signalOnAllLoaded.add(this, &MenuScreen::onNPCLoaded);
    m_npcLoader->loadDisease(p_disease, p_reload);
}

// Keeps the disease in m_currentDisease because onRoomAtlasLoaded takes no argument. Disconnecting
// here stops later loads from calling this twice.
void MenuScreen::onNPCLoaded(int p_disease) {
    if (m_destroyed) return;
    m_currentDisease = p_disease;
    m_npcLoader->signalOnAllLoaded.remove(this, &MenuScreen::onNPCLoaded);
    if (!m_room_loaded && !core::Switches::isSOLVER) {
        core::GfxLoader::signalOnAllLoaded().add(this, &MenuScreen::onRoomAtlasLoaded);
        core::GfxLoader::load(ROOM_BITMAP);
        core::GfxLoader::start();
        return;
    }
    onRoomAtlasLoaded();
}

void MenuScreen::onRoomAtlasLoaded() {
    // The signal is shared by all GfxLoader users, so the screen leaves it at once, even if it has
    // been destroyed meanwhile. Staying connected would rebuild the map after some unrelated load.
    core::GfxLoader::signalOnAllLoaded().remove(this, &MenuScreen::onRoomAtlasLoaded);
    if (m_destroyed) return;
    if (!m_room_loaded && !core::Switches::isSOLVER) {
        m_room_loaded = true;
        core::TextureManager::loadAtlas(ROOM_ATLAS, core::GfxLoader::getGfx(ROOM_BITMAP), embeddedFile(ROOM_XML));
        // The bitmap can go only after loadAtlas has taken it.
        core::GfxLoader::unloadGfx(ROOM_BITMAP);
    }
    // signalOnRoomLoaded follows even when initDisease returns early, whereas
    // signalOnDiseaseLoaded is dispatched only for a room that was built.
    initDisease(m_currentDisease);
    signalOnRoomLoaded.dispatch();
}

// Turns a point of the definition, measured from the room's top left corner, into map coordinates,
// whose origin is the room's centre. With scale 2 and a map of 1000 by 800, (100, 50) becomes
// (-300, -300).
std::pair<double, double> MenuScreen::roomPoint(double p_x, double p_y) const {
    return {p_x * m_map_objects_scale - m_map_width / 2.0, p_y * m_map_objects_scale - m_map_height / 2.0};
}

// The stored positions are already scaled, so only the origin moves. An unknown level yields (0,
// 0), the centre of the room.
std::pair<double, double> MenuScreen::levelPoint(int p_level) const {
    const auto found = m_btnPositions.find(p_level);
    if (found == m_btnPositions.end()) return {0, 0};
    return {found->second.first - m_map_width / 2.0, found->second.second - m_map_height / 2.0};
}

// The sizes and scales come first, because roomPoint and levelPoint depend on them. The old map is
// cleared before any check, so a missing definition leaves an empty map.
void MenuScreen::initDisease(int p_disease) {
    if (m_destroyed) return;
    hideLoading(true);
    clearMap();
    GuiRequirements* bag = modules();
    core::iRenderSystem* render = bag != nullptr ? bag->renderSystem() : nullptr;
    const core::CoreScreen* screen = bag != nullptr ? bag->screen() : nullptr;
    game::DefinitionsSystem* definitions = bag != nullptr ? bag->definitionsSystem() : nullptr;
    if (render == nullptr || screen == nullptr || definitions == nullptr ||
        definitions->diseaseDefinitions() == nullptr) {
        return;
    }
    m_diseaseDefinition = definitions->diseaseDefinitions()->get(p_disease);
    // The height is a divisor below, so zero or less ends here.
    if (!m_diseaseDefinition || m_diseaseDefinition->height <= 0) return;
    const game::DiseaseDefinition& disease = *m_diseaseDefinition;
    const double guiScale = screen->guiScale();
    const double fit = static_cast<double>(screen->appHeight()) / disease.height;
    // Multiplied before divided: through the rounded factor a room of the
    // screen's height can come out a hair below it, and be cut a unit short.
    m_map_width = base::truncate(static_cast<double>(disease.width) * screen->appHeight() / disease.height);
    m_map_height = screen->appHeight();
    // A scale of 0 in the definition counts as 1.
    m_map_objects_scale = (disease.scale != 0 ? disease.scale : 1) * fit;
    m_mapBGScale = fit * disease.asset_scale();
    m_mapBG1Sprite->setScale(m_mapBGScale, m_mapBGScale);
    // The two ends of the scroll, as positions of the room's centre. With a map 1000 wide,
    // guiScale 2 and appWidth 600, endX is 1000, where the room's left edge is at 0, and startX is
    // -1000 + 1200 = 200, where its right edge is at 1200. The room opens at its left end.
    m_map_endX = base::truncate(m_map_width / 2.0 * guiScale);
    m_map_startX = base::truncate(-m_map_endX + screen->appWidth() * guiScale);
    m_mapContainer->setPosition(m_map_endX, m_height / 2);

    for (const game::DiseaseButtonDefinition& button : disease.buttons()) {
        m_btnPositions[button.id] = {button.x * m_map_objects_scale, button.y * m_map_objects_scale};
    }
    MapRoomBuilder room(host());
    for (const game::DiseaseMapObjectDefinition& object : disease.mapObjects()) room.createMapObject(object);
    initNextButton();

    // The avatar of the previous room goes now; refreshAvatars runs once the new buttons exist.
    m_avatar = nullptr;

    m_active_shine = render->createPuppet();
    // Without graphics no clip page was fetched: the shine stays an empty clip.
    if (core::Switches::isGRAPHIC_ON) {
        m_active_shine->load(SHINE_CLIP, compiledIn(UI_ATLAS), core::GfxLoader::getAnimationGfx(UI_PAGE),
                             compiledIn(SHINE_JSON));
    }
    m_active_shine->setState(SHINE_CLIP, true);
    m_active_shine->playAnimation();
    m_active_shine->setScale(m_map_objects_scale, m_map_objects_scale);
    m_active_shine->setAlpha(0);
    m_btnContainer->add(m_active_shine.get());

    room.placeDoorAreas();
    m_active_shine->setVisible(false);
    room.createLevelButtons();

    // Both door areas are used without a test, so placeDoorAreas must have run before this.
    // Disease 1 has no earlier room to go back to.
    m_btnPrev->setVisible(disease.id_def() != 1);
    m_btnNext->setVisible(true);
    if (m_nextAnimation != nullptr) m_nextAnimation->setVisible(true);

    // The characters are kept when the loader's previous disease is the one on show, as on a
    // reload.
    if (m_npcLoader->prevDisease() != m_currentDisease) m_npcLoader->unloadNPCs();
    refreshAvatars();
    initInfoButtons();
    signalOnDiseaseLoaded.dispatch();
    // A listener may have destroyed the screen, and _destroy sets m_npcLoader to null.
    if (m_destroyed) return;
    m_npcLoader->unloadDisease(p_disease);
    m_room_initialized = true;
}

void MenuScreen::keepCharacter(base::Owned<NPC> p_character) { m_mapNPCs.push_back(std::move(p_character)); }

void MenuScreen::keepLevelButton(base::Owned<LevelButton> p_button) { m_lvlButtons.push_back(std::move(p_button)); }

// These pointers own nothing; clearMap resets them together with the characters.
void MenuScreen::setDoors(NPC* p_prev, NPC* p_next) {
    m_prevAnimation = p_prev;
    m_nextAnimation = p_next;
}

void MenuScreen::keepDoorAreas(base::Owned<core::Button> p_prev, base::Owned<core::Button> p_next) {
    m_btnPrev = std::move(p_prev);
    m_btnNext = std::move(p_next);
}

// A button's level is the int in its user data. The pointer form of any_cast gives null for any
// other type instead of throwing, so such buttons are passed over.
LevelButton* MenuScreen::levelButton(int p_level) const {
    for (const auto& button : m_lvlButtons) {
        const auto* level = std::any_cast<int>(&button->userData());
        if (level != nullptr && *level == p_level) return button.get();
    }
    return nullptr;
}

double MenuScreen::roomX() const { return m_mapContainer ? m_mapContainer->x() : 0; }

// Runs before each new room and on destruction. The door pointers are reset before the characters
// are freed.
void MenuScreen::clearMap() {
    m_lvlButtons.clear();
    m_infoButtons.clear();
    m_mapObjectsSprites.clear();
    m_nextAnimation = nullptr;
    m_prevAnimation = nullptr;
    m_mapNPCs.clear();
    // The layout aid may point at a sprite of this room.
    core::GuiHelper::element.reset();
}

void MenuScreen::unloadRoomAtlas() {
    core::TextureManager::unloadAtlas(ROOM_ATLAS);
    m_npcLoader->unloadNPCs(m_currentDisease);
    // Makes the next loadDisease fetch and build the atlas again.
    m_room_loaded = false;
}

void MenuScreen::onMapSpriteClick(const core::MouseEvent& p_event) {
    // The layout aid can outlive the clicked sprite, so the functions hold a Ref and ask for the
    // live object each time; once it is gone they read 0 and write nothing.
    const base::Ref<core::iDisplayObject> target(p_event.object);
    core::GuiHelper::element =
        core::GuiHelper::Element{[target] { return target.live() != nullptr ? target.live()->x() : 0.0; },
                                 [target](double p_x) {
                                     if (core::iDisplayObject* object = target.live()) object->setX(p_x);
                                 },
                                 [target] { return target.live() != nullptr ? target.live()->y() : 0.0; },
                                 [target](double p_y) {
                                     if (core::iDisplayObject* object = target.live()) object->setY(p_y);
                                 }};
}

// --- button states and the unlock ---

// --- taps, lock, progress ---

bool MenuScreen::isLocked() const {
    // One reason is enough to lock the map. Each has its own flag, so ending one leaves the others
    // in force.
    return m_lockedByText || m_locked || m_lockedByLoading || m_npc_scrolling || m_auto_play_level || !m_isMapActive;
}

void MenuScreen::onBtnLevel(core::Button* p_button) {
    // Comes before the lock test, so the highlight is undone even by a tap that is otherwise
    // ignored.
    m_guide->undoLevel12Highlight(p_button);
    if (isLocked() || p_button == nullptr) return;
    stopFling();
    const auto* level = std::any_cast<int>(&p_button->userData());
    // The fling is stopped before listeners hear of the choice; a button without an int in its
    // user data reports level 0.
    signalOnSelectLevel.dispatch(m_currentDisease, level != nullptr ? *level : 0, true);
}

void MenuScreen::onLoadProgress(bool p_reload) {
    if (!m_initialized || m_destroyed) return;
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->definitionsSystem() == nullptr || !bag->definitionsSystem()->diseaseDefinitions()) {
        return;
    }
    const auto disease = bag->definitionsSystem()->diseaseDefinitions()->getDiseaseByLevel(completedLevel(), true);
    if (!disease) return;
    // Connected before loading, because in solver mode the signal is dispatched before loadDisease
    // returns.
    signalOnDiseaseLoaded.addOnce(this, &MenuScreen::onDiseaseLoaded);
    loadDisease(disease->id_def(), p_reload);
}

void MenuScreen::onDiseaseLoaded() {
    signalOnDiseaseLoaded.remove(this, &MenuScreen::onDiseaseLoaded);
    initNextButton();
    // With 11 levels completed this unlocks level 12. It runs from the dispatch inside
    // initDisease, when the level buttons exist but m_room_initialized has not yet been set for
    // this room.
    onUnlockLevel(completedLevel() + 1);
    scrollToLevel(true);
}

// --- showing and hiding ---

void MenuScreen::show(core::iDisplayObject* p_parent) {
    if (WheelButton* wheel = m_bar->btnWheel()) wheel->createAnimation();
    iMenuScreen::show(p_parent);
    initTutorial();
    if (core::Button* offer = m_bar->btnOffer()) {
        // Decided afresh on each show: at completed level 8 with user_rate 0, an offer_times of 6
        // shows the button and 7 hides it.
        offer->setVisible(completedLevel() >= 8 && core::Session::user_rate() == 0 && core::Session::offer_times() < 7);
    }
}

void MenuScreen::hide(bool p_withFade) {
    iMenuScreen::hide(p_withFade);
    m_last_positionX = roomX();
    GuiRequirements* bag = modules();
    iTutorial* tutorial = bag != nullptr ? bag->tutorial() : nullptr;
    // The step is read before the tutorial is told of the hiding through onHideMenuScreen, whose
    // answer goes on to the guide.
    if (tutorial != nullptr &&
        (tutorial->step() == TutorialSteps::STEP_BTN_CARDS || tutorial->step() == TutorialSteps::STEP_BTN_DOCTORS) &&
        m_guide->pulsingButton() != nullptr) {
        m_guide->dropBarButton();
    }
    if (tutorial != nullptr) m_guide->onMapHidden(tutorial->onHideMenuScreen());
}

void MenuScreen::onUpdate(int p_milliseconds) {
    iMenuScreen::onUpdate(p_milliseconds);
    if (m_destroyed) return;
    m_drag.updateFling(p_milliseconds);
    if (m_tutorialText != nullptr) m_tutorialText->onUpdate(p_milliseconds);
    if (WheelButton* wheel = m_bar->btnWheel()) wheel->onTick(p_milliseconds);
    // Goes by index and reads the size on each pass, so the loop copes with a list that changes
    // length between updates.
    for (std::size_t i = 0; i < m_lvlButtons.size(); ++i) m_lvlButtons[i]->onUpdate(p_milliseconds);
    if (!core::Switches::isProduction()) core::GuiHelper::onUpdate(p_milliseconds);
}

void MenuScreen::_destroy() {
    // The scroll is stopped first, while the map it belongs to still exists.
    if (core::Actuator* scroll = m_scroll_tween.live()) scroll->stop();
    m_guide->destroy();
    // The guide, the story and the bar stay readable, emptied, until the screen is freed.
    m_story->destroy();
    m_unlock->destroy();
    clearMap();
    m_avatar = nullptr;
    m_active_shine = nullptr;
    m_btnPrev = nullptr;
    m_btnNext = nullptr;
    // The loader is shut down before it is freed; a second pass finds it null.
    if (m_npcLoader) m_npcLoader->destroy();
    m_npcLoader = nullptr;
    m_loading = nullptr;
    m_mapBG1Sprite = nullptr;
    m_mapBG2Sprite = nullptr;
    m_bgIconsTop = nullptr;
    m_bgIconsBottom = nullptr;
    m_bar->destroy();
    iMenuScreen::_destroy();
    // The layers go after their contents and after the base class has finished, with the map
    // container that holds them last.
    m_avatarContainer = nullptr;
    m_btnContainer = nullptr;
    m_npcContainer = nullptr;
    m_roomContainer = nullptr;
    m_mapContainer = nullptr;
    m_loadingContainer = nullptr;
}

}  // namespace gui
