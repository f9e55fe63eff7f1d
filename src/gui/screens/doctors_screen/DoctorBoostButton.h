// One boost selector of a doctor's boosts tab: the boost's icon on a toggle
// face, its level on a small red cube and a dot when it can be upgraded. A
// locked slot shows its icon as a dark silhouette under a padlock, without a
// level.
#pragma once

#include <memory>

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/Filters.h"
#include "core/render/iSprite.h"
#include "gui/QMGuiElement.h"

namespace core {}

namespace gui {

class DoctorBoostButton : public QMGuiElement {
public:
    static constexpr const char* FACE = "Gr_Ui_Button_Boost_Light.png";
    static constexpr const char* FACE_SELECTED = "Gr_Ui_Button_Boost_Dark.png";
    static constexpr double SELECTED_FACE_SHARE = 0.848;
    static constexpr const char* LEVEL_BG = "bg_red_cube_dark.png";
    static constexpr const char* LEVEL_BG_SELECTED = "bg_red_cube.png";
    static constexpr const char* NOTIFICATION = "Gr_Ui_Icon_Notification.png";
    static constexpr double ICON_SHARE = 0.8;
    static constexpr double LEVEL_FONT_SIZE = 0.6;
    // The silhouette of a locked boost.
    static constexpr double SILHOUETTE_RED = 0;
    static constexpr double SILHOUETTE_GREEN = 1.0 / 6;
    static constexpr double SILHOUETTE_BLUE = 1.0 / 3;
    // The padlock over a locked boost, where the level cube stands otherwise.
    static constexpr const char* LOCK = "Gr_Ui_Icon_Lock.png";
    static constexpr double LOCK_SCALE = 0.8;

    DoctorBoostButton(int p_id, GuiRequirements* p_modules);

    int id() const { return m_id; }
    void setSelected(bool p_selected);
    bool selected() const { return m_button != nullptr && m_button->selected(); }
    void setIcon(const std::string& p_texture);
    void setLevel(int p_level);
    void showNotification();
    void hideNotification();
    bool notificationVisible() const { return m_iconNotification && m_iconNotification->visible(); }
    // Locked look, and back.
    void disable();
    void enable();
    bool unlocked() const { return m_unlocked; }

    core::Button* button() const { return m_button; }
    core::Label* levelLabel() const { return m_levelLbl.get(); }
    core::iSprite* lock() const { return m_lock.get(); }
    double width() const override;
    double height() const override;

    // (the selector, whether it shows the unlocked look)
    base::Signal<DoctorBoostButton*, bool> signalOnMouseClick;

    static core::FilterPtr silhouette();

protected:
    void _destroy() override;

private:
    void onClick(core::Button*) { signalOnMouseClick.dispatch(this, m_unlocked); }

    int m_id;
    bool m_unlocked = true;
    core::Button* m_button = nullptr;
    base::Owned<core::iSprite> m_boostIcon;
    base::Owned<core::iSprite> m_levelBG;
    base::Owned<core::Label> m_levelLbl;
    base::Owned<core::iSprite> m_iconNotification;
    base::Owned<core::iSprite> m_lock;
};

}  // namespace gui
