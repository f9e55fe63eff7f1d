/*
 * Builds a fixed set of sprites once, all in the element's own container and all with textures
 * named after the disease's prefix. The steps of _init depend on each other: the background's
 * scale sets the height of the strips, and the first strip's size and scale set the grid and scale
 * of the margin blocks. Nothing here is moved or rebuilt until _destroy drops the sprites.
 */
#include "gui/screens/game_screen/GridElement.h"

#include <array>

#include "base/Numbers.h"
#include "core/render/iRenderSystem.h"
#include "core/utils/MathUtil.h"

namespace gui {

GridElement::GridElement(int p_disease, core::iGuiModules* p_modules, double p_width, double p_height)
    : QMGuiElement(p_modules, p_width, p_height), m_disease(p_disease), m_prefix(prefix(p_disease)) {}

std::string GridElement::prefix(int p_disease) {
    static constexpr std::array<const char*, 4> PREFIXES = {"SS", "WW", "DM", "BB"};
    // Diseases count from 1, so 1 gives the first prefix and 4 the last; 0 or 5 gives an empty
    // string.
    if (p_disease < 1 || p_disease > static_cast<int>(PREFIXES.size())) return {};
    return PREFIXES[static_cast<std::size_t>(p_disease - 1)];
}

base::Owned<core::iSprite> GridElement::makeSprite(const std::string& p_texture) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return {};
    base::Owned<core::iSprite> sprite = render->createSprite();
    sprite->initialize(m_prefix + p_texture);
    sprite->addToContainer(m_container.get());
    return sprite;
}

void GridElement::_init() {
    QMGuiElement::_init();
    m_bg = makeSprite("_Gr_Background_Tactical_Mesh_2.png");
    // Without a renderer makeSprite returns nothing, and the steps below use their sprites
    // unchecked, so building ends here.
    if (!m_bg) return;
    // Each axis is stretched on its own to fill the element: a 200 wide texture in a 400 wide
    // element gets a horizontal scale of 2. An empty texture keeps its scale, which avoids a
    // division by zero.
    if (m_bg->width() > 0 && m_bg->height() > 0) {
        m_bg->setScale(m_width / m_bg->width(), m_height / m_bg->height());
    }
    addBorder();
    addStrips();
    addDecorations();
}

void GridElement::addBorder() {
    for (int side = 0; side < 2; ++side) {
        base::Owned<core::iSprite> half = makeSprite("_Gr_Background_Tactical_Mesh_3.png");
        const double textureWidth = half->width();
        const double textureHeight = half->height();
        if (textureHeight <= 0) return;
        // Turned a quarter, the strip's height runs along the top edge.
        const double k = (m_width / 2) / textureHeight;
        // With an element of 400 by 300 and a texture of 20 by 100, k is 2: each half spans 200,
        // and y is -150 - 20 + 1 = -169, so the border overlaps the background by one unit.
        const double y = -m_height / 2 - (textureWidth * k) / 2 + 1;
        half->setRotation(BORDER_ROTATION);
        if (side == 0) {
            half->setScale(k, k);
            half->setPosition(-m_width / 2 + (textureHeight * k) / 2, y);
        } else {
            // The right half is the left one mirrored by the negative scale. It sits one unit
            // further in, at x = 99 against -100 in the same example, so the two overlap in the
            // middle.
            half->setScale(k, -k);
            half->setPosition(m_width / 2 - (textureHeight * k) / 2 - 1, y);
        }
        m_border.push_back(std::move(half));
    }
}

void GridElement::addStrips() {
    // A background scale of 1.6 gives 1.6 / 2 / 0.8 = 1.
    const double scaleY = m_bg->scaleY() / 2 / STRIP_SCALE_DIVISOR;
    // The middle strip first, then outwards in pairs.
    for (int step = 0; step < STRIPS; ++step) {
        // Steps 0, 1, 2, 3, 4 give 0, 1, -1, 2, -2, and the last of the 13 gives -6. The strip at
        // the centre is therefore the front of m_strips, which addDecorations measures.
        const int i = step == 0 ? 0 : ((step + 1) / 2) * (step % 2 == 1 ? 1 : -1);
        base::Owned<core::iSprite> strip = makeSprite("_Gr_Background_Tactical_Mesh_1.png");
        strip->setScale(STRIP_SCALE_X, scaleY);
        strip->setPosition(i * strip->width(), 0);
        m_strips.push_back(std::move(strip));
    }
}

void GridElement::addDecorations() {
    if (m_strips.empty()) return;
    const core::iSprite& strip = *m_strips.front();
    const double q = strip.scaleY() * DURABLE_SCALE;
    // Cutting the width to a whole number keeps the blocks on whole coordinates: 50.6 becomes 50,
    // and the block at c = 4, r = -3 stands at (200, -155).
    const int u = base::truncate(strip.width());
    for (int r = -BOARD_HALF_COLUMNS; r <= BOARD_HALF_COLUMNS; ++r) {
        for (int c = -MARGIN_HALF_COLUMNS; c <= MARGIN_HALF_COLUMNS; ++c) {
            if (c >= -BOARD_HALF_COLUMNS && c <= BOARD_HALF_COLUMNS) continue;
            const int n = core::MathUtil::intervalRandomInt(1, DURABLE_VARIANTS);
            base::Owned<core::iSprite> block = makeSprite("_Gr_Obstacle_Big_Durable_" + std::to_string(n) + ".png");
            block->setScale(q, q);
            block->setPosition(c * u, r * (u + 1) - 2);
            m_decorations.push_back(std::move(block));
        }
    }
}

void GridElement::_destroy() {
    m_decorations.clear();
    m_strips.clear();
    m_border.clear();
    m_bg = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
