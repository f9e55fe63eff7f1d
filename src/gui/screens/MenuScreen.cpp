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
#include "game/PrerequisitesSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/Progress.h"
#include "gui/NPC.h"
#include "gui/NPCLoader.h"
#include "gui/components/InfoButton.h"
#include "gui/components/LockLevelButtonPuppet.h"
#include "gui/components/WheelButton.h"
#include "gui/popups/EventPopup.h"
#include "gui/screens/LevelButton.h"
#include "gui/screens/LevelButtonFactory.h"
#include "gui/screens/PlayerAvatar.h"
#include "gui/screens/menu_screen/TutorialText.h"
#include "gui/tutorial/iTutorial.h"
#include "ostrel/Node.h"

namespace gui {

namespace {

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
constexpr const char* UI_PAGE = "UI/An_Ui/An_Ui";

}  // namespace

MenuScreen::MenuScreen(GuiRequirements* p_modules, core::iDisplayObject* p_loadingContainer)
    : iMenuScreen(p_modules, "menu_screen"), m_loadingContainer(p_loadingContainer) {
    m_npcLoader = base::makeOwned<NPCLoader>();
    if (p_modules != nullptr && p_modules->tutorial() != nullptr) {
        p_modules->tutorial()->signalOnShowClickLevel12.add(this, &MenuScreen::showClickLevel12);
    }
}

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
        replaceContainer(render->createContainer());
        m_mapContainer = render->createContainer();
        m_roomContainer = render->createContainer();
        m_npcContainer = render->createContainer();
        m_btnContainer = render->createContainer();
        m_avatarContainer = render->createContainer();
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
    if (render == nullptr) return;

    // The map lies under the resource bar and the menu bar.
    m_container->remove(m_mapContainer.get());
    m_container->add(m_mapContainer.get(), 0);

    m_loading = render->createPuppet();
    const auto page = embeddedFile(LOADING_PAGE);
    m_loading->loadEmbedded(LOADING_CLIP, embeddedFile(LOADING_ATLAS), page, compiledIn(LOADING_JSON));
    m_loading->setState(LOADING_CLIP, true);
    m_loading->setPosition(screen != nullptr ? screen->appWidth() / 2.0 : 0,
                           screen != nullptr ? screen->appHeight() / 2.0 : 0);
    if (m_loadingContainer != nullptr) m_loadingContainer->add(m_loading.get());
    m_loading->setVisible(false);
    m_loading->stopAnimation();

    for (auto* bar : {&m_bgIconsTop, &m_bgIconsBottom}) {
        (*bar)->initialize(std::string(BAR_BACKGROUND));
        (*bar)->addToContainer(m_container.get(), 1);
    }
    const double textureWidth = m_bgIconsTop->width();
    const double barScale = textureWidth > 0 ? m_width / textureWidth * BUTTON_SCALE : 1;
    m_bgIconsTop->setScale(barScale, BAR_BACKGROUND_HEIGHT);
    m_bgIconsBottom->setScale(barScale, -BAR_BACKGROUND_HEIGHT);
    m_bgIconsTop->setPosition(m_width / 2, m_bgIconsTop->height() / 2.0);
    m_bgIconsBottom->setPosition(m_width / 2, m_height - m_bgIconsBottom->height() / 2.0);

    m_mapContainer->setScaleX(guiScale);
    m_mapContainer->setScaleY(guiScale);

    auto* banner = addElement(base::makeOwned<TutorialText>(m_modules, m_width, m_height));
    banner->init();
    banner->addToContainer(m_contentContainer.get());
    m_tutorialText = banner;

    if (GuiRequirements* bag = modules(); bag != nullptr && bag->progress() != nullptr) {
        bag->progress()->signalOnUserUnlockLevel.add(this, &MenuScreen::onTrueUnlockLevel);
    }

