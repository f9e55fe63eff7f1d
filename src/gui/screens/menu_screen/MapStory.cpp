#include "gui/screens/menu_screen/MapStory.h"

#include <nlohmann/json.hpp>

#include "EmbeddedFiles.h"
#include "base/Numbers.h"
#include "base/Tween.h"
#include "core/GfxLoader.h"
#include "core/Metadata.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/tweens/QMActuator.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/Progress.h"
#include "gui/NPC.h"
#include "gui/effects/FireWorkEffect.h"
#include "gui/popups/EventPopup.h"
#include "gui/screens/MenuScreen.h"
#include "gui/screens/menu_screen/TutorialText.h"
#include "gui/screens/menu_screen/iMapHost.h"
#include "gui/tutorial/TutorialSteps.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

namespace {

constexpr const char* TRANSFORM_JSON = "exports/ANIMATION/UI/An_Ui_Character_transform/An_Ui_Character_transform.json";
constexpr const char* TRANSFORM_ATLAS =
    "exports/ANIMATION/UI/An_Ui_Character_transform/An_Ui_Character_transform.atlas";
constexpr const char* TRANSFORM_PAGE = "UI/An_Ui_Character_transform/An_Ui_Character_transform";
constexpr double TRANSFORM_SCALE = 2;
constexpr double DOCTOR_PICTURE = 1.33;
constexpr double DISEASE_PICTURE = 0.5;
constexpr double BOOST_PICTURE = 2;
constexpr int BOOST_CARD = 28;
constexpr double FIREWORK_LIFT = 100;

// Patient id -> (story text, cured at completed level, disease that must be shown or 0).
struct PatientStory {
    int text;
    int level;
    int disease;
};
constexpr PatientStory PATIENT_STORIES[] = {
    {3, 6, 0},   {5, 10, 0},  {7, 15, 1},  {10, 19, 0}, {11, 23, 0}, {12, 27, 0}, {13, 31, 0}, {14, 35, 2}, {16, 40, 0},
    {17, 45, 0}, {18, 50, 0}, {19, 55, 0}, {20, 60, 3}, {22, 66, 0}, {23, 72, 0}, {24, 78, 0}, {25, 84, 0}, {26, 90, 0},
};
constexpr int PATIENTS = static_cast<int>(std::size(PATIENT_STORIES));

struct Card {
    int id;
    const char* name;
    int asset;
};
constexpr Card DOCTOR_CARDS[] = {{2, "main186", 14}, {4, "main188", 15}, {6, "main190", 16}, {9, "main193", 17}};
constexpr Card DISEASE_CARDS[] = {{8, "main192", 526}, {15, "main247", 527}, {21, "main264", 528}};

std::optional<std::string> compiledIn(std::string_view p_path) {
    const auto bytes = embeddedFile(p_path);
    return bytes ? std::optional<std::string>(std::string(*bytes)) : std::nullopt;
}

}  // namespace

MapStory::MapStory(iMapHost& p_host) : m_host(p_host) {}
MapStory::~MapStory() = default;

int MapStory::storyTextOf(int p_npc) {
    if (p_npc < 1 || p_npc > PATIENTS) return 0;
    return PATIENT_STORIES[p_npc - 1].text;
}

NPC* MapStory::npcById(int p_id) const {
    for (const auto& npc : m_host.characters()) {
        if (npc->id() == p_id) return npc.get();
    }
    return nullptr;
}

void MapStory::initTutorialText() {
    GuiRequirements* bag = m_host.services();
    const int completed = m_host.completedLevel();
    game::DefinitionsSystem* definitions = bag != nullptr ? bag->definitionsSystem() : nullptr;
    if (completed >= MenuScreen::BOOST_CARD_FROM && definitions != nullptr &&
        definitions->doctorDefinitions() != nullptr) {
        bool found = false;
        for (const auto& doctor : definitions->doctorDefinitions()->all()) {
            for (const auto& slot : doctor->boosts) {
                if (!slot || slot->unlock_level != completed + 1 || !slot->boostDefinition) continue;
                const auto& boost = *slot->boostDefinition;
                if (core::Metadata::getText(MenuScreen::BOOST_CARD_BASE + boost.id_def()) == 0) {
                    showBoostText(*doctor, boost.id_def(), boost.asset ? boost.asset->id_def() : 0);
                }
                found = true;
                break;
            }
            if (found) break;
        }
    }
    for (int npc = 1; npc <= PATIENTS; ++npc) {
        const PatientStory& story = PATIENT_STORIES[npc - 1];
        if (story.level != completed) continue;
        if (story.disease != 0 && story.disease != m_host.currentDisease()) continue;
        showCuredPopup(npc, npc != 2);
        return;
    }
}

