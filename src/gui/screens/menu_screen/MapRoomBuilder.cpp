#include "gui/screens/menu_screen/MapRoomBuilder.h"

#include <string>

#include "core/Switches.h"
#include "core/gui/components/Button.h"
#include "core/render/HitArea.h"
#include "core/render/iRenderSystem.h"
#include "game/PrerequisitesSystem.h"
#include "game/definitions/disease/DiseaseDefinition.h"
#include "gui/GuiRequirements.h"
#include "gui/NPC.h"
#include "gui/NPCLoader.h"
#include "gui/screens/LevelButton.h"
#include "gui/screens/LevelButtonFactory.h"
#include "gui/screens/menu_screen/iMapHost.h"

namespace gui {

void MapRoomBuilder::createMapObject(const game::DiseaseMapObjectDefinition& p_object) {
    GuiRequirements* bag = m_host.services();
    const double scale = m_host.objectsScale();
    iMapHost& host = m_host;
    const auto [x, y] = m_host.roomPoint(p_object.x, p_object.y);
    if (p_object.type == "sprite") {
        base::Owned<core::iSprite> sprite = bag->renderSystem()->createSprite();
        sprite->initialize(p_object.assetName);
        sprite->setScale(p_object.scaleX * scale, p_object.scaleY * scale);
        sprite->setPosition(x, y);
        sprite->addToContainer(m_host.roomLayer());
        if (!core::Switches::isProduction()) {
            sprite->setMouseEnabled(true);
            if (core::MouseSignal* click = sprite->signalOnMouseClick()) {
                click->add(m_host.receiver(),
                           [&host](const core::MouseEvent& p_event) { host.onMapSpriteClick(p_event); });
            }
        }
        m_host.keepRoomSprite(std::move(sprite));
        return;
    }
    // Without graphics no clip page was fetched: the map builds no clips.
    if (p_object.type != "puppet" || !p_object.asset || !core::Switches::isGRAPHIC_ON) return;
    const bool door = p_object.action == "next" || p_object.action == "prev";
    auto npc = base::makeOwned<NPC>(bag, p_object.id_npc);
    npc->load(p_object.asset->file, door ? 0 : m_host.currentDisease(), m_host.npcLoader());
    npc->setState(!p_object.animation1.empty() ? p_object.animation1 : p_object.asset->file, p_object.loop == 1);
    npc->play();
    double scaleX = p_object.asset->scaleX() * scale;
    if (p_object.scaleX != 0) scaleX *= p_object.scaleX;
    npc->setScaleX(scaleX);
    npc->setScaleY(p_object.asset->scaleY() * scale);
    npc->setPosition(x, y);
    if (npc->animation() != nullptr) m_host.npcLayer()->add(npc->animation());
    if (p_object.action == "next") {
        npc->setMouseEnabled(true);
        npc->addOnMouseUp(m_host.receiver(), [&host](const core::MouseEvent& p_event) { host.onDoorUp(p_event); });
        m_host.setDoors(m_host.prevDoor(), npc.get());
        m_doorOffsetX = p_object.offsetX;
    } else if (p_object.action == "prev") {
        npc->setMouseEnabled(true);
        npc->addOnMouseUp(m_host.receiver(), [&host](const core::MouseEvent& p_event) { host.onDoorUp(p_event); });
        m_host.setDoors(npc.get(), m_host.nextDoor());
    }
    m_host.keepCharacter(std::move(npc));
}

void MapRoomBuilder::placeDoorAreas() {
    GuiRequirements* bag = m_host.services();
    const double scale = m_host.objectsScale();
    base::Owned<core::Button> prev;
    base::Owned<core::Button> next;
    for (auto* area : {&prev, &next}) {
        *area = base::makeOwned<core::Button>(bag);
        (*area)->initButton(m_host.buttonLayer(), DOOR_HIT_FACE, bag->renderSystem(), bag->soundSystem());
        // Invisible, yet it takes the taps.
        if (core::iSprite* face = (*area)->face()) {
            face->setAlpha(0);
            core::setHitWhenTransparent(*face, true);
        }
        const double faceWidth = (*area)->faceWidth();
        const double faceHeight = (*area)->faceHeight();
        if (faceWidth > 0 && faceHeight > 0) {
            (*area)->setFaceScale(scale * DOOR_HIT_WIDTH / faceWidth, scale * DOOR_HIT_HEIGHT / faceHeight);
        }
    }
    const double shift = (DOOR_HIT_SHIFT + m_doorOffsetX) * scale;
    const double drop = DOOR_HIT_DROP * scale;
    iMapHost& host = m_host;
    if (const NPC* door = m_host.prevDoor()) {
        prev->setPosition(door->x() - shift, door->y() + drop);
        prev->signalOnMouseClick.add(m_host.receiver(), [&host](core::Button*) { host.onBtnPrev(); });
    }
    if (const NPC* door = m_host.nextDoor()) {
        next->setPosition(door->x() + shift, door->y() + drop);
        next->signalOnMouseClick.add(m_host.receiver(), [&host](core::Button*) { host.onBtnNext(); });
    }
    m_host.keepDoorAreas(std::move(prev), std::move(next));
}

void MapRoomBuilder::createLevelButtons() {
    GuiRequirements* bag = m_host.services();
    const double scale = m_host.objectsScale();
    iMapHost& host = m_host;
    const game::DiseaseDefinition& disease = *m_host.diseaseDefinition();
    LevelButtonFactory factory(bag, m_host.diseaseDefinition());
    const int completed = m_host.completedLevel();
    game::PrerequisitesSystem* prerequisites = bag->prerequisitesSystem();
    for (int level = disease.start_level; level <= disease.end_level; ++level) {
        const auto [x, y] = m_host.levelPoint(level);
        base::Owned<core::iSprite> dot = bag->renderSystem()->createSprite();
        dot->initialize(std::string(DOT));
        dot->setScale(BASE_DOT_SCALE * scale, BASE_DOT_SCALE * scale);
        dot->setPosition(x, y + BASE_DOT_DROP * scale);
        dot->addToContainer(m_host.roomLayer());
        m_host.keepRoomSprite(std::move(dot));

        base::Owned<LevelButton> button = factory.create(level);
        const bool locked = prerequisites != nullptr && prerequisites->isLocked(level);
        button->initButton(m_host.buttonLayer(), locked ? LOCK_FACE : button->notDoneAsset(), bag->renderSystem(),
                           bag->soundSystem());
        if (!locked && disease.asset_done) button->showSelectedFace(button->doneAsset());
        button->setPosition(x, y);
        button->setFaceScale(scale, scale);
        button->setSize(BUTTON_WIDTH, BUTTON_HEIGHT);
        button->signalOnMouseClick.add(m_host.receiver(),
                                       [&host](core::Button* p_button) { host.onBtnLevel(p_button); });
        button->setUserData(level);
        button->setLabel("", core::Label::DEFAULT_FONT, CAPTION_SIZE);
        button->setLabelOffsetX(CAPTION_OFFSET_X);
        button->setLabelOffsetY(CAPTION_OFFSET_Y);
        button->setFontColor(0, 0, 0);
        button->setText(locked ? std::string() : std::to_string(level));
        button->setSoundEnabled(false);
        button->scale = scale;
        button->setHitAreaScale(scale);
        if (level == completed + 1) {
            if (!button->currentAsset().empty() && disease.asset_done) {
                button->showSelectedFace(button->currentAsset());
            }
            m_host.shine()->setPosition(x, y);
            m_host.shine()->setVisible(true);
        }
        button->setSelected(level <= completed + 1);
        if (level == completed + 1) button->shineSelected();
        if (level < disease.end_level && m_host.hasLevelPoint(level + 1) && m_host.hasLevelPoint(level)) {
            const auto [nextX, nextY] = m_host.levelPoint(level + 1);
            base::Owned<core::iSprite> path = bag->renderSystem()->createSprite();
            path->initialize(std::string(DOT));
            path->setScale(PATH_DOT_SCALE * scale, PATH_DOT_SCALE * scale);
            path->setPosition((x + nextX) / 2, (y + nextY) / 2 + PATH_DOT_DROP * scale);
            path->addToContainer(m_host.roomLayer());
            m_host.keepRoomSprite(std::move(path));
        }
        m_host.keepLevelButton(std::move(button));
    }
    // The path dots lie under the base dots' buttons, the buttons above both.
}

}  // namespace gui