    m_mapBG1Sprite = render->createSprite();
    m_mapBG1Sprite->initialize(std::nullopt);
    m_mapBG1Sprite->setMouseEnabled(true);
    m_mapBG1Sprite->addToContainer(m_roomContainer.get());
    m_mapBG2Sprite = render->createSprite();
    m_mapBG2Sprite->initialize(std::nullopt);
    m_mapBG2Sprite->setMouseEnabled(true);
    m_mapBG2Sprite->setVisible(false);
    m_mapBG2Sprite->addToContainer(m_roomContainer.get());

    createMenuBar();

    if (GuiRequirements* bag = modules(); bag != nullptr && bag->tutorial() != nullptr) {
        bag->tutorial()->signalOnCloseMenuDialogFinished.add(this, &MenuScreen::onCloseMenuDialog);
        bag->tutorial()->signalOnCloseMenuDialogStart.add(this, &MenuScreen::onCloseMenuDialogStart);
    }
}

// --- loading a disease ---

void MenuScreen::loadDisease(int p_disease, bool p_reload) {
    if (m_destroyed) return;
    if (core::Switches::isSOLVER) {
        onNPCLoaded(p_disease);
        return;
    }
    m_npcLoader->signalOnAllLoaded.add(this, &MenuScreen::onNPCLoaded);
    m_npcLoader->loadDisease(p_disease, p_reload);
}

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
    core::GfxLoader::signalOnAllLoaded().remove(this, &MenuScreen::onRoomAtlasLoaded);
    if (m_destroyed) return;
    if (!m_room_loaded && !core::Switches::isSOLVER) {
        m_room_loaded = true;
        core::TextureManager::loadAtlas(ROOM_ATLAS, core::GfxLoader::getGfx(ROOM_BITMAP), embeddedFile(ROOM_XML));
        core::GfxLoader::unloadGfx(ROOM_BITMAP);
    }
    initDisease(m_currentDisease);
    signalOnRoomLoaded.dispatch();
}

std::pair<double, double> MenuScreen::roomPoint(double p_x, double p_y) const {
    return {p_x * m_map_objects_scale - m_map_width / 2.0, p_y * m_map_objects_scale - m_map_height / 2.0};
}

std::pair<double, double> MenuScreen::levelPoint(int p_level) const {
    const auto found = m_btnPositions.find(p_level);
    if (found == m_btnPositions.end()) return {0, 0};
    return {found->second.first - m_map_width / 2.0, found->second.second - m_map_height / 2.0};
}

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
    if (!m_diseaseDefinition || m_diseaseDefinition->height <= 0) return;
    const game::DiseaseDefinition& disease = *m_diseaseDefinition;
    const double guiScale = screen->guiScale();
    const double fit = static_cast<double>(screen->appHeight()) / disease.height;
    m_map_width = base::truncate(disease.width * fit);
    m_map_height = base::truncate(disease.height * fit);
    m_map_objects_scale = (disease.scale != 0 ? disease.scale : 1) * fit;
    m_mapBGScale = fit * disease.asset_scale();
    m_mapBG1Sprite->setScale(m_mapBGScale, m_mapBGScale);
    m_map_endX = base::truncate(m_map_width / 2.0 * guiScale);
    m_map_startX = base::truncate(-m_map_endX + screen->appWidth() * guiScale);
    m_mapContainer->setPosition(m_map_endX, m_height / 2);

    for (const game::DiseaseButtonDefinition& button : disease.buttons()) {
        m_btnPositions[button.id] = {button.x * m_map_objects_scale, button.y * m_map_objects_scale};
    }
    for (const game::DiseaseMapObjectDefinition& object : disease.mapObjects()) createMapObject(object);
    initNextButton();

    m_avatar = nullptr;

    m_active_shine = render->createPuppet();
    m_active_shine->load(SHINE_CLIP, compiledIn(UI_ATLAS), core::GfxLoader::getAnimationGfx(UI_PAGE),
                         compiledIn(SHINE_JSON));
    m_active_shine->setState(SHINE_CLIP, true);
    m_active_shine->playAnimation();
    m_active_shine->setScale(m_map_objects_scale, m_map_objects_scale);
    m_active_shine->setAlpha(0);
    m_btnContainer->add(m_active_shine.get());

    placeDoorAreas();
    m_active_shine->setVisible(false);
    createLevelButtons();

    m_btnPrev->setVisible(disease.id_def() != 1);
    m_btnNext->setVisible(true);
    if (m_nextAnimation != nullptr) m_nextAnimation->setVisible(true);

    if (m_npcLoader->prevDisease() != m_currentDisease) m_npcLoader->unloadNPCs();
    refreshAvatars();
    initInfoButtons();
    signalOnDiseaseLoaded.dispatch();
    if (m_destroyed) return;
    m_npcLoader->unloadDisease(p_disease);
    m_room_initialized = true;
}

