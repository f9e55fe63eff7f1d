// The player's settings and two ways out of the game's own screens: support,
// the social login (not inside the social page), the languages, the
// notifications switch, the player's id and build, and the sound and music
// toggles at the bottom.
#pragma once

#include <string>

#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/components/NotificationButton.h"
#include "gui/popups/Popup.h"

namespace gui {

class SettingsPopup : public Popup {
public:
    static constexpr const char* NAME = "settings_popup";
    static constexpr const char* TITLE = "main108";
    static constexpr const char* SUPPORT_TEXT = "main109";
    static constexpr const char* FACEBOOK_TEXT = "Facebook";
    static constexpr const char* LANGUAGES_TEXT = "main110";
    static constexpr const char* PLAYER_ID_TEXT = "main450";
    // A desktop that never reached the game server has no player id yet: it
    // says so rather than show the label alone.
    static constexpr const char* NO_PLAYER_ID_DESKTOP = "main955";
    static constexpr const char* SUPPORT_FACE = "btn_blue_big.png";
    static constexpr const char* WIDE_FACE = "btn_green_long.png";
    static constexpr const char* TOGGLE_FACE = "btn_round_blue.png";
    static constexpr const char* SOUND_ICON = "icon_repro.png";
    static constexpr const char* MUSIC_ICON = "icon_note.png";
    static constexpr const char* MENU_MUSIC = "mus_menu_01";
    static constexpr const char* LEVEL_MUSIC = "mus_level_01";
    static constexpr const char* ACTION_SAVE_SETTINGS = "game:act_save_settings";
    static constexpr double HEIGHT_FACTOR = 1.5;
    static constexpr double BUTTONS_TOP = 78;
    static constexpr double BUTTON_STEP = 54;
    static constexpr double TOGGLES_BOTTOM = 48;
    static constexpr double TOGGLE_GAP = 40;
    static constexpr double ID_ABOVE_TOGGLES = 46;
    static constexpr double BUILD_ABOVE_ID = 20;
    // Big enough that the language after the build number reads as itself ("en", not "an").
    static constexpr double BUILD_FONT_SIZE = 0.72;
    static constexpr double UNSELECTED_ALPHA = 0.5;
    // How long the support button rests after opening the page.
    static constexpr double SUPPORT_REST_S = 2;
    static constexpr double CAPTION_FONT_SIZE = 1.1;

    explicit SettingsPopup(core::iGuiModules* p_modules) : Popup(p_modules, NAME) {}

    void show(core::iDisplayObject* p_parent) override;
    void hide(bool p_withFade = false) override;
    void localize() override;

    // "Build: 13.9.5.5029 en": the version, the build and the device's first language.
    static std::string buildText(const std::string& p_firstLanguage);

    NotificationButton* notifications() const { return m_notifications; }
    core::Label* playerId() const { return m_playerId.get(); }
    core::Label* build() const { return m_build.get(); }

    base::Signal<> signalOnBtnFacebook;
    base::Signal<> signalOnBtnLanguages;

protected:
    void _init() override;
    void _destroy() override;

private:
    core::Button* wideButton(const std::string& p_name, const char* p_face, double p_y);
    core::Button* toggle(const std::string& p_name, const char* p_icon, double p_x, double p_y);
    void centre(core::Label& p_label, double p_y);
    void showPlayerId();
    void onSupport(core::Button*);
    void onSupportRested();
    void onFacebook(core::Button*) { signalOnBtnFacebook.dispatch(); }
    void onLanguages(core::Button*) { signalOnBtnLanguages.dispatch(); }
    void onNotifications();
    void onSound(core::Button*);
    void onMusic(core::Button*);
    std::string deviceLanguage() const;

    NotificationButton* m_notifications = nullptr;
    base::Owned<core::Label> m_playerId;
    base::Owned<core::Label> m_build;
    base::Owned<core::iSprite> m_icons[4];
    double m_idY = 0;
    double m_buildY = 0;
};

}  // namespace gui
