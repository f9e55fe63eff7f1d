/*
 * Shows the settings page and carries taps on to the systems that hold the settings, or to signals
 * for the popup's owner. _init() lays out the buttons and labels, localize() fills in the wording,
 * and show() reads the sound state and the player id afresh, since both can change while the page
 * is closed. The popup keeps no settings of its own: the switches are read from the progress and
 * the sound system, and the handlers write back there. Buttons are found again by name, so one
 * that was not built is passed over.
 */
#include "gui/popups/settings/SettingsPopup.h"

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Tween.h"
#include "core/Session.h"
#include "core/SoundsSystem.h"
#include "core/platform/Platform.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/server/NetworkSystem.h"
#include "core/utils/SystemUtil.h"
#include "game/GameSystem.h"
#include "game/progress/Progress.h"
#include "gui/FontColor.h"
#include "gui/popups/ButtonCaption.h"
#include "gui/popups/PanelSize.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

void SettingsPopup::_init() {
    // The proportion goes in before the base init; the container and m_popupHeight are read only
    // after it. Positions below are measured from the panel's centre, which puts its upper edge at
    // minus half the height.
    setPanelProportion(HEIGHT_FACTOR);
    Popup::_init();
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (!m_panelContainer || render == nullptr) return;
    const double top = -m_popupHeight / 2.0;

    // Measured from the upper edge, the rows stand at 78, 132, 186 and, for the notifications,
    // 240. Where the facebook row is not built, the two rows after it move up one step, to 132 and
    // 186.
    double y = top + BUTTONS_TOP;
    wideButton("support", SUPPORT_FACE, y)->signalOnMouseClick.add(this, &SettingsPopup::onSupport);
    if (!core::Platform::IS_PLATFORM_FB()) {
        y += BUTTON_STEP;
        wideButton("facebook", WIDE_FACE, y)->signalOnMouseClick.add(this, &SettingsPopup::onFacebook);
    }
    y += BUTTON_STEP;
    wideButton("languages", WIDE_FACE, y)->signalOnMouseClick.add(this, &SettingsPopup::onLanguages);

    auto notifications = base::makeOwned<NotificationButton>(m_modules);
    notifications->init();
    notifications->setPosition(0, y + BUTTON_STEP);
    notifications->addToContainer(m_panelContainer.get());
    notifications->signalOnMouseClick.add(this, &SettingsPopup::onNotifications);
    // The popup's element list takes the button over; m_notifications is a plain pointer to it and
    // owns nothing.
    m_notifications = addElement(std::move(notifications));
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->progress() != nullptr) {
        m_notifications->setActive(base::json::flag(bag->progress()->settings(), "push_notifications_on"));
    }

    const double togglesY = m_popupHeight / 2.0 - TOGGLES_BOTTOM;
    toggle("sound", SOUND_ICON, -TOGGLE_GAP, togglesY)->signalOnMouseClick.add(this, &SettingsPopup::onSound);
    toggle("music", MUSIC_ICON, TOGGLE_GAP, togglesY)->signalOnMouseClick.add(this, &SettingsPopup::onMusic);

    // Stacked upwards from the toggles: in a panel 600 high the toggles stand at 252, the id at
    // 206 and the build line at 186. Both heights are kept because the labels are centred on them
    // again when their text is set.
    m_idY = togglesY - ID_ABOVE_TOGGLES;
    m_buildY = m_idY - BUILD_ABOVE_ID;
    for (base::Owned<core::Label>* label : {&m_playerId, &m_build}) {
        *label = base::makeOwned<core::Label>();
        (*label)->init(0, 0, m_panelContainer.get(), "", render);
        (*label)->setColor(FontColor::TEXT);
    }
    m_playerId->setFontSize(0.8);
    m_build->setFontSize(BUILD_FONT_SIZE);
    // Faint beside the player id, yet readable: a deep blue on the blue page
    // rather than a see-through white.
    m_build->setColor(FontColor::ON_PAGE_FAINT);
    placeCloseButton();
}