void MapStory::showCuredPopup(int p_npc, bool p_withFollowUp) {
    const int text = storyTextOf(p_npc);
    if (text == 0 || core::Metadata::getText(text) != 0) return;
    m_host.sendSceneEvent("popup", "type", "cured", m_host.completedLevel() + 1);
    m_current_tutorial_text = text;
    m_callback = p_withFollowUp ? std::function<void(int)>([this](int p_id) { tutorialTextCompleted(p_id); })
                                : std::function<void(int)>();
    m_host.bar().disableButtons(true);
    core::Metadata::setText(text, 1);
    NPC* npc = npcById(p_npc);
    if (npc == nullptr) return;
    scrollToNPC(*npc);
    if (core::Actuator* scroll = m_host.scrollTween().live()) scroll->onComplete(this, &MapStory::onNPCScrolled, p_npc);
}

void MapStory::scrollToNPC(NPC& p_npc) {
    const core::CoreScreen* screen = m_host.services()->screen();
    const double guiScale = screen != nullptr ? screen->guiScale() : 1;
    const double x = m_host.restrictPosition(
        base::truncate(m_host.mapEndX() - (p_npc.x() + m_host.mapWidth() / 2.0) * guiScale + m_host.screenCentreX()));
    if (core::Actuator* running = m_host.scrollTween().live()) running->stop();
    m_host.scrollTween() =
        m_host.tweens().addActuator(MenuScreen::SCROLL_SECONDS, m_host.mapContainer(),
                                    {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, x)});
    if (core::Actuator* scroll = m_host.scrollTween().live()) scroll->ease(base::ease::quadOut);
    m_host.setNpcScrolling(true);
}

void MapStory::onNPCScrolled(int p_npc) {
    m_host.tweens().addActuator(MenuScreen::CURE_PAUSE).live()->onComplete(this, &MapStory::switchNPCAnimation, p_npc);
}

void MapStory::switchNPCAnimation(int p_npc) {
    NPC* npc = npcById(p_npc);
    if (npc != nullptr) {
        npc->setState("idle", true);
        GuiRequirements* bag = m_host.services();
        m_transformClip = bag->renderSystem()->createPuppet();
        m_transformClip->load(MenuScreen::TRANSFORM_CLIP, compiledIn(TRANSFORM_ATLAS),
                              core::GfxLoader::getAnimationGfx(TRANSFORM_PAGE), compiledIn(TRANSFORM_JSON));
        m_transformClip->setState(MenuScreen::TRANSFORM_CLIP, false);
        const core::PuppetPoint pivot = npc->getPivot();
        m_transformClip->setPosition(npc->x() + pivot.x * m_host.objectsScale(),
                                     npc->y() + pivot.y * m_host.objectsScale());
        m_transformClip->setScale(TRANSFORM_SCALE, TRANSFORM_SCALE);
        m_transformClip->addOnEndCallback(this, [this](core::iPuppet&) { m_transformClip = nullptr; });
        m_host.roomLayer()->add(m_transformClip.get());
        m_transformClip->playAnimation();
    }
    m_host.setNpcScrolling(false);
    m_host.setMapLocked(true);
    m_host.tweens().addActuator(MenuScreen::BANNER_DELAY).live()->onComplete(this, &MapStory::showCuredBanner, p_npc);
    const int text = m_current_tutorial_text;
    if (p_npc != 3) {
        m_host.tweens().addActuator(MenuScreen::SCROLL_BACK_DELAY).live()->onComplete(this, &MapStory::scrollBack);
        m_host.tweens().addActuator(MenuScreen::FOLLOW_UP_DELAY).live()->onComplete(this, [this, text] {
            if (!m_callback) return;
            m_host.bar().enableButtons();
            m_callback(text);
        });
    } else {
        m_host.tweens().addActuator(MenuScreen::SCROLL_BACK_DELAY).live()->onComplete(this, [this, text] {
            if (m_callback) m_callback(text);
        });
    }
}

