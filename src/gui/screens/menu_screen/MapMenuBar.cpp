#include "gui/screens/menu_screen/MapMenuBar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Session.h"
#include "core/Switches.h"
#include "core/gui/components/ShadowLabel.h"
#include "core/login/FacebookSession.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/cards/CardDefinitions.h"
#include "game/progress/Progress.h"
#include "gui/components/WheelButton.h"
#include "gui/screens/MenuScreen.h"
#include "gui/screens/menu_screen/iMapHost.h"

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
// The bar buttons' margin on a narrow phone: half a button and a little room.
constexpr double NARROW_EDGE = 26;
// The least distance between the two groups' nearest buttons: a 48-unit face
// and a small gap.
constexpr double MIN_GROUP_GAP = 52;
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

bool MapMenuBar::socialLinked() {
    return core::FacebookSession::fb_linked() || core::Session::platform() == "facebook";
}

void MapMenuBar::createMenuBar() {
    GuiRequirements* bag = m_host.services();
    const core::CoreScreen* screen = bag->screen();
    const double faceScale = (screen != nullptr ? screen->assetsScale() : 1) * MenuScreen::BUTTON_SCALE;
    core::iDisplayObject* content = m_host.content();
    iMapHost& host = m_host;
    const auto barButton = [&](const char* p_name, const char* p_face) {
        core::Button* button = m_host.addBarButton(p_name, p_face);
        button->setFaceScale(faceScale, faceScale);
        return button;
    };
    m_btnDoctors = barButton("doctors", FACE_DOCTORS);
    m_btnDoctors->signalOnMouseClick.add(m_host.receiver(), [&host](core::Button*) { host.onBtnDoctors(); });
    m_btnCards = barButton("cards", FACE_CARDS);
    m_btnCards->signalOnMouseClick.add(m_host.receiver(), [&host](core::Button*) { host.onBtnCards(); });
    m_btnWheel = m_host.adoptWheelButton(base::makeOwned<WheelButton>(bag));
    m_btnWheel->init();
    m_btnWheel->addToContainer(content);
    m_btnWheel->signalOnMouseClick.add(m_host.receiver(), [&host](core::Button*) { host.onBtnWheel(); });
    m_btnGifts = barButton("gifts", socialLinked() ? FACE_GIFTS : FACE_FACEBOOK);
    m_btnGifts->signalOnMouseClick.add(m_host.receiver(), [&host](core::Button*) { host.onBtnGifts(); });
    m_btnSettings = barButton("settings", FACE_SETTINGS);
    m_btnSettings->setSoundEnabled(false);
    m_btnSettings->signalOnMouseClick.add(m_host.receiver(), [&host](core::Button*) { host.onBtnSettings(); });
    m_btnGoogleLogin = barButton("google", FACE_GOOGLE);
    m_btnGoogleLogin->setVisible(false);
    m_btnGoogleLogin->signalOnMouseClick.add(m_host.receiver(), [&host](core::Button*) { host.onBtnGoogle(); });

    const double assets = screen != nullptr ? screen->assetsScale() : 1;
    m_btnOffer = m_host.addBarButton("offer", FACE_OFFER);
    m_btnOffer->setFaceScale(assets * OFFER_SCALE, assets * OFFER_SCALE);
    m_btnOffer->setScaleContainer(true);
    m_btnOffer->signalOnMouseClick.add(m_host.receiver(), [&host](core::Button*) { host.onBtnOffer(); });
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

    m_btnTool = m_host.addBarButton("tool", FACE_TOOL);
    m_btnTool->setFaceScale(assets * TOOL_SCALE, assets * TOOL_SCALE);
    m_btnTool->setLabel();
    m_btnTool->setFontSize(TOOL_FONT_SIZE);
    m_btnTool->setLabelOffsetX(TOOL_LABEL_X);
    m_btnTool->setLabelOffsetY(TOOL_LABEL_Y);
    m_btnTool->setText("Tool!");
    m_btnTool->setUserData(0);
    m_btnTool->setVisible(core::Switches::isEditor);
    m_btnTool->signalOnMouseClick.add(m_host.receiver(),
                                      [&host](core::Button* p_button) { host.onBtnLevel(p_button); });

    core::iRenderSystem* render = bag->renderSystem();
    for (auto [mark, button] : {std::pair{&m_iconNotificationDoctor, m_btnDoctors.live()},
                                std::pair{&m_iconNotificationCard, m_btnCards.live()}}) {
        *mark = render->createSprite();
        (*mark)->initialize(std::string(NOTIFICATION));
        (*mark)->setScale(assets * MenuScreen::NOTIFICATION_SCALE, assets * MenuScreen::NOTIFICATION_SCALE);
        (*mark)->setPosition(button->faceWidth() / 2.0 - MenuScreen::NOTIFICATION_INSET_X,
                             -button->faceHeight() / 2.0 + MenuScreen::NOTIFICATION_INSET_Y);
        (*mark)->addToContainer(button->container());
        (*mark)->setVisible(false);
    }
}

void MapMenuBar::refreshBarVisibility() {
    const int completed = m_host.completedLevel();
    const bool editor = core::Switches::isEditor;
    if (m_btnWheel.live() != nullptr) m_btnWheel->setVisible(completed >= WHEEL_FROM);
    m_btnDoctors->setVisible(completed >= DOCTORS_FROM || editor);
    m_btnCards->setVisible(completed >= CARDS_FROM || editor);
    m_btnGifts->setVisible(true);
    m_btnSettings->setVisible(true);
    m_btnGoogleLogin->setVisible(false);
    m_btnTool->setVisible(editor);
}

