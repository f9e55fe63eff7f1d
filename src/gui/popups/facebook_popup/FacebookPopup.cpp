/*
 * Shows how the social login stands and hands the player's wishes on through two signals. A click
 * on login locks the popup, starts a countdown and dispatches; the wait then ends through
 * connectingFailed, onConnectFBConfirmed or the countdown in onUpdate. Layout happens once in
 * _init, the texts arrive in localize, and refreshState picks the visible button from the session
 * whenever the popup is shown.
 */
#include "gui/popups/facebook_popup/FacebookPopup.h"

#include "base/Numbers.h"
#include "core/LocalizationSystem.h"
#include "core/Session.h"
#include "core/login/FacebookSession.h"
#include "core/platform/Platform.h"
#include "core/platform/PlatformSettings.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/utils/SystemUtil.h"
#include "game/definitions/ConfigDefinition.h"
#include "gui/FontColor.h"
#include "gui/popups/ButtonCaption.h"

namespace gui {

// The popup's size is worked out before the base _init, and every position below is measured from
// it. Without a panel or render system the method stops early and the labels and buttons stay
// null, which is why the other methods test them.
void FacebookPopup::_init() {
    const core::CoreScreen* screen = m_modules != nullptr ? m_modules->screen() : nullptr;
    if (screen != nullptr) {
        m_popupHeight = base::truncate((screen->appHeight() - HEIGHT_MARGIN) * screen->guiScale());
        m_popupWidth = base::truncate(m_popupHeight / PANEL_RATIO);
    }
    Popup::_init();
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (!m_panelContainer || render == nullptr) return;
    const double top = -m_popupHeight / 2.0;
    const double bottom = m_popupHeight / 2.0;
    const double assets = screen != nullptr ? screen->assetsScale() : 0.5;

    auto label = [&](base::Owned<core::Label>& p_label, double p_fontSize) {
        p_label = base::makeOwned<core::Label>();
        p_label->init(0, 0, m_panelContainer.get(), "", render);
        p_label->setFontSize(p_fontSize);
        p_label->setColor(FontColor::TEXT);
    };
    label(m_heading, HEADING_FONT_SIZE);
    m_heading->hAlignCenter();

    // The strips keep their drawn width and are flattened to stand a row apart.
    for (std::size_t i = 0; i < std::size(m_strips); ++i) {
        m_strips[i] = render->createSprite();
        m_strips[i]->initialize(std::string(STRIP));
        m_strips[i]->setScale(assets, assets);
        // The height is read after the first scaling, so only the vertical scale needs correcting:
        // a strip 100 high at scale 0.5 gets 0.5 * 50 / 100 = 0.25. A strip without height is left
        // alone, as it would divide by zero.
        if (m_strips[i]->height() > 0) m_strips[i]->setScale(assets, assets * STRIP_HEIGHT / m_strips[i]->height());
        m_strips[i]->setPosition(0, top + STRIPS_TOP + static_cast<double>(i) * STRIP_STEP);
        m_strips[i]->addToContainer(m_panelContainer.get());
        label(m_benefits[i], BENEFIT_FONT_SIZE);
        m_benefits[i]->setColor(FontColor::DIALOG);
        m_benefits[i]->hAlignLeft();
    }

    m_infoY = bottom - INFO_ABOVE_BOTTOM;
    label(m_info, INFO_FONT_SIZE);
    // A player whose social id is already known is not promised the reward, even when signed out
    // at the moment. Nothing in this class shows the label again.
    if (!core::FacebookSession::fb_uid().empty()) m_info->setVisible(false);

    // Heights count from the panel's middle: with a popup 600 high, bottom is 300, the buttons
    // stand at 258 and the status line at 222.
    const double buttonY = bottom - BUTTON_BOTTOM;
    m_statusY = buttonY - STATUS_ABOVE_BUTTON;
    label(m_status, STATUS_FONT_SIZE);

    const double scale = screen != nullptr ? screen->buttonsScale() : 0.5;
    auto button = [&](const char* p_name) {
        core::Button* made = addButton(p_name, BUTTON_FACE, m_panelContainer.get());
        made->setFaceScale(scale, scale);
        made->scaleEffect = true;
        // Both buttons share this spot, so refreshState must keep at most one of them visible.
        made->setPosition(0, buttonY);
        made->setLabel();
        made->setFontSize(BUTTON_FONT_SIZE);
        return made;
    };
    m_login = button("login");
    m_login->signalOnMouseClick.add(this, &FacebookPopup::onLogin);
    m_logout = button("logout");
    m_logout->signalOnMouseClick.add(this, &FacebookPopup::onLogout);
    m_logout->setVisible(false);

    placeCloseButton();
}

// On the network's own platform the player counts as signed in even when no account is linked.
bool FacebookPopup::signedIn() const { return core::FacebookSession::fb_linked() || core::Platform::IS_PLATFORM_FB(); }

void FacebookPopup::show(core::iDisplayObject* p_parent) {
    Popup::show(p_parent);
    refreshState();
}

bool FacebookPopup::loginAvailable() {
    return !core::SystemUtil::isDesktop() || core::PlatformSettings::desktopIdentity().has_value();
}

void FacebookPopup::refreshState() {
    if (m_login == nullptr || m_logout == nullptr) return;
    const bool in = signedIn();
    m_login->setVisible(!in && loginAvailable());
    m_logout->setVisible(in);
    if (!in && !loginAvailable()) {
        // No gems to promise for a login that cannot be had.
        if (m_info) m_info->setVisible(false);
        // The login button is hidden in this case, so the message takes its height instead of the
        // usual status line.
        setStatus(core::LocalizationSystem::trans(NO_LOGIN_DESKTOP), m_login->y());
        return;
    }
    if (!in) {
        // Wipes a failure or waiting text left from an earlier attempt.
        setStatus("");
        return;
    }
    // Once signed in, the promise of gems for signing in is gone for good.
    if (m_info) m_info->setVisible(false);
    setStatus(core::LocalizationSystem::trans(SIGNED_IN_TEXT, {core::FacebookSession::fb_name()}));
}

void FacebookPopup::onLogin(core::Button*) {
    // A second click during a wait is dropped, so it can neither restart the countdown nor
    // dispatch twice.
    if (waitingForFBLogin || !loginAvailable()) return;
    setStatus(core::LocalizationSystem::trans(WAITING_TEXT));
    // The wait is set up before the dispatch because a listener may answer at once. Were the flag
    // still down, connectingFailed would ignore that answer and the popup would then wait for one
    // already given.
    m_waitMs = WAIT_MS;
    setWaiting(true);
    signalOnLogin.dispatch();
}

void FacebookPopup::onLogout(core::Button*) {
    if (!waitingForFBLogin) signalOnLogout.dispatch();
}

void FacebookPopup::connectingFailed() {
    // A failure reported after the countdown ran out changes nothing. The popup stays open on
    // failure, so the player can try again.
    if (!waitingForFBLogin) return;
    setStatus(core::LocalizationSystem::trans(FAILED_TEXT));
    setWaiting(false);
    m_waitMs = 0;
}

void FacebookPopup::onConnectFBConfirmed() {
    // The flag has to fall first, since onBtnClose refuses while it is up.
    setWaiting(false);
    m_waitMs = 0;
    onBtnClose(nullptr);
}

void FacebookPopup::setWaiting(bool p_waiting) {
    waitingForFBLogin = p_waiting;
    // While a login runs, neither the backdrop nor the back key closes the popup.
    setLocked(p_waiting);
}

void FacebookPopup::onBtnClose(core::Button* p_button) {
    if (!waitingForFBLogin) Popup::onBtnClose(p_button);
}

void FacebookPopup::onUpdate(int p_milliseconds) {
    Popup::onUpdate(p_milliseconds);
    // Zero means no countdown runs. At 20 ms a call, the 5000 ms are used up on the 250th call,
    // which ends the wait as a failure.
    if (m_waitMs <= 0) return;
    m_waitMs -= p_milliseconds;
    if (m_waitMs > 0) return;
    m_waitMs = 0;
    connectingFailed();
}

// Labels are placed by their top left corner: one 200 wide and 20 high centred on 100 goes to
// (-100, 90). The text must be set beforehand, as its size decides the place.
void FacebookPopup::centre(core::Label& p_label, double p_y) {
    p_label.setPosition(-p_label.width() / 2.0, p_y - p_label.height() / 2.0);
}

void FacebookPopup::setStatus(const std::string& p_text) { setStatus(p_text, m_statusY); }

void FacebookPopup::setStatus(const std::string& p_text, double p_y) {
    if (!m_status) return;
    core::Label::setText(p_text, base::truncate(m_popupWidth - STATUS_MARGIN), *m_status);
    m_status->hAlignCenter();
    centre(*m_status, p_y);
}

void FacebookPopup::localize() {
    using core::LocalizationSystem;
    setTitle(TITLE);
    const double top = -m_popupHeight / 2.0;
    const int wrap = base::truncate(m_popupWidth - BENEFIT_MARGIN);
    if (m_heading) {
        core::Label::setText(LocalizationSystem::trans(HEADING), wrap, *m_heading);
        m_heading->setPosition(-wrap / 2.0, top + HEADING_TOP);
    }
    const std::string reward = std::to_string(game::ConfigDefinition::FB_REWARD);
    for (std::size_t i = 0; i < std::size(m_benefits); ++i) {
        if (!m_benefits[i]) continue;
        core::Label::setText(LocalizationSystem::trans(BENEFITS[i], {reward}), wrap, *m_benefits[i]);
        // This repeats the height formula of the strips in _init, less half the label's height, so
        // each text sits on the middle of its strip. The two must change together.
        m_benefits[i]->setPosition(
            -wrap / 2.0, top + STRIPS_TOP + static_cast<double>(i) * STRIP_STEP - m_benefits[i]->height() / 2.0);
    }
    if (m_info) {
        m_info->setText(LocalizationSystem::trans(INFO_TEXT, {reward}));
        centre(*m_info, m_infoY);
    }
    if (m_login != nullptr) ButtonCaption::fit(*m_login, LocalizationSystem::trans(LOGIN_TEXT), BUTTON_FONT_SIZE);
    if (m_logout != nullptr) ButtonCaption::fit(*m_logout, LocalizationSystem::trans(LOGOUT_TEXT), BUTTON_FONT_SIZE);
    if (m_status && signedIn()) {
        setStatus(LocalizationSystem::trans(SIGNED_IN_TEXT, {core::FacebookSession::fb_name()}));
    }
}

void FacebookPopup::_destroy() {
    // These labels and strips hang in the panel's container, so they are let go before the base
    // tears down the popup.
    m_heading = nullptr;
    m_status = nullptr;
    m_info = nullptr;
    for (std::size_t i = 0; i < std::size(m_strips); ++i) {
        m_strips[i] = nullptr;
        m_benefits[i] = nullptr;
    }
    Popup::_destroy();
}

}  // namespace gui