// Relies on _init() having checked m_modules and the panel container. The caption stays empty
// until localize() sets it.
core::Button* SettingsPopup::wideButton(const std::string& p_name, const char* p_face, double p_y) {
    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    core::Button* button = addButton(p_name, p_face, m_panelContainer.get());
    button->setFaceScale(scale, scale);
    button->scaleEffect = true;
    button->setPosition(0, p_y);
    button->setLabel();
    button->setFontSize(CAPTION_FONT_SIZE);
    return button;
}

// Both states use the same round face, so the strength of the icon is what tells them apart.
core::Button* SettingsPopup::toggle(const std::string& p_name, const char* p_icon, double p_x, double p_y) {
    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    core::Button* button = addButton(p_name, TOGGLE_FACE, m_panelContainer.get());
    button->addFaceSelected(TOGGLE_FACE);
    button->setFaceScale(scale, scale);
    button->setFaceSelectedScale(scale, scale);
    button->setToggle(true);
    button->setSelected(false);
    button->setPosition(p_x, p_y);
    // The selected face shows the icon at full strength, the other faded.
    const std::size_t first = p_name == "sound" ? 0 : 2;
    // Sound fills slots 0 and 1 of m_icons and music 2 and 3, the selected icon first. Any name
    // but "sound" takes the second pair, so a third toggle would need slots of its own.
    for (std::size_t i = 0; i < 2; ++i) {
        base::Owned<core::iSprite>& icon = m_icons[first + i];
        icon = m_modules->renderSystem()->createSprite();
        icon->initialize(p_icon);
        icon->setScale(scale, scale);
        icon->setAlpha(i == 0 ? 1 : UNSELECTED_ALPHA);
        icon->addToContainer(i == 0 ? button->faceSelectedContainer() : button->faceContainer());
    }
    return button;
}

// A label is placed by its upper left corner: one 120 wide and 20 high, centred on y 50, goes to
// (-60, 40).
void SettingsPopup::centre(core::Label& p_label, double p_y) {
    p_label.setPosition(-p_label.width() / 2.0, p_y - p_label.height() / 2.0);
}

// A tag with neither separator is kept whole, because find_first_of() then returns npos and
// substr() takes everything. An empty tag leaves the line ending in a space.
std::string SettingsPopup::buildText(const std::string& p_firstLanguage) {
    // The language part of a tag such as "en-US" or "en_US".
    const std::string language = p_firstLanguage.substr(0, p_firstLanguage.find_first_of("-_"));
    return std::string("Build: ") + game::GameSystem::VERSION_TEXT + " " + language;
}

std::string SettingsPopup::deviceLanguage() const { return core::SystemUtil::firstPreferredLanguage(); }

void SettingsPopup::show(core::iDisplayObject* p_parent) {
    Popup::show(p_parent);
    GuiRequirements* bag = modules();
    if (bag != nullptr && bag->tutorial() != nullptr) bag->tutorial()->hide();
    // The effects toggle follows gfx() and the music toggle active(); without a sound system both
    // show as off.
    core::SoundsSystem* sounds = bag != nullptr ? bag->soundSystem() : nullptr;
    if (auto* sound = dynamic_cast<core::Button*>(getElement("sound"))) sound->setSelected(sounds && sounds->gfx());
    if (auto* music = dynamic_cast<core::Button*>(getElement("music"))) music->setSelected(sounds && sounds->active());
    showPlayerId();
    if (m_build) {
        m_build->setText(buildText(deviceLanguage()));
        centre(*m_build, m_buildY);
    }
}

// The counterpart of show(): the tutorial hidden there comes back before the base closes the
// popup.
void SettingsPopup::hide(bool p_withFade) {
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->tutorial() != nullptr) bag->tutorial()->show();
    Popup::hide(p_withFade);
}

void SettingsPopup::showPlayerId() {
    if (!m_playerId) return;
    // The message needs both conditions. On other devices an empty id leaves the translated label
    // with nothing after it. Either text has its own width, hence the centring at the end.
    if (core::Session::PID().empty() && core::SystemUtil::isDesktop()) {
        m_playerId->setText(core::LocalizationSystem::trans(NO_PLAYER_ID_DESKTOP));
    } else {
        m_playerId->setText(core::LocalizationSystem::trans(PLAYER_ID_TEXT) + " " + core::Session::PID());
    }
    centre(*m_playerId, m_idY);
}