void MapMenuBar::initButtons() {
    const int bottom = static_cast<int>(m_host.screenHeight()) - MenuScreen::m_bottomOffset + m_host.screenOffsetY();
    // On a phone narrower than 9:16 the left group can run into the right one
    // (the wheel onto the gifts): then the slots share the width evenly.
    const int slots = (m_btnDoctors->visible() ? 1 : 0) + (m_btnCards->visible() ? 1 : 0) +
                      (m_btnWheel.live() != nullptr && m_btnWheel->visible() ? 1 : 0) + 2;
    double edge = MenuScreen::m_leftOffset;
    double step = MenuScreen::m_button_step;
    if (m_host.screenWidth() - 2 * edge < (slots - 2) * step + MIN_GROUP_GAP) {
        edge = NARROW_EDGE;
        step = (m_host.screenWidth() - 2 * edge) / (slots - 1);
    }
    double left = edge + m_host.screenOffsetX();
    if (m_btnDoctors->visible()) {
        m_btnDoctors->setPosition(left, bottom);
        left += step;
    }
    if (m_btnCards->visible()) {
        m_btnCards->setPosition(left, bottom);
        left += step;
    }
    if (m_btnWheel.live() != nullptr) m_btnWheel->setPosition(left, bottom);
    const double right = m_host.screenWidth() - edge + m_host.screenOffsetX();
    m_btnSettings->setPosition(right, bottom);
    m_btnGifts->setPosition(right - step, bottom);
    m_btnGoogleLogin->setPosition(right - step, bottom);
    m_btnGifts->setFaceTexture(socialLinked() ? FACE_GIFTS : FACE_FACEBOOK);
    m_btnOffer->setPosition(m_host.screenWidth() - MenuScreen::OFFER_RIGHT + m_host.screenOffsetX(),
                            MenuScreen::OFFER_TOP + m_host.screenOffsetY());
    m_btnTool->setPosition(m_host.screenCentreX() + MenuScreen::TOOL_RIGHT_OF_CENTRE + m_host.screenOffsetX(),
                           m_host.screenHeight() - MenuScreen::TOOL_ABOVE_BOTTOM + m_host.screenOffsetY());
}

void MapMenuBar::refreshFBID() {
    if (m_btnGifts.live() != nullptr) m_btnGifts->setFaceTexture(socialLinked() ? FACE_GIFTS : FACE_FACEBOOK);
}

void MapMenuBar::greyMarks(bool p_grey) {
    for (core::iSprite* mark : {m_iconNotificationDoctor.get(), m_iconNotificationCard.get()}) {
        if (mark == nullptr) continue;
        const double shade = p_grey ? 0.5 : 1;
        mark->setColor(shade, shade, shade);
    }
}

void MapMenuBar::enableButtons() {
    if (!m_btnOffer.live()) return;
    for (core::Button* button : {m_btnOffer.live(), m_btnSettings.live(), m_btnGifts.live(), m_btnGoogleLogin.live(),
                                 m_btnDoctors.live(), m_btnCards.live()}) {
        button->setEnabled(true);
    }
    m_btnWheel->setEnabled(true);
    greyMarks(false);
}

void MapMenuBar::disableButtons(bool p_all) {
    if (!m_btnOffer.live()) return;
    for (core::Button* button : {m_btnOffer.live(), m_btnSettings.live(), m_btnGifts.live(), m_btnGoogleLogin.live()}) {
        button->setEnabled(false);
    }
    if (!p_all) return;
    m_btnDoctors->setEnabled(false);
    m_btnCards->setEnabled(false);
    m_btnWheel->setEnabled(false);
    greyMarks(true);
}

void MapMenuBar::disableButtonsExceptDoctors() {
    disableButtons();
    if (!m_btnDoctors.live()) return;
    m_btnDoctors->setEnabled(true);
    m_btnCards->setEnabled(false);
    m_btnWheel->setEnabled(false);
}

void MapMenuBar::disableButtonsExceptCards() {
    disableButtons();
    if (!m_btnCards.live()) return;
    m_btnDoctors->setEnabled(false);
    m_btnCards->setEnabled(true);
    m_btnWheel->setEnabled(false);
}

void MapMenuBar::refreshNotifications() {
    GuiRequirements* bag = m_host.services();
    game::Progress* progress = bag != nullptr ? bag->progress() : nullptr;
    if (progress == nullptr || !m_iconNotificationDoctor) return;
    m_iconNotificationDoctor->setVisible(progress->canUpgradeDoctor() || progress->canUpgradeBoost() != 0);
    bool cardDue = false;
    const int completed = m_host.completedLevel();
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

void MapMenuBar::disposeBtnWheel() {
    if (m_btnWheel.live() != nullptr) m_btnWheel->disposeAnimation();
}

int MapMenuBar::getBtnDoctorsX() const { return static_cast<int>(m_btnDoctors->x() - m_host.screenOffsetX()); }

int MapMenuBar::getBtnDoctorsY() const {
    return static_cast<int>(m_btnDoctors->y() - m_btnDoctors->height() / 2 - m_host.screenOffsetY());
}

int MapMenuBar::getBtnCardsX() const { return static_cast<int>(m_btnCards->x() - m_host.screenOffsetX()); }

int MapMenuBar::getBtnCardsY() const {
    return static_cast<int>(m_btnCards->y() - m_btnCards->height() / 2 - m_host.screenOffsetY());
}

void MapMenuBar::hideOffer() {
    if (m_btnOffer.live() != nullptr) m_btnOffer->setVisible(false);
}

void MapMenuBar::_destroy() {
    // The marks hang in the doctors' and cards' buttons, which go after the bar.
    m_iconNotificationDoctor = nullptr;
    m_iconNotificationCard = nullptr;
}

}  // namespace gui
