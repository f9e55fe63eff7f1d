// What the map knows about one of its patients, drawn as a tablet: the
// patient's picture and name, the diagnosis, the cause and the status. Cause
// and status stay vague until the patient's level has been completed. The
// tablet is built afresh at every showing and its pictures freed on hiding,
// so one popup serves every patient.
#pragma once

#include <array>

#include "core/gui/components/Label.h"
#include "game/definitions/disease/DiseaseInfoButtonDefinition.h"
#include "gui/popups/Popup.h"

namespace gui {

class DarkBlueBubble;
class TabletPartButton;
class TabletPartDiode;
class TabletPartSoundSpace;
class TabletScreenshot;
class TabletTextBox;

class NpcInfoPopup : public Popup {
public:
    static constexpr double WIDTH_OF_HEIGHT = 0.52;
    static constexpr double HEIGHT_OF_WIDTH = 1.75;
    static constexpr double SCREEN_HEIGHT = 400;
    static constexpr double NAME_FONT_SIZE = 0.9;
    // Layout in interface units.
    static constexpr double PART_TOP = 24;      // speaker and light below the panel's top
    static constexpr double DIODE_RIGHT = 40;   // the light left of the panel's right edge
    static constexpr double SCREEN_Y = -6;      // the screen's centre below the panel's
    static constexpr double SCREEN_INSET = 12;  // the picture below the screen's top
    static constexpr double NAME_GAP = 8;
    static constexpr double BOX_GAP = 8;

    explicit NpcInfoPopup(core::iGuiModules* p_modules);

    void setInfo(const game::DiseaseInfoButtonDefinition& p_info) { m_info = p_info; }
    // Builds the tablet and shows it once its pictures have arrived; nothing
    // while an earlier showing still waits.
    void show(core::iDisplayObject* p_parent) override;
    void hide(bool p_withFade = false) override;

    bool loading() const { return m_loading; }
    bool treated() const;
    core::Label* nameLabel() const { return m_name.get(); }
    TabletTextBox* diagnosis() const { return m_boxes[0]; }
    TabletTextBox* reason() const { return m_boxes[1]; }
    TabletTextBox* status() const { return m_boxes[2]; }
    TabletScreenshot* picture() const { return m_picture.get(); }

protected:
    void _init() override;
    void _destroy() override;

private:
    void onAllLoaded();
    void destroyTablet();
    void stopListening();

    game::DiseaseInfoButtonDefinition m_info;
    base::Ref<core::iDisplayObject> m_parent;
    base::Owned<TabletPartSoundSpace> m_soundSpace;
    base::Owned<TabletPartDiode> m_diode;
    base::Owned<TabletPartButton> m_homeButton;
    base::Owned<DarkBlueBubble> m_screen;
    base::Owned<TabletScreenshot> m_picture;
    base::Owned<core::Label> m_name;
    std::array<base::Owned<TabletTextBox>, 3> m_ownBoxes;
    std::array<TabletTextBox*, 3> m_boxes{};
    bool m_loading = false;
    bool m_listening = false;
};

}  // namespace gui
