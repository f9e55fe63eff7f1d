// The menu bar of the map and what it asks the controller for: doctors, cards,
// wheel, gifts or social login, settings, the offer badge and the editor's
// tool; the notification marks; friends' avatars and the patients' info buttons.
#include <nlohmann/json.hpp>

#include "core/GfxLoader.h"
#include "core/Session.h"
#include "core/Switches.h"
#include "core/friends/Friends.h"
#include "core/gui/components/ShadowLabel.h"
#include "core/login/FacebookSession.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/StatsSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/cards/CardDefinitions.h"
#include "game/progress/Progress.h"
#include "gui/components/InfoButton.h"
#include "gui/components/WheelButton.h"
#include "gui/screens/LevelButton.h"
#include "gui/screens/MenuScreen.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

namespace {
constexpr const char* FACE_DOCTORS = "Gr_Ui_Button_Menu_Heroes.png";
constexpr const char* FACE_CARDS = "Gr_Ui_Button_Menu_Cards.png";
constexpr const char* FACE_GIFTS = "Gr_Ui_Button_Menu_Gifts.png";
constexpr const char* FACE_FACEBOOK = "Gr_Ui_Button_Menu_Facebook.png";
constexpr const char* FACE_SETTINGS = "Gr_Ui_Button_Menu_Settings.png";
constexpr const char* FACE_GOOGLE = "Gr_Ui_Button_Menu_Google.png";
constexpr const char* FACE_OFFER = "starter pack ikonka.png";
constexpr const char* FACE_TOOL = "img_black.png";
constexpr const char* NOTIFICATION = "Gr_Ui_Icon_Notification.png";
constexpr const char* CARDS_BITMAP = "exports/ATLASES/cards";
constexpr double OFFER_SCALE = 1.5;
constexpr double TOOL_SCALE = 2;
constexpr double OFFER_TEXT1_SIZE = 0.8;
constexpr double OFFER_TEXT1_DEGREES = -30;
constexpr double OFFER_TEXT2_SIZE = 0.6;
constexpr int OFFER_TEXT2_WIDTH = 80;
constexpr double OFFER_TEXT1_X = -4;
constexpr double OFFER_TEXT1_Y = -4;
constexpr double OFFER_TEXT2_Y = 30;
constexpr double TOOL_FONT_SIZE = 1.1;
constexpr int TOOL_LABEL_X = -4;
constexpr int TOOL_LABEL_Y = -6;
constexpr int CARDS_FROM = 6;
constexpr int DOCTORS_FROM = 7;
constexpr int WHEEL_FROM = 15;
}  // namespace

bool MenuScreen::socialLinked() const {
    return core::FacebookSession::fb_linked() || core::Session::platform() == "facebook";
}

