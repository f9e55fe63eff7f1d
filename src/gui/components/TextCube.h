// A small red cube with a number on it, as the level-locked popup counts what a
// prerequisite still needs. The cube's picture loads on demand; every cube
// shares it, and destroying any cube disposes it for all.
#pragma once

#include <string>

#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/DynamicContainer.h"

namespace gui {

class TextCube : public DynamicContainer {
public:
    static constexpr const char* CUBE = "exports/DYNAMIC/bg_red_cube";
    static constexpr double CUBE_SCALE = 0.6;
    static constexpr double FONT_SIZE = 0.6;
    // The font's glyphs sit low in their box: nudged to look centred.
    static constexpr double TEXT_NUDGE_X = -1;
    static constexpr double TEXT_NUDGE_Y = -2;

    explicit TextCube(core::iGuiModules* p_modules);

    void setText(const std::string& p_text);

    core::iSprite* cube() const { return m_cube.get(); }
    core::Label* label() const { return m_label.get(); }

protected:
    void handleOnLoaded() override;
    void _destroy() override;

private:
    base::Owned<core::iSprite> m_cube;
    base::Owned<core::Label> m_label;
};

}  // namespace gui
