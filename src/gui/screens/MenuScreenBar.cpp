// What the map's menu bar asks the controller for: doctors, cards, wheel, gifts
// or social login, settings and the offer; the screen's statistics events;
// friends' avatars and the patients' info buttons.
#include <nlohmann/json.hpp>

#include "core/GfxLoader.h"
#include "core/Session.h"
#include "core/friends/Friends.h"
#include "core/login/FacebookSession.h"
#include "core/render/CoreScreen.h"
#include "game/StatsSystem.h"
#include "gui/components/InfoButton.h"
#include "gui/components/WheelButton.h"
#include "gui/screens/LevelButton.h"
#include "gui/screens/MenuScreen.h"
#include "gui/tutorial/TutorialSteps.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

namespace {
constexpr const char* CARDS_BITMAP = "exports/ATLASES/cards";
}  // namespace

// --- enabled sets ---

// --- marks ---

void MenuScreen::onUpgradeDoctor() { m_bar->refreshNotifications(); }

// Any consumed package hides the offer; the id is not looked at.
void MenuScreen::onPackageConsumed(int) { m_bar->hideOffer(); }

// --- statistics ---

void MenuScreen::sendSceneEvent(const std::string& p_action, const std::string& p_key, const std::string& p_value,
                                int p_stageId) const {
    // Without services or a statistics system the event is dropped silently, so callers need no
    // check of their own.
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->statsSystem() == nullptr) return;
    nlohmann::ordered_json data = {{"stage_category", "scene"}, {"stage_id", p_stageId}, {"action", p_action}};
    // The caller picks this field's name; sendBarEvent uses "type". A key equal to one of the
    // three fixed names would overwrite that field.
    data[p_key] = p_value;
    bag->statsSystem()->addStats("stats:act_client", {{"action", "ui"}, {"data", data}});
}

void MenuScreen::sendSceneOrderEvent(const std::string& p_action, int p_order) const {
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->statsSystem() == nullptr) return;
    const nlohmann::ordered_json data = {
        {"stage_category", "scene"}, {"stage_id", completedLevel() + 1}, {"action", p_action}, {"order_id", p_order}};
    bag->statsSystem()->addStats("stats:act_client", {{"action", "ui"}, {"data", data}});
}

void MenuScreen::sendBarEvent(const std::string& p_type) const {
    // Bar clicks are reported for early players only. The stage sent is the level to play next:
    // with 4 completed it is 5.
    if (completedLevel() >= BAR_EVENTS_BELOW) return;
    sendSceneEvent("gui", "type", p_type, completedLevel() + 1);
}

// --- bar clicks ---

void MenuScreen::onBtnDoctors() {
    stopFling();
    sendBarEvent("doctors");
    signalOnDoctors.dispatch();
}

void MenuScreen::onBtnCards() {
    stopFling();
    sendBarEvent("cards");
    // Locks the map until the atlas has arrived, so that the player cannot scroll off or open a
    // level in the meantime. onCardsAtlasLoaded releases it.
    m_locked = true;
    // Listens before the load starts, so that even a load that ends at once is heard.
    core::GfxLoader::signalOnAllLoaded().add(this, &MenuScreen::onCardsAtlasLoaded);
    core::GfxLoader::load(CARDS_BITMAP);
    core::GfxLoader::start();
}

void MenuScreen::onCardsAtlasLoaded() {
    // The signal is shared by all loads. If this listener stayed, the next unrelated load would
    // open the cards again.
    core::GfxLoader::signalOnAllLoaded().remove(this, &MenuScreen::onCardsAtlasLoaded);
    // Parsed before signalOnCards goes out, so that whatever opens in answer finds the cards'
    // pictures ready.
    core::GfxLoader::parseCardsAtlas();
    m_locked = false;
    signalOnCards.dispatch();
}

void MenuScreen::onBtnWheel() {
    stopFling();
    sendBarEvent("wheel");
    signalOnWheel.dispatch();
}

