// One speech scene of the tutorial: a doctor's portrait slides in at the bottom
// of the screen and a speech bubble beside it types one page of text after the
// other, a click turning the page. The guide makes one for every dialog, adds
// its container to its layer, ticks it and destroys it when it ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/ProcessState.h"
#include "base/Signal.h"
#include "core/AbstractClass.h"

namespace core {
class Actuators;
class iDisplayObject;
class iRenderSystem;
class iScreen;
class iSprite;
class iStatsSystem;
class Label;
class QMActuator;
struct MouseEvent;
}  // namespace core

namespace gui {

// One page of a dialog: its text (already translated) and, from this page on, the
// speaker's portrait and name key and the icons shown with the text.
struct DialogPage {
    std::string text;
    std::optional<std::string> doctor;
    std::optional<std::string> name;
    std::vector<std::string> icons;
};

class HeroDialog : public core::AbstractClass {
public:
    static constexpr double TEXT_SPEED = 0.02;  // seconds between two typed characters
    static constexpr double HERO_TIME = 0.2;    // seconds of the portrait's slide-in
    static constexpr double FADE_TIME = 0.25;   // seconds of the closing fade
    static constexpr int TEXT_WIDTH = 200;
    static constexpr const char* DEFAULT_DOCTOR = "Gr_Hero_Green_Frankenstein_1.png";
    static constexpr const char* DEFAULT_NAME = "main185";
    static constexpr const char* BUBBLE = "Gr_Ui_Bubble_Tutorial.png";
    static constexpr const char* TYPE_LEVEL = "level";
    static constexpr const char* TYPE_SCENE = "scene";

    // The running page number over every dialog; each construction restarts it.
    static inline int textID = 0;

    HeroDialog(int p_idAction, std::string p_type, core::iStatsSystem* p_statsSystem,
               core::iRenderSystem* p_graphicsSystem, const core::iScreen* p_screen, std::vector<DialogPage> p_texts,
               int p_dialogType = 1, int p_textID = 0);
    ~HeroDialog() override;

    // Builds everything hidden and shows the first page after the delay.
    void initDialog(double p_start_time = 0);
    core::iDisplayObject* container() const { return m_container.get(); }
    core::Actuators& actuators() { return *m_actuators; }
    void onUpdate(int p_delta);
    void setMouseEnabled(bool p_enabled);
    // Turns to the next page; after the last one a closing layout fades and ends.
    void onMouseUp();
    bool hasTexts() const { return !m_pages.empty(); }
    void hideBubble();
    bool initialized() const { return m_initialized; }
    int dialogType() const { return m_dialogType; }
    // What the bubble shows so far of the current page.
    const std::string& shownText() const { return m_shown; }
    std::size_t iconCount() const { return m_icons.size(); }
    double fontSize() const;
    core::iSprite* bubble() const { return m_bubble.get(); }
    core::iSprite* portrait() const { return m_doctor.get(); }
    const core::Label* textLabel() const { return m_text.get(); }
    // The control between the given left and right edges, from the given top
    // down, is one the player is to tap while this dialog stays: the dialog
    // rises as a whole until neither the doctor nor the bubble stands over it.
    void keepClearOf(double p_left, double p_right, double p_top);

    base::Signal<> signalOnEnd;

protected:
    void _destroy() override;

private:
    bool mirrored() const { return m_dialogType == 3 || m_dialogType == 7; }
    bool closesByTap() const { return m_dialogType == 1 || m_dialogType == 6; }
    void passTapsOnLastPage();
    double k() const;
    void show();
    void onTweenCompleted();
    void applyPage(const DialogPage& p_page);
    void initIcons(const DialogPage& p_page);
    void setText(const std::string& p_text);
    void showNextChar();
    void stopTyping();
    void onFaded();
    void onPointerUp(const core::MouseEvent& p_event);

    int m_idAction;
    std::string m_type;
    core::iStatsSystem* m_statsSystem;
    core::iRenderSystem* m_renderSystem;
    const core::iScreen* m_screen;
    std::vector<DialogPage> m_pages;
    int m_dialogType;

    base::Owned<core::iDisplayObject> m_container;
    base::Owned<core::iSprite> m_doctor;
    base::Owned<core::iSprite> m_bubble;
    base::Owned<core::Label> m_text;
    base::Owned<core::Label> m_name;
    std::vector<base::Owned<core::iSprite>> m_icons;
    base::Owned<core::Actuators> m_actuators;
    base::Ref<core::QMActuator> m_typing;

    double m_targetX = 0;
    double m_targetY = 0;
    double m_startX = 0;
    double m_startY = 0;
    double m_textCentreX = 0;
    double m_baseY = 0;  // the container's place before any rise
    bool m_withIcons = false;
    std::string m_toType;
    std::string m_shown;
    bool m_initialized = false;
    bool m_finished = false;
    bool m_fading = false;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"gui::HeroDialog", [] { textID = 0; }};
};

}  // namespace gui
