/*
 * Draws the start page from a few numbers derived from the stage. init must come first, as it
 * keeps the stage pointer that the other methods read; without it nothing is drawn. init and
 * resizeBGWithStage set the background's size and call fit for the scale and centre, and each draw
 * then moves the hop on by one frame.
 */
#include "gui/PreLoaderScreen.h"

#include <cmath>
#include <numbers>

#include "runtime/Device.h"

namespace gui {

void PreLoaderScreen::init(runtime::iStage& p_stage) {
    m_stage = &p_stage;
    m_bgWidth = p_stage.width();
    m_bgHeight = p_stage.height();
    fit();
}

void PreLoaderScreen::resizeBGWithStage() {
    if (m_stage == nullptr || !hasBackground()) return;
    m_bgWidth = m_stage->width();
    m_bgHeight = m_stage->height() + BG_EXTRA_HEIGHT;
    fit();
}

void PreLoaderScreen::fit() {
    if (m_stage == nullptr) return;
    // A stage 1132 high gives scale 2; a stage without height falls back to 1.
    m_scale = m_stage->height() > 0 ? m_stage->height() / DESIGN_HEIGHT : 1;
    m_centreX = m_stage->width() / 2.0;
    m_centreY = m_stage->height() / 2.0;
}

void PreLoaderScreen::draw(runtime::iDisplayList& p_list) const {
    if (m_stage == nullptr) return;
    using Item = runtime::iDisplayList::Item;
    p_list.add(Item{Item::Kind::Box, 0, 0, m_bgWidth, m_bgHeight, DEFAULT_BG_COLOR, {}, 12});

    const double titleSize = TITLE_SIZE * m_scale;
    const double titleWidth = p_list.measure(TITLE, titleSize);
    p_list.add(Item{Item::Kind::Text, m_centreX - titleWidth / 2, m_centreY - titleSize, titleWidth, titleSize,
                    TITLE_COLOR, TITLE, titleSize});

    constexpr int pills = static_cast<int>(std::size(PILL_COLORS));
    const double size = PILL_SIZE * m_scale;
    const double step = size + PILL_GAP * m_scale;
    // There is one gap fewer than there are pills: at scale 1 the row is 5 * 24 - 10 = 110 wide
    // and starts 55 left of the centre.
    const double left = m_centreX - (pills * step - PILL_GAP * m_scale) / 2;
    for (int i = 0; i < pills; ++i) {
        // The integer division sets the five pills 0, 4, 9, 14 and 19 frames apart in a cycle of
        // 24. The negative half of the sine is cut to 0, so a pill rests for half its cycle and is
        // highest a quarter of the way in.
        const double phase = 2 * std::numbers::pi * (m_frame + i * HOP_FRAMES / pills) / HOP_FRAMES;
        const double hop = std::max(0.0, std::sin(phase)) * PILL_HOP * m_scale;
        p_list.add(Item{Item::Kind::Box,
                        left + i * step,
                        m_centreY + PILLS_BELOW_CENTRE * m_scale - hop,
                        size,
                        size,
                        PILL_COLORS[i],
                        {},
                        12});
    }
    ++m_frame;
}

}  // namespace gui