void MenuScreen::onBtnGifts() {
    if (m_playing_intro) return;
    stopFling();
    // A running hint at the doctors button is ended first, or its arrow would stay up while
    // something else opens. onBtnSettings does the same.
    if (iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr;
        tutorial && tutorial->step() == TutorialSteps::STEP_BTN_DOCTORS) {
        tutorial->stopTutorialStep(TutorialSteps::STEP_BTN_DOCTORS);
    }
    // A player who is neither linked to Facebook nor playing on it gets the login instead of the
    // inbox. This branch returns before the "inbox" event, so that event counts real visits to the
    // inbox.
    if (!core::FacebookSession::fb_linked() && core::Session::platform() != "facebook") {
        signalOnFacebook.dispatch();
        return;
    }
    sendBarEvent("inbox");
    signalOnGiftBox.dispatch();
}

void MenuScreen::onBtnSettings() {
    if (m_playing_intro) return;
    if (iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr;
        tutorial && tutorial->step() == TutorialSteps::STEP_BTN_DOCTORS) {
        tutorial->stopTutorialStep(TutorialSteps::STEP_BTN_DOCTORS);
    }
    stopFling();
    signalOnSettings.dispatch();
}

void MenuScreen::onBtnOffer() {
    stopFling();
    signalOnOffer.dispatch();
}

void MenuScreen::onBtnGoogle() { signalOnGoogle.dispatch(); }

// --- friends and patients ---

void MenuScreen::refreshAvatars() {
    GuiRequirements* bag = modules();
    // One picture per level: if two friends stand at level 7, the later one in the list replaces
    // the earlier. Friends without a picture are skipped.
    std::map<int, core::iAvatarSprite*> byLevel;
    if (bag != nullptr && bag->friends() != nullptr) {
        for (const auto& friendRecord : bag->friends()->friends()) {
            if (friendRecord && friendRecord->avatarSprite() != nullptr) {
                byLevel[friendRecord->level] = friendRecord->avatarSprite();
            }
        }
    }
    // A friend's picture sits in a frame of the popups' atlas.
    if (!byLevel.empty()) bag->parsePopupsUI();
    const int completed = completedLevel();
    for (const auto& button : m_lvlButtons) {
        // Every button is cleared first, so a friend who has moved on leaves no picture behind.
        button->hideAvatar();
        // Throws if a button's userData is not an int, so every level button has to be given its
        // level.
        const int level = std::any_cast<int>(button->userData());
        const auto found = byLevel.find(level);
        // No friend is shown at the player's last completed level. The services need no null check
        // here, because a match means the map was filled from them.
        if (level != completed && found != byLevel.end()) button->setAvatar(found->second, bag->screen());
    }
}

// Adds to m_infoButtons without clearing it, so the previous room's buttons have to be gone by
// now, or they would stay beside the new ones.
void MenuScreen::initInfoButtons() {
    if (!m_diseaseDefinition) return;
    GuiRequirements* bag = modules();
    const int completed = completedLevel();
    for (const game::DiseaseInfoButtonDefinition& entry : m_diseaseDefinition->infoButtons()) {
        auto info = base::makeOwned<InfoButton>(bag);
        info->init();
        const auto [x, y] = roomPoint(entry.x, entry.y);
        info->setPosition(x, y);
        // A pointer into the disease's own list, not a copy. It comes back in
        // onNpcInfoButtonClick, so the definition has to outlive the button.
        info->setInfoDefinition(&entry);
        info->setFaceScale(m_map_objects_scale);
        info->signalOnMouseClick.add(this, &MenuScreen::onNpcInfoButtonClick);
        // Selected once the patient's level is done: for a patient of level 6 that is from 6
        // completed levels on. An entry without a patient stays unselected.
        info->setSelected(entry.npc && completed >= entry.npc->level);
        info->addToContainer(m_btnContainer.get());
        m_infoButtons.push_back(std::move(info));
    }
}

void MenuScreen::onNpcInfoButtonClick(const game::DiseaseInfoButtonDefinition* p_definition) {
    // Sent before the lock is checked, so taps on a locked map count too. The stage here is the
    // last completed level, not the next one.
    sendSceneEvent("gui", "type", "map_lock_button", completedLevel());
    if (!isLocked() && p_definition != nullptr) signalShowNpcPopup.dispatch(p_definition);
}

WheelButton* MenuScreen::adoptWheelButton(base::Owned<WheelButton> p_button) { return addElement(std::move(p_button)); }

}  // namespace gui