void MenuScreen::createMapObject(const game::DiseaseMapObjectDefinition& p_object) {
    GuiRequirements* bag = modules();
    const auto [x, y] = roomPoint(p_object.x, p_object.y);
    if (p_object.type == "sprite") {
        base::Owned<core::iSprite> sprite = bag->renderSystem()->createSprite();
        sprite->initialize(p_object.assetName);
        sprite->setScale(p_object.scaleX * m_map_objects_scale, p_object.scaleY * m_map_objects_scale);
        sprite->setPosition(x, y);
        sprite->addToContainer(m_roomContainer.get());
        if (!core::Switches::isProduction()) {
            sprite->setMouseEnabled(true);
            if (core::MouseSignal* click = sprite->signalOnMouseClick())
                click->add(this, &MenuScreen::onMapSpriteClick);
        }
        m_mapObjectsSprites.push_back(std::move(sprite));
        return;
    }
    if (p_object.type != "puppet" || !p_object.asset) return;
    const bool door = p_object.action == "next" || p_object.action == "prev";
    auto npc = base::makeOwned<NPC>(bag, p_object.id_npc);
    npc->load(p_object.asset->file, door ? 0 : m_currentDisease, *m_npcLoader);
    npc->setState(!p_object.animation1.empty() ? p_object.animation1 : p_object.asset->file, p_object.loop == 1);
    npc->play();
    double scaleX = p_object.asset->scaleX() * m_map_objects_scale;
    if (p_object.scaleX != 0) scaleX *= p_object.scaleX;
    npc->setScaleX(scaleX);
    npc->setScaleY(p_object.asset->scaleY() * m_map_objects_scale);
    npc->setPosition(x, y);
    if (npc->animation() != nullptr) m_npcContainer->add(npc->animation());
    if (p_object.action == "next") {
        npc->setMouseEnabled(true);
        npc->addOnMouseUp(this, &MenuScreen::onDoorUp);
        m_nextAnimation = npc.get();
        m_doorOffsetX = p_object.offsetX;
    } else if (p_object.action == "prev") {
        npc->setMouseEnabled(true);
        npc->addOnMouseUp(this, &MenuScreen::onDoorUp);
        m_prevAnimation = npc.get();
    }
    m_mapNPCs.push_back(std::move(npc));
}

void MenuScreen::placeDoorAreas() {
    GuiRequirements* bag = modules();
    for (auto* area : {&m_btnPrev, &m_btnNext}) {
        *area = base::makeOwned<core::Button>(bag);
        (*area)->initButton(m_btnContainer.get(), DOOR_HIT_FACE, bag->renderSystem(), bag->soundSystem());
        // Invisible, yet it takes the taps.
        if (core::iSprite* face = (*area)->face()) {
            face->setAlpha(0);
            if (ostrel::Node* node = face->content()) node->setHitWhenTransparent(true);
        }
        const double faceWidth = (*area)->faceWidth();
        const double faceHeight = (*area)->faceHeight();
        if (faceWidth > 0 && faceHeight > 0) {
            (*area)->setFaceScale(m_map_objects_scale * DOOR_HIT_WIDTH / faceWidth,
                                  m_map_objects_scale * DOOR_HIT_HEIGHT / faceHeight);
        }
    }
    const double shift = (DOOR_HIT_SHIFT + m_doorOffsetX) * m_map_objects_scale;
    const double drop = DOOR_HIT_DROP * m_map_objects_scale;
    if (m_prevAnimation != nullptr) {
        m_btnPrev->setPosition(m_prevAnimation->x() - shift, m_prevAnimation->y() + drop);
        m_btnPrev->signalOnMouseClick.add(this, [this](core::Button*) { onBtnPrev(); });
    }
    if (m_nextAnimation != nullptr) {
        m_btnNext->setPosition(m_nextAnimation->x() + shift, m_nextAnimation->y() + drop);
        m_btnNext->signalOnMouseClick.add(this, [this](core::Button*) { onBtnNext(); });
    }
}

