#include "gui/screens/menu_screen/MapRoomBuilder.h"

#include <string>

#include "core/Switches.h"
#include "core/gui/components/Button.h"
#include "core/render/HitArea.h"
#include "core/render/iRenderSystem.h"
#include "game/PrerequisitesSystem.h"
#include "game/definitions/disease/DiseaseDefinition.h"
#include "gui/NPC.h"
#include "gui/NPCLoader.h"
#include "gui/screens/LevelButton.h"
#include "gui/screens/LevelButtonFactory.h"
#include "gui/screens/MenuScreen.h"

namespace gui {

void MapRoomBuilder::createMapObject(const game::DiseaseMapObjectDefinition& p_object) {
    MenuScreen& screen = *m_screen;
    GuiRequirements* bag = screen.modules();
    const auto [x, y] = screen.roomPoint(p_object.x, p_object.y);
    if (p_object.type == "sprite") {
        base::Owned<core::iSprite> sprite = bag->renderSystem()->createSprite();
        sprite->initialize(p_object.assetName);
        sprite->setScale(p_object.scaleX * screen.m_map_objects_scale, p_object.scaleY * screen.m_map_objects_scale);
        sprite->setPosition(x, y);
        sprite->addToContainer(screen.m_roomContainer.get());
        if (!core::Switches::isProduction()) {
            sprite->setMouseEnabled(true);
            if (core::MouseSignal* click = sprite->signalOnMouseClick())
                click->add(&screen, &MenuScreen::onMapSpriteClick);
        }
        screen.m_mapObjectsSprites.push_back(std::move(sprite));
        return;
    }
    // Without graphics no clip page was fetched: the map builds no clips.
    if (p_object.type != "puppet" || !p_object.asset || !core::Switches::isGRAPHIC_ON) return;
    const bool door = p_object.action == "next" || p_object.action == "prev";
    auto npc = base::makeOwned<NPC>(bag, p_object.id_npc);
    npc->load(p_object.asset->file, door ? 0 : screen.m_currentDisease, *screen.m_npcLoader);
    npc->setState(!p_object.animation1.empty() ? p_object.animation1 : p_object.asset->file, p_object.loop == 1);
    npc->play();
    double scaleX = p_object.asset->scaleX() * screen.m_map_objects_scale;
    if (p_object.scaleX != 0) scaleX *= p_object.scaleX;
    npc->setScaleX(scaleX);
    npc->setScaleY(p_object.asset->scaleY() * screen.m_map_objects_scale);
    npc->setPosition(x, y);
    if (npc->animation() != nullptr) screen.m_npcContainer->add(npc->animation());
    if (p_object.action == "next") {
        npc->setMouseEnabled(true);
        npc->addOnMouseUp(&screen, &MenuScreen::onDoorUp);
        screen.m_nextAnimation = npc.get();
        screen.m_doorOffsetX = p_object.offsetX;
    } else if (p_object.action == "prev") {
        npc->setMouseEnabled(true);
        npc->addOnMouseUp(&screen, &MenuScreen::onDoorUp);
        screen.m_prevAnimation = npc.get();
    }
    screen.m_mapNPCs.push_back(std::move(npc));
}

void MapRoomBuilder::placeDoorAreas() {
    MenuScreen& screen = *m_screen;
    GuiRequirements* bag = screen.modules();
    for (auto* area : {&screen.m_btnPrev, &screen.m_btnNext}) {
        *area = base::makeOwned<core::Button>(bag);
        (*area)->initButton(screen.m_btnContainer.get(), DOOR_HIT_FACE, bag->renderSystem(), bag->soundSystem());
        // Invisible, yet it takes the taps.
        if (core::iSprite* face = (*area)->face()) {
            face->setAlpha(0);
            core::setHitWhenTransparent(*face, true);
        }
        const double faceWidth = (*area)->faceWidth();
        const double faceHeight = (*area)->faceHeight();
        if (faceWidth > 0 && faceHeight > 0) {
            (*area)->setFaceScale(screen.m_map_objects_scale * DOOR_HIT_WIDTH / faceWidth,
                                  screen.m_map_objects_scale * DOOR_HIT_HEIGHT / faceHeight);
        }
    }
    const double shift = (DOOR_HIT_SHIFT + screen.m_doorOffsetX) * screen.m_map_objects_scale;
    const double drop = DOOR_HIT_DROP * screen.m_map_objects_scale;
    if (screen.m_prevAnimation != nullptr) {
        screen.m_btnPrev->setPosition(screen.m_prevAnimation->x() - shift, screen.m_prevAnimation->y() + drop);
        screen.m_btnPrev->signalOnMouseClick.add(&screen, [&screen](core::Button*) { screen.onBtnPrev(); });
    }
    if (screen.m_nextAnimation != nullptr) {
        screen.m_btnNext->setPosition(screen.m_nextAnimation->x() + shift, screen.m_nextAnimation->y() + drop);
        screen.m_btnNext->signalOnMouseClick.add(&screen, [&screen](core::Button*) { screen.onBtnNext(); });
    }
}

void MapRoomBuilder::createLevelButtons() {
    MenuScreen& screen = *m_screen;
    GuiRequirements* bag = screen.modules();
    const game::DiseaseDefinition& disease = *screen.m_diseaseDefinition;
    LevelButtonFactory factory(bag, screen.m_diseaseDefinition);
    const int completed = screen.completedLevel();
    game::PrerequisitesSystem* prerequisites = bag->prerequisitesSystem();
    for (int level = disease.start_level; level <= disease.end_level; ++level) {
        const auto [x, y] = screen.levelPoint(level);
        base::Owned<core::iSprite> dot = bag->renderSystem()->createSprite();
        dot->initialize(std::string(DOT));
        dot->setScale(BASE_DOT_SCALE * screen.m_map_objects_scale, BASE_DOT_SCALE * screen.m_map_objects_scale);
        dot->setPosition(x, y + BASE_DOT_DROP * screen.m_map_objects_scale);
        dot->addToContainer(screen.m_roomContainer.get());
        screen.m_mapObjectsSprites.push_back(std::move(dot));

        base::Owned<LevelButton> button = factory.create(level);
        const bool locked = prerequisites != nullptr && prerequisites->isLocked(level);
        button->initButton(screen.m_btnContainer.get(), locked ? LOCK_FACE : button->notDoneAsset(),
                           bag->renderSystem(), bag->soundSystem());
        if (!locked && disease.asset_done) button->showSelectedFace(button->doneAsset());
        button->setPosition(x, y);
        button->setFaceScale(screen.m_map_objects_scale, screen.m_map_objects_scale);
        button->setSize(BUTTON_WIDTH, BUTTON_HEIGHT);
        button->signalOnMouseClick.add(&screen, &MenuScreen::onBtnLevel);
        button->setUserData(level);
        button->setLabel("", core::Label::DEFAULT_FONT, CAPTION_SIZE);
        button->setLabelOffsetX(CAPTION_OFFSET_X);
        button->setLabelOffsetY(CAPTION_OFFSET_Y);
        button->setFontColor(0, 0, 0);
        button->setText(locked ? std::string() : std::to_string(level));
        button->setSoundEnabled(false);
        button->scale = screen.m_map_objects_scale;
        button->setHitAreaScale(screen.m_map_objects_scale);
        if (level == completed + 1) {
            if (!button->currentAsset().empty() && disease.asset_done) {
                button->showSelectedFace(button->currentAsset());
            }
            screen.m_active_shine->setPosition(x + screen.m_shineX, y + screen.m_shineY);
            screen.m_active_shine->setVisible(true);
        }
        button->setSelected(level <= completed + 1);
        if (level == completed + 1) button->shineSelected();
        if (level < disease.end_level && screen.m_btnPositions.count(level + 1) > 0 &&
            screen.m_btnPositions.count(level) > 0) {
            const auto [nextX, nextY] = screen.levelPoint(level + 1);
            base::Owned<core::iSprite> path = bag->renderSystem()->createSprite();
            path->initialize(std::string(DOT));
            path->setScale(PATH_DOT_SCALE * screen.m_map_objects_scale, PATH_DOT_SCALE * screen.m_map_objects_scale);
            path->setPosition((x + nextX) / 2, (y + nextY) / 2 + PATH_DOT_DROP * screen.m_map_objects_scale);
            path->addToContainer(screen.m_roomContainer.get());
            screen.m_mapObjectsSprites.push_back(std::move(path));
        }
        screen.m_lvlButtons.push_back(std::move(button));
    }
    // The path dots lie under the base dots' buttons, the buttons above both.
}

}  // namespace gui