void MenuScreen::createMenuBar() {
    GuiRequirements* bag = modules();
    const core::CoreScreen* screen = bag->screen();
    const double faceScale = (screen != nullptr ? screen->assetsScale() : 1) * BUTTON_SCALE;
    core::iDisplayObject* content = m_contentContainer.get();
    const auto barButton = [&](const char* p_name, const char* p_face) {
        core::Button* button = addButton(p_name, p_face, content);
        button->setFaceScale(faceScale, faceScale);
        return button;
    };
    m_btnDoctors = barButton("doctors", FACE_DOCTORS);
    m_btnDoctors->signalOnMouseClick.add(this, [this](core::Button*) { onBtnDoctors(); });
    m_btnCards = barButton("cards", FACE_CARDS);
    m_btnCards->signalOnMouseClick.add(this, [this](core::Button*) { onBtnCards(); });
    m_btnWheel = addElement(base::makeOwned<WheelButton>(bag));
    m_btnWheel->init();
    m_btnWheel->addToContainer(content);
    m_btnWheel->signalOnMouseClick.add(this, [this](core::Button*) { onBtnWheel(); });
    m_btnGifts = barButton("gifts", socialLinked() ? FACE_GIFTS : FACE_FACEBOOK);
    m_btnGifts->signalOnMouseClick.add(this, [this](core::Button*) { onBtnGifts(); });
    m_btnSettings = barButton("settings", FACE_SETTINGS);
    m_btnSettings->setSoundEnabled(false);
    m_btnSettings->signalOnMouseClick.add(this, [this](core::Button*) { onBtnSettings(); });
    m_btnGoogleLogin = barButton("google", FACE_GOOGLE);
    m_btnGoogleLogin->setVisible(false);
    m_btnGoogleLogin->signalOnMouseClick.add(this, [this](core::Button*) { onBtnGoogle(); });

    const double assets = screen != nullptr ? screen->assetsScale() : 1;
    m_btnOffer = addButton("offer", FACE_OFFER, content);
    m_btnOffer->setFaceScale(assets * OFFER_SCALE, assets * OFFER_SCALE);
    m_btnOffer->setScaleContainer(true);
    m_btnOffer->signalOnMouseClick.add(this, [this](core::Button*) { onBtnOffer(); });
    core::ShadowLabel* minus = m_btnOffer->addLabel("offer_text1");
    minus->addToContainer(m_btnOffer->container());
    minus->setFontSize(OFFER_TEXT1_SIZE);
    minus->setText("-90%");
    minus->setDegRotation(OFFER_TEXT1_DEGREES);
    minus->setPosition(OFFER_TEXT1_X, OFFER_TEXT1_Y);
    core::ShadowLabel* pack = m_btnOffer->addLabel("offer_text2");
    pack->addToContainer(m_btnOffer->container());
    pack->setFontSize(OFFER_TEXT2_SIZE);
    pack->setWidth(OFFER_TEXT2_WIDTH);
    pack->setText(core::LocalizationSystem::trans("main556"));
    pack->setPosition(0, OFFER_TEXT2_Y);
    m_btnOffer->setVisible(false);

    m_btnTool = addButton("tool", FACE_TOOL, content);
    m_btnTool->setFaceScale(assets * TOOL_SCALE, assets * TOOL_SCALE);
    m_btnTool->setLabel();
    m_btnTool->setFontSize(TOOL_FONT_SIZE);
    m_btnTool->setLabelOffsetX(TOOL_LABEL_X);
    m_btnTool->setLabelOffsetY(TOOL_LABEL_Y);
    m_btnTool->setText("Tool!");
    m_btnTool->setUserData(0);
    m_btnTool->setVisible(core::Switches::isEditor);
    m_btnTool->signalOnMouseClick.add(this, &MenuScreen::onBtnLevel);

    core::iRenderSystem* render = bag->renderSystem();
    for (auto [mark, button] :
         {std::pair{&m_iconNotificationDoctor, m_btnDoctors}, std::pair{&m_iconNotificationCard, m_btnCards}}) {
        *mark = render->createSprite();
        (*mark)->initialize(std::string(NOTIFICATION));
        (*mark)->setScale(assets * NOTIFICATION_SCALE, assets * NOTIFICATION_SCALE);
        (*mark)->setPosition(button->faceWidth() / 2.0 - NOTIFICATION_INSET_X,
                             -button->faceHeight() / 2.0 + NOTIFICATION_INSET_Y);
        (*mark)->addToContainer(button->container());
        (*mark)->setVisible(false);
    }
}

void MenuScreen::refreshBarVisibility() {
    const int completed = completedLevel();
    const bool editor = core::Switches::isEditor;
    if (m_btnWheel != nullptr) m_btnWheel->setVisible(completed >= WHEEL_FROM);
    m_btnDoctors->setVisible(completed >= DOCTORS_FROM || editor);
    m_btnCards->setVisible(completed >= CARDS_FROM || editor);
    m_btnGifts->setVisible(true);
    m_btnSettings->setVisible(true);
    m_btnGoogleLogin->setVisible(false);
    m_btnTool->setVisible(editor);
}

