// A patient's information button on the map: red until the patient's level is
// reached, green after; a click asks for the patient's popup.
#pragma once

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "game/definitions/disease/DiseaseInfoButtonDefinition.h"
#include "gui/QMGuiElement.h"

namespace gui {

class InfoButton : public QMGuiElement {
public:
    static constexpr const char* FACE = "Gr_Ui_Info_Popup_Icon_Red.png";
    static constexpr const char* FACE_SELECTED = "Gr_Ui_Info_Popup_Icon_Green.png";

    explicit InfoButton(core::iGuiModules* p_modules);

    void setInfoDefinition(const game::DiseaseInfoButtonDefinition* p_definition) { m_definition = p_definition; }
    const game::DiseaseInfoButtonDefinition* infoDefinition() const { return m_definition; }
    // Green when selected; clicks never change it.
    bool selected() const { return m_button != nullptr && m_button->selected(); }
    void setSelected(bool p_selected);
    void setFaceScale(double p_scale);

    core::Button* button() const { return m_button; }

    base::Signal<const game::DiseaseInfoButtonDefinition*> signalOnMouseClick;

private:
    void onClick();

    core::Button* m_button = nullptr;
    const game::DiseaseInfoButtonDefinition* m_definition = nullptr;
};

}  // namespace gui