void MenuScreen::createLevelButtons() {
    GuiRequirements* bag = modules();
    const game::DiseaseDefinition& disease = *m_diseaseDefinition;
    LevelButtonFactory factory(bag, m_btnContainer.get(), m_diseaseDefinition);
    const int completed = completedLevel();
    game::PrerequisitesSystem* prerequisites = bag->prerequisitesSystem();
    for (int level = disease.start_level; level <= disease.end_level; ++level) {
        const auto [x, y] = levelPoint(level);
        base::Owned<core::iSprite> dot = bag->renderSystem()->createSprite();
        dot->initialize(std::string(DOT));
        dot->setScale(BASE_DOT_SCALE * m_map_objects_scale, BASE_DOT_SCALE * m_map_objects_scale);
        dot->setPosition(x, y + BASE_DOT_DROP * m_map_objects_scale);
        dot->addToContainer(m_roomContainer.get());
        m_mapObjectsSprites.push_back(std::move(dot));

        base::Owned<LevelButton> button = factory.create(level);
        const bool locked = prerequisites != nullptr && prerequisites->isLocked(level);
        button->initButton(m_btnContainer.get(), locked ? LOCK_FACE : button->notDoneAsset(), bag->renderSystem(),
                           bag->soundSystem());
        if (!locked && disease.asset_done) button->showSelectedFace(button->doneAsset());
        button->setPosition(x, y);
        button->setFaceScale(m_map_objects_scale, m_map_objects_scale);
        button->setSize(BUTTON_WIDTH, BUTTON_HEIGHT);
        button->signalOnMouseClick.add(this, &MenuScreen::onBtnLevel);
        button->setUserData(level);
        button->setLabel("", core::Label::DEFAULT_FONT, CAPTION_SIZE);
        button->setLabelOffsetX(CAPTION_OFFSET_X);
        button->setLabelOffsetY(CAPTION_OFFSET_Y);
        button->setFontColor(0, 0, 0);
        button->setText(locked ? std::string() : std::to_string(level));
        button->setSoundEnabled(false);
        button->scale = m_map_objects_scale;
        button->setHitAreaScale(m_map_objects_scale);
        if (level == completed + 1) {
            if (!button->currentAsset().empty() && disease.asset_done) {
                button->showSelectedFace(button->currentAsset());
            }
            m_active_shine->setPosition(x + m_shineX, y + m_shineY);
            m_active_shine->setVisible(true);
        }
        button->setSelected(level <= completed + 1);
        if (level == completed + 1) button->shineSelected();
        if (level < disease.end_level && m_btnPositions.count(level + 1) > 0 && m_btnPositions.count(level) > 0) {
            const auto [nextX, nextY] = levelPoint(level + 1);
            base::Owned<core::iSprite> path = bag->renderSystem()->createSprite();
            path->initialize(std::string(DOT));
            path->setScale(PATH_DOT_SCALE * m_map_objects_scale, PATH_DOT_SCALE * m_map_objects_scale);
            path->setPosition((x + nextX) / 2, (y + nextY) / 2 + PATH_DOT_DROP * m_map_objects_scale);
            path->addToContainer(m_roomContainer.get());
            m_mapObjectsSprites.push_back(std::move(path));
        }
        m_lvlButtons.push_back(std::move(button));
    }
    // The path dots lie under the base dots' buttons, the buttons above both.
}

