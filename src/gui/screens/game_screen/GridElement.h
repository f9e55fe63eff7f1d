// The still art behind a level's board in the style of its disease: the mesh
// background, a border along its top, a row of mesh strips across it, and
// durable-obstacle decorations filling three columns of margin on each side.
#pragma once

#include <string>
#include <vector>

#include "core/render/iSprite.h"
#include "gui/QMGuiElement.h"

namespace gui {

class GridElement : public QMGuiElement {
public:
    static constexpr int STRIPS = 13;
    // Board columns run from -3 to 3; the margin takes the columns beyond.
    static constexpr int BOARD_HALF_COLUMNS = 3;
    static constexpr int MARGIN_HALF_COLUMNS = 6;
    static constexpr int DURABLE_VARIANTS = 3;
    static constexpr double STRIP_SCALE_X = 1.25;
    static constexpr double STRIP_SCALE_DIVISOR = 0.8;
    static constexpr double DURABLE_SCALE = 0.75;
    static constexpr double BORDER_ROTATION = -1.57;

    GridElement(int p_disease, core::iGuiModules* p_modules, double p_width, double p_height);

    // "SS", "WW", "DM" or "BB"; empty for an unknown disease.
    static std::string prefix(int p_disease);

    int disease() const { return m_disease; }
    core::iSprite* background() const { return m_bg.get(); }
    const std::vector<base::Owned<core::iSprite>>& border() const { return m_border; }
    const std::vector<base::Owned<core::iSprite>>& strips() const { return m_strips; }
    const std::vector<base::Owned<core::iSprite>>& decorations() const { return m_decorations; }

protected:
    void _init() override;
    void _destroy() override;

private:
    base::Owned<core::iSprite> makeSprite(const std::string& p_texture);
    void addBorder();
    void addStrips();
    void addDecorations();

    int m_disease;
    std::string m_prefix;
    base::Owned<core::iSprite> m_bg;
    std::vector<base::Owned<core::iSprite>> m_border;
    std::vector<base::Owned<core::iSprite>> m_strips;
    std::vector<base::Owned<core::iSprite>> m_decorations;
};

}  // namespace gui