void MenuScreen::initButtons() {
    const int bottom = static_cast<int>(m_height) - m_bottomOffset + m_offsetY;
    int left = m_leftOffset + m_offsetX;
    if (m_btnDoctors->visible()) {
        m_btnDoctors->setPosition(left, bottom);
        left += m_button_step;
    }
    if (m_btnCards->visible()) {
        m_btnCards->setPosition(left, bottom);
        left += m_button_step;
    }
    if (m_btnWheel != nullptr) m_btnWheel->setPosition(left, bottom);
    const int right = static_cast<int>(m_width) - m_leftOffset + m_offsetX;
    m_btnSettings->setPosition(right, bottom);
    m_btnGifts->setPosition(right - m_button_step, bottom);
    m_btnGoogleLogin->setPosition(right - m_button_step, bottom);
    m_btnGifts->setFaceTexture(socialLinked() ? FACE_GIFTS : FACE_FACEBOOK);
    m_btnOffer->setPosition(m_width - OFFER_RIGHT + m_offsetX, OFFER_TOP + m_offsetY);
    m_btnTool->setPosition(centerX() + TOOL_RIGHT_OF_CENTRE + m_offsetX, m_height - TOOL_ABOVE_BOTTOM + m_offsetY);
}

void MenuScreen::refreshFBID() {
    if (m_btnGifts != nullptr) m_btnGifts->setFaceTexture(socialLinked() ? FACE_GIFTS : FACE_FACEBOOK);
}

// --- enabled sets ---

void MenuScreen::greyMarks(bool p_grey) {
    for (core::iSprite* mark : {m_iconNotificationDoctor.get(), m_iconNotificationCard.get()}) {
        if (mark == nullptr) continue;
        const double shade = p_grey ? 0.5 : 1;
        mark->setColor(shade, shade, shade);
    }
}

void MenuScreen::enableButtons() {
    if (m_btnOffer == nullptr) return;
    for (core::Button* button : {m_btnOffer, m_btnSettings, m_btnGifts, m_btnGoogleLogin, m_btnDoctors, m_btnCards}) {
        button->setEnabled(true);
    }
    m_btnWheel->setEnabled(true);
    greyMarks(false);
}

void MenuScreen::disableButtons(bool p_all) {
    if (m_btnOffer == nullptr) return;
    for (core::Button* button : {m_btnOffer, m_btnSettings, m_btnGifts, m_btnGoogleLogin}) button->setEnabled(false);
    if (!p_all) return;
    m_btnDoctors->setEnabled(false);
    m_btnCards->setEnabled(false);
    m_btnWheel->setEnabled(false);
    greyMarks(true);
}

void MenuScreen::disableButtonsExceptDoctors() {
    disableButtons();
    if (m_btnDoctors == nullptr) return;
    m_btnDoctors->setEnabled(true);
    m_btnCards->setEnabled(false);
    m_btnWheel->setEnabled(false);
}

void MenuScreen::disableButtonsExceptCards() {
    disableButtons();
    if (m_btnCards == nullptr) return;
    m_btnDoctors->setEnabled(false);
    m_btnCards->setEnabled(true);
    m_btnWheel->setEnabled(false);
}

// --- marks ---

void MenuScreen::refreshNotifications() {
    GuiRequirements* bag = modules();
    game::Progress* progress = bag != nullptr ? bag->progress() : nullptr;
    if (progress == nullptr || !m_iconNotificationDoctor) return;
    m_iconNotificationDoctor->setVisible(progress->canUpgradeDoctor() || progress->canUpgradeBoost() != 0);
    bool cardDue = false;
    const int completed = completedLevel();
    if (game::DefinitionsSystem* definitions = bag->definitionsSystem();
        definitions != nullptr && definitions->cardDefinitions() != nullptr) {
        for (const auto& card : definitions->cardDefinitions()->all()) {
            if (card->level <= completed && !progress->cards().hasCard(card->id_def())) {
                cardDue = true;
                break;
            }
        }
    }
    m_iconNotificationCard->setVisible(cardDue);
}

void MenuScreen::onUpgradeDoctor() { refreshNotifications(); }

void MenuScreen::onPackageConsumed(int) {
    if (m_btnOffer != nullptr) m_btnOffer->setVisible(false);
}