LevelButton* MenuScreen::levelButton(int p_level) const {
    for (const auto& button : m_lvlButtons) {
        const auto* level = std::any_cast<int>(&button->userData());
        if (level != nullptr && *level == p_level) return button.get();
    }
    return nullptr;
}

double MenuScreen::roomX() const { return m_mapContainer ? m_mapContainer->x() : 0; }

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
    m_room_loaded = false;
}

void MenuScreen::onMapSpriteClick(const core::MouseEvent& p_event) {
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

void MenuScreen::onUnlockLevel(int p_level) {
    const int level = std::max(1, p_level);
    for (const auto& button : m_lvlButtons) {
        const int own = std::any_cast<int>(button->userData());
        if (own <= level) {
            button->setSelected(true);
            if (own == level) {
                button->showSelectedFace(button->currentAsset());
                button->shineSelected();
                if (m_active_shine) {
                    m_active_shine->setPosition(button->x() + m_shineX, button->y() + m_shineY);
                }
            } else if (!button->doneAsset().empty()) {
                button->stopShineSelected();
                button->showSelectedFace(button->doneAsset());
            }
        } else {
            button->setSelected(false);
        }
    }
    const int completed = completedLevel();
    for (const auto& info : m_infoButtons) {
        const auto* definition = info->infoDefinition();
        info->setSelected(definition != nullptr && definition->npc && completed >= definition->npc->level);
    }
}

void MenuScreen::onTrueUnlockLevel(int p_level) {
    LevelButton* button = levelButton(p_level);
    if (button != nullptr) {
        button->setText(std::to_string(p_level));
        button->showSelectedFace(button->currentAsset());
        button->setFaceSelectedScale(button->scale, button->scale);
        button->setSelected(true);
        button->shineSelected();
        if (m_active_shine) {
            m_active_shine->setPosition(button->x() + m_shineX, button->y() + m_shineY);
            if (m_active_shine->visible()) showShine();
        }
        GuiRequirements* bag = modules();
        m_unlockClip = base::makeOwned<LockLevelButtonPuppet>(bag);
        m_unlockClip->setPosition(button->x(), button->y());
        m_unlockClip->addToContainer(m_btnContainer.get());
        m_unlockClip->onAnimationEndSignal.add(this, &MenuScreen::onUnlockClipEnd);
        m_unlockClip->play();
    }
    if (m_active_shine) m_active_shine->setVisible(true);
}

void MenuScreen::onUnlockClipEnd(LockLevelButtonPuppet* p_clip) {
    if (m_destroyed || p_clip != m_unlockClip.get()) return;
    m_unlockClip = nullptr;
    signalOnSelectLevel.dispatch(m_currentDisease, completedLevel() + 1, true);
}

// --- taps, lock, progress ---

bool MenuScreen::isLocked() const {
    return m_lockedByText || m_locked || m_lockedByLoading || m_npc_scrolling || m_auto_play_level || !m_isMapActive;
}

void MenuScreen::onBtnLevel(core::Button* p_button) {
    undoLevel12Highlight(p_button);
    if (isLocked() || p_button == nullptr) return;
    stopFling();
    const auto* level = std::any_cast<int>(&p_button->userData());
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
    signalOnDiseaseLoaded.addOnce(this, &MenuScreen::onDiseaseLoaded);
    loadDisease(disease->id_def(), p_reload);
}

void MenuScreen::onDiseaseLoaded() {
    if (m_destroyed) return;
    signalOnDiseaseLoaded.remove(this, &MenuScreen::onDiseaseLoaded);
    initNextButton();
    onUnlockLevel(completedLevel() + 1);
    scrollToLevel(true);
}

// --- showing and hiding ---

void MenuScreen::show(core::iDisplayObject* p_parent) {
    if (m_btnWheel != nullptr) m_btnWheel->createAnimation();
    iMenuScreen::show(p_parent);
    initTutorial();
    if (m_btnOffer != nullptr) {
        m_btnOffer->setVisible(completedLevel() >= 8 && core::Session::user_rate() == 0 &&
                               core::Session::offer_times() < 7);
    }
}

void MenuScreen::hide(bool p_withFade) {
    iMenuScreen::hide(p_withFade);
    m_last_positionX = roomX();
    GuiRequirements* bag = modules();
    iTutorial* tutorial = bag != nullptr ? bag->tutorial() : nullptr;
    if (tutorial != nullptr && (tutorial->step() == 4 || tutorial->step() == 11) && m_pulsingButton != nullptr) {
        dropBarButton();
    }
    if (tutorial != nullptr) tutorial->onHideMenuScreen();
}

void MenuScreen::onUpdate(int p_milliseconds) {
    iMenuScreen::onUpdate(p_milliseconds);
    if (m_destroyed) return;
    updateFling(p_milliseconds);
    if (m_tutorialText != nullptr) m_tutorialText->onUpdate(p_milliseconds);
    if (m_btnWheel != nullptr) m_btnWheel->onTick(p_milliseconds);
    for (std::size_t i = 0; i < m_lvlButtons.size(); ++i) m_lvlButtons[i]->onUpdate(p_milliseconds);
    if (!core::Switches::isProduction()) core::GuiHelper::onUpdate(p_milliseconds);
}

void MenuScreen::_destroy() {
    GuiRequirements* bag = modules();
    if (bag != nullptr && bag->tutorial() != nullptr) {
        bag->tutorial()->signalOnShowClickLevel12.remove(this, &MenuScreen::showClickLevel12);
        bag->tutorial()->signalOnCloseMenuDialogFinished.remove(this, &MenuScreen::onCloseMenuDialog);
        bag->tutorial()->signalOnCloseMenuDialogStart.remove(this, &MenuScreen::onCloseMenuDialogStart);
    }
    if (bag != nullptr && bag->progress() != nullptr && !bag->progress()->isDestroyed()) {
        bag->progress()->signalOnUserUnlockLevel.remove(this, &MenuScreen::onTrueUnlockLevel);
    }
    core::GfxLoader::signalOnAllLoaded().remove(this, &MenuScreen::onRoomAtlasLoaded);
    core::GfxLoader::signalOnAllLoaded().remove(this, &MenuScreen::onCardsAtlasLoaded);
    if (core::Actuator* scroll = m_scroll_tween.live()) scroll->stop();
    dropBarButton();
    m_storyCard = nullptr;
    m_callback = nullptr;
    m_unlockClip = nullptr;
    m_transformClip = nullptr;
    clearMap();
    m_avatar = nullptr;
    m_active_shine = nullptr;
    m_btnPrev = nullptr;
    m_btnNext = nullptr;
    if (m_npcLoader) m_npcLoader->destroy();
    m_npcLoader = nullptr;
    m_loading = nullptr;
    m_iconNotificationDoctor = nullptr;
    m_iconNotificationCard = nullptr;
    m_mapBG1Sprite = nullptr;
    m_mapBG2Sprite = nullptr;
    m_bgIconsTop = nullptr;
    m_bgIconsBottom = nullptr;
    m_tutorialText = nullptr;
    m_btnDoctors = m_btnCards = m_btnGifts = m_btnSettings = m_btnGoogleLogin = m_btnOffer = m_btnTool = nullptr;
    m_btnWheel = nullptr;
    for (auto* signal :
         {&signalOnFacebook, &signalOnGiftBox, &signalOnGoogle, &signalOnDoctors, &signalOnReset, &signalOnWheel,
          &signalOnBoxes, &signalOnSettings, &signalOnOffer, &signalOnCards, &signalShowRatePopup, &signalShowIntro,
          &signalShowInfo, &signalOnDiseaseLoaded, &signalOnRoomLoaded}) {
        signal->removeAll();
    }
    signalShowNpcPopup.removeAll();
    signalOnSelectLevel.removeAll();
    m_diseaseDefinition.reset();
    iMenuScreen::_destroy();
    m_avatarContainer = nullptr;
    m_btnContainer = nullptr;
    m_npcContainer = nullptr;
    m_roomContainer = nullptr;
    m_mapContainer = nullptr;
    m_loadingContainer = nullptr;
}

}  // namespace gui