void MapStory::showCuredBanner(int p_npc) {
    if (m_host.banner() == nullptr) return;
    GuiRequirements* bag = m_host.services();
    std::string name;
    if (game::NPCDefinitions* npcs = bag->definitionsSystem()->npcDefinitions()) {
        if (const auto definition = npcs->get(p_npc)) name = core::LocalizationSystem::trans(definition->name);
    }
    m_host.banner()->showTutorialText(core::LocalizationSystem::trans("main250"), name);
}

void MapStory::scrollBack() {
    // A story that goes on keeps the map closed until its follow-up runs:
    // a level opened in between would have the follow-up's guide over it.
    m_host.scrollToLevel(true, false, false, !m_callback);
}

// --- follow-ups ---

void MapStory::tutorialTextCompleted(int p_id) {
    if (m_host.destroyed()) return;
    m_host.setMapLocked(false);
    const int completed = m_host.completedLevel();
    iTutorial* tutorial = m_host.services()->tutorial();
    switch (p_id) {
        case MenuScreen::TUTORIAL_TEXT_3:
            if (completed == 6 && core::Metadata::getItem(core::Metadata::DIALOG_CARDS) != "2") {
                m_host.guide().startCardsIntroduction();
            }
            break;
        case MenuScreen::TUTORIAL_TEXT_7:
            if (completed == 15 && m_host.currentDisease() == 1 && tutorial != nullptr &&
                tutorial->showMenuDialog(MenuScreen::STORY_DIALOG_DELAY, TutorialSteps::DIALOG_20)) {
                m_host.setMapLocked(true);
            }
            break;
        case MenuScreen::TUTORIAL_TEXT_8:
        case MenuScreen::TUTORIAL_TEXT_15:
        case MenuScreen::TUTORIAL_TEXT_21:
            openNextDoor();
            break;
        case MenuScreen::TUTORIAL_TEXT_14:
            showDiseaseText(MenuScreen::TUTORIAL_TEXT_15, true);
            break;
        case MenuScreen::TUTORIAL_TEXT_20:
            showDiseaseText(MenuScreen::TUTORIAL_TEXT_21, true);
            break;
        default:
            break;
    }
}

void MapStory::openNextDoor() {
    if (m_host.nextDoor() != nullptr) {
        m_host.nextDoor()->setState("open", false);
        m_host.nextDoor()->addOnEndCallback(this, [this](core::iPuppet& p_clip) {
            p_clip.setState("shine", true);
            if (m_host.nextDoor() != nullptr) m_host.nextDoor()->removeEndCallback();
        });
        m_host.nextDoor()->play();
    }
    if (iTutorial* tutorial = m_host.services()->tutorial(); tutorial != nullptr && m_host.nextDoorArea() != nullptr) {
        tutorial->showTutorialStepIn("scene", m_host.completedLevel() + 1, 1, TutorialSteps::STEP_BTN_NEXT_DISEASE,
                                     m_host.nextDoorArea()->x() - m_host.nextDoorArea()->width() / 2,
                                     m_host.nextDoorArea()->y(), m_host.mapContainer(), 0);
    }
    m_host.setMapLocked(true);
    m_host.bar().disableButtons();
    m_host.scrollToLevel(true, true, false, false);
    if (core::Actuator* scroll = m_host.scrollTween().live()) {
        scroll->onComplete(m_host.receiver(), [&host = m_host] { host.onBtnNext(); });
    } else {
        m_host.onBtnNext();
    }
}

// --- story cards ---

void MapStory::showDoctorText(int p_card, bool p_withFollowUp) {
    if (alreadyTold(p_card, p_withFollowUp)) return;
    for (const Card& card : DOCTOR_CARDS) {
        if (card.id != p_card) continue;
        m_host.sendSceneEvent("popup", "type", "doctor", m_host.completedLevel() + 1);
        showPopup(p_card, core::LocalizationSystem::trans("main248", {core::LocalizationSystem::trans(card.name)}),
                  card.asset, DOCTOR_PICTURE, p_withFollowUp);
        return;
    }
}

