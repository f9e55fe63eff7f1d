// One condition of a locked level on the level-locked popup: the doctor's
// head with the level the doctor needs, the condition in words, and either a
// help button that leads to the training or a tick when it is met.
#pragma once

#include <memory>

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "game/definitions/PrerequisiteDefinition.h"
#include "gui/DarkBlueBubble.h"
#include "gui/QMGuiElement.h"
#include "gui/components/DynamicSprite.h"
#include "gui/components/SuccessPipe.h"
#include "gui/components/TextCube.h"

namespace gui {

class ConditionBox : public QMGuiElement {
public:
    static constexpr double DEFAULT_HEIGHT = 80;
    static constexpr const char* TEXT = "main454";
    static constexpr const char* HELP_FACE = "btn_round_green_medium.png";
    static constexpr const char* HELP_CAPTION = "?";
    static constexpr double INSET = 10;
    static constexpr double HEAD_ROOM = 12;  // of the box's height, kept free around the head
    static constexpr double CUBE_TUCK = 6;   // the cube overlaps the head's corner
    static constexpr double TEXT_FONT_SIZE = 0.8;
    static constexpr double TEXT_GAP = 8;
    static constexpr double HELP_FONT_SIZE = 1.2;
    static constexpr double SHADOW_DROP = 2;

    ConditionBox(core::iGuiModules* p_modules, std::shared_ptr<const game::PrerequisiteDefinition> p_prerequisite,
                 double p_height = DEFAULT_HEIGHT);

    double width() const override;
    double height() const override;
    // Places the parts once their pictures are in.
    void layout();
    bool met() const { return m_met; }
    const game::PrerequisiteDefinition& prerequisite() const { return *m_prerequisite; }
    // None when the condition is met.
    core::Button* getHelpBtn() const { return m_help; }
    DarkBlueBubble* frame() const { return m_frame; }
    core::Label* text() const { return m_text.get(); }
    DynamicSprite* head() const { return m_head; }
    TextCube* cube() const { return m_cube; }
    SuccessPipe* doneMark() const { return m_done; }

    base::Signal<const game::PrerequisiteDefinition&> signalOnHelp;

protected:
    void _destroy() override;

private:
    void onHelp(core::Button*);

    std::shared_ptr<const game::PrerequisiteDefinition> m_prerequisite;
    double m_boxHeight;
    bool m_met = false;
    DarkBlueBubble* m_frame = nullptr;
    base::Owned<core::Label> m_text;
    base::Owned<core::Label> m_textShadow;
    DynamicSprite* m_head = nullptr;
    TextCube* m_cube = nullptr;
    core::Button* m_help = nullptr;
    SuccessPipe* m_done = nullptr;
};

}  // namespace gui