void MenuScreen::disposeBtnWheel() {
    if (m_btnWheel != nullptr) m_btnWheel->disposeAnimation();
}

// --- statistics ---

void MenuScreen::sendSceneEvent(const std::string& p_action, const std::string& p_key, const std::string& p_value,
                                int p_stageId) const {
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->statsSystem() == nullptr) return;
    nlohmann::ordered_json data = {{"stage_category", "scene"}, {"stage_id", p_stageId}, {"action", p_action}};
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
    m_locked = true;
    core::GfxLoader::signalOnAllLoaded().add(this, &MenuScreen::onCardsAtlasLoaded);
    core::GfxLoader::load(CARDS_BITMAP);
    core::GfxLoader::start();
}

void MenuScreen::onCardsAtlasLoaded() {
    core::GfxLoader::signalOnAllLoaded().remove(this, &MenuScreen::onCardsAtlasLoaded);
    if (m_destroyed) return;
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
    if (iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr;
        tutorial && tutorial->step() == 11) {
        tutorial->stopTutorialStep(11);
    }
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
        tutorial && tutorial->step() == 11) {
        tutorial->stopTutorialStep(11);
    }
    stopFling();
    signalOnSettings.dispatch();
}

void MenuScreen::onBtnOffer() {
    stopFling();
    signalOnOffer.dispatch();
}

void MenuScreen::onBtnGoogle() { signalOnGoogle.dispatch(); }

int MenuScreen::getBtnDoctorsX() const { return static_cast<int>(m_btnDoctors->x() - m_offsetX); }
int MenuScreen::getBtnDoctorsY() const {
    return static_cast<int>(m_btnDoctors->y() - m_btnDoctors->height() / 2 - m_offsetY);
}
int MenuScreen::getBtnCardsX() const { return static_cast<int>(m_btnCards->x() - m_offsetX); }
int MenuScreen::getBtnCardsY() const {
    return static_cast<int>(m_btnCards->y() - m_btnCards->height() / 2 - m_offsetY);
}

// --- friends and patients ---

void MenuScreen::refreshAvatars() {
    GuiRequirements* bag = modules();
    std::map<int, core::iAvatarSprite*> byLevel;
    if (bag != nullptr && bag->friends() != nullptr) {
        for (const auto& friendRecord : bag->friends()->friends()) {
            if (friendRecord && friendRecord->avatarSprite() != nullptr) {
                byLevel[friendRecord->level] = friendRecord->avatarSprite();
            }
        }
    }
    const int completed = completedLevel();
    for (const auto& button : m_lvlButtons) {
        button->hideAvatar();
        const int level = std::any_cast<int>(button->userData());
        const auto found = byLevel.find(level);
        if (level != completed && found != byLevel.end()) button->setAvatar(found->second, bag->screen());
    }
}

void MenuScreen::initInfoButtons() {
    if (!m_diseaseDefinition) return;
    GuiRequirements* bag = modules();
    const int completed = completedLevel();
    for (const game::DiseaseInfoButtonDefinition& entry : m_diseaseDefinition->infoButtons()) {
        auto info = base::makeOwned<InfoButton>(bag);
        info->init();
        const auto [x, y] = roomPoint(entry.x, entry.y);
        info->setPosition(x, y);
        info->setInfoDefinition(&entry);
        info->setFaceScale(m_map_objects_scale);
        info->signalOnMouseClick.add(this, &MenuScreen::onNpcInfoButtonClick);
        info->setSelected(entry.npc && completed >= entry.npc->level);
        info->addToContainer(m_btnContainer.get());
        m_infoButtons.push_back(std::move(info));
    }
}

void MenuScreen::onNpcInfoButtonClick(const game::DiseaseInfoButtonDefinition* p_definition) {
    sendSceneEvent("gui", "type", "map_lock_button", completedLevel());
    if (!isLocked() && p_definition != nullptr) signalShowNpcPopup.dispatch(p_definition);
}

}  // namespace gui