void MapStory::showDiseaseText(int p_card, bool p_withFollowUp) {
    if (alreadyTold(p_card, p_withFollowUp)) return;
    for (const Card& card : DISEASE_CARDS) {
        if (card.id != p_card) continue;
        m_host.sendSceneEvent("popup", "type", "defeated", m_host.completedLevel() + 1);
        showPopup(p_card, core::LocalizationSystem::trans("main251", {core::LocalizationSystem::trans(card.name)}),
                  card.asset, DISEASE_PICTURE, p_withFollowUp);
        return;
    }
}

bool MapStory::alreadyTold(int p_card, bool p_withFollowUp) {
    // The doctors' dialogs that lead to a card come again on every start at
    // their level; the card itself is told once, and its story goes on.
    if (core::Metadata::getText(p_card) == 0) return false;
    if (p_withFollowUp) tutorialTextCompleted(p_card);
    return true;
}

void MapStory::showBoostText(const game::DoctorDefinition& p_doctor, int p_boostId, int p_assetId) {
    if (core::Metadata::getText(MenuScreen::BOOST_CARD_BASE + p_boostId) != 0) return;
    core::Metadata::setText(MenuScreen::BOOST_CARD_BASE + p_boostId, 1);
    showPopup(BOOST_CARD, core::LocalizationSystem::trans("main249"), p_assetId, BOOST_PICTURE, false,
              p_doctor.asset_file());
}

void MapStory::showPopup(int p_card, const std::string& p_text, int p_assetId, double p_factor, bool p_withFollowUp,
                         const std::string& p_secondPicture) {
    GuiRequirements* bag = m_host.services();
    m_current_tutorial_text = p_card;
    bag->parsePopupsUI();
    if (p_text.empty()) return;
    m_host.setLockedByText(true);
    m_callback = p_withFollowUp ? std::function<void(int)>([this](int p_id) { tutorialTextCompleted(p_id); })
                                : std::function<void(int)>();
    std::optional<std::string> picture;
    double scale = 0;
    if (p_assetId != 0 && bag->definitionsSystem()->assetDefinitions() != nullptr) {
        if (const auto asset = bag->definitionsSystem()->assetDefinitions()->get(p_assetId)) {
            picture = asset->file;
            scale = (asset->scale != 0 ? asset->scale : 1) * p_factor;
        }
    }
    m_storyCard = base::makeOwned<EventPopup>(
        p_card, bag, m_host.screenWidth(), m_host.screenHeight(), std::nullopt, p_text, picture, scale, nullptr,
        p_secondPicture.empty() ? std::nullopt : std::optional<std::string>(p_secondPicture));
    m_storyCard->init();
    m_storyCard->setPosition(m_host.screenCentreX(), m_host.screenCentreY());
    m_storyCard->addToContainer(m_host.content());
    m_storyCard->signalOnClose.add(this, &MapStory::onStoryCardClose);
    m_storyCard->fly();
    if (FireWorkEffect* fireWork = bag->fireWork(); fireWork != nullptr && bag->screen() != nullptr) {
        fireWork->burst(bag->screen()->appWidth() / 2,
                        bag->screen()->appHeight() / 2 - static_cast<int>(FIREWORK_LIFT));
    }
    core::Metadata::setText(p_card, 1);
}

void MapStory::onStoryCardClose(EventPopup* p_card) {
    if (p_card == nullptr || p_card != m_storyCard.get()) return;
    auto tween = core::QMActuator::create(static_cast<core::GuiElement*>(p_card), MenuScreen::CARD_FADE_SECONDS,
                                          {base::prop(&core::GuiElement::alpha, &core::GuiElement::setAlpha, 0.0)});
    if (tween) {
        tween->onComplete(this, &MapStory::onStoryCardFaded);
    } else {
        onStoryCardFaded();
    }
}

void MapStory::onStoryCardFaded() {
    if (m_host.destroyed()) return;
    m_host.setLockedByText(false);
    const int card = m_storyCard ? m_storyCard->id() : m_current_tutorial_text;
    m_storyCard = nullptr;
    std::function<void(int)> followUp = std::move(m_callback);
    m_callback = nullptr;
    if (followUp) followUp(card);
}

void MapStory::_destroy() {
    m_storyCard = nullptr;
    m_transformClip = nullptr;
}

}  // namespace gui