void SettingsPopup::localize() {
    setTitle(core::LocalizationSystem::trans(TITLE), PanelSize::titleWrap(m_popupWidth));
    // A language chosen while the popup is open reaches its player-id line too.
    showPlayerId();
    if (auto* support = dynamic_cast<core::Button*>(getElement("support"))) {
        ButtonCaption::fit(*support, core::LocalizationSystem::trans(SUPPORT_TEXT), CAPTION_FONT_SIZE);
    }
    // FACEBOOK_TEXT is the caption itself and not a translation key like the others, so it is set
    // as it stands.
    if (auto* facebook = dynamic_cast<core::Button*>(getElement("facebook"))) facebook->setText(FACEBOOK_TEXT);
    if (auto* languages = dynamic_cast<core::Button*>(getElement("languages"))) {
        ButtonCaption::fit(*languages, core::LocalizationSystem::trans(LANGUAGES_TEXT), CAPTION_FONT_SIZE);
    }
}

void SettingsPopup::onSupport(core::Button* p_button) {
    core::SystemUtil::openSupport();
    // The page opens outside the game and takes a moment: the button rests
    // greyed meanwhile, so the tap shows it was taken and no second page opens.
    if (p_button == nullptr) return;
    p_button->setEnabled(false);
    if (base::Tween* wait = base::TweenClock::shared().timer(SUPPORT_REST_S).live()) {
        wait->onComplete(this, &SettingsPopup::onSupportRested);
    }
}

// Finds the button by name when the rest is over, instead of holding a pointer to it through the
// wait.
void SettingsPopup::onSupportRested() {
    if (auto* support = dynamic_cast<core::Button*>(getElement("support"))) support->setEnabled(true);
}

// The new value is worked out once and then goes to the progress, the server and the switch, so
// the three agree. Without a network system the server step alone is left out.
void SettingsPopup::onNotifications() {
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->progress() == nullptr) return;
    // In memory and on the server only; the progress stores its settings itself.
    const bool on = !base::json::flag(bag->progress()->settings(), "push_notifications_on");
    bag->progress()->setUnsavedSetting("push_notifications_on", on ? 1 : 0);
    const base::json::Json& settings = bag->progress()->settings();
    core::SoundsSystem* sounds = bag->soundSystem();
    if (bag->networkSystem() != nullptr) {
        // The action carries the effects, music and language settings along with the changed one.
        // Switches travel as 1 or 0, and a missing sound system counts as off.
        nlohmann::ordered_json data;
        data["gfx"] = sounds != nullptr && sounds->gfx() ? 1 : 0;
        data["music"] = sounds != nullptr && sounds->active() ? 1 : 0;
        data["push_notifications_on"] = on ? 1 : 0;
        data["lang"] = base::json::text(settings, "lang");
        bag->networkSystem()->addAction(ACTION_SAVE_SETTINGS, data);
    }
    if (m_notifications != nullptr) m_notifications->setActive(on);
}

void SettingsPopup::onSound(core::Button*) {
    if (GuiRequirements* bag = modules()) bag->toggleEffects();
}

void SettingsPopup::onMusic(core::Button*) {
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->soundSystem() == nullptr) return;
    core::SoundsSystem& sounds = *bag->soundSystem();
    // The toggle comes first, so active() below already gives the new state. When the music comes
    // on, the last loop is stopped before the one for the menu or the level starts.
    sounds.toggle();
    if (sounds.active()) {
        sounds.stopLastLoop();
        sounds.startLoop(core::SoundsSystem::inMenu ? MENU_MUSIC : LEVEL_MUSIC);
    } else {
        sounds.stopAll();
    }
    bag->saveSettings();
}

void SettingsPopup::_destroy() {
    // The icons hang in the toggles' faces, so they are released before the base takes down its
    // buttons.
    for (base::Owned<core::iSprite>& icon : m_icons) icon = nullptr;
    m_playerId = nullptr;
    m_build = nullptr;
    Popup::_destroy();
}

}  // namespace gui
