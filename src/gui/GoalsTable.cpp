/*
 * Lays out the goals table around the screen's centre, slides its rows in and can fade it all
 * away. Init subscribes to the render tick, then builds the band, the box, the masked content, the
 * title and one row per non-null goal. Each row is parked one table width to the left, with a
 * timer that calls slideRow. The fade is a separate step, begun by startFade and ended by
 * signalOnFaded. Row positions derive from the screen size read at init, so they hold only after
 * it.
 */
#include "gui/GoalsTable.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/utils/MathUtil.h"
#include "game/definitions/AssetDefinition.h"
#include "game/definitions/PawnDefinition.h"
#include "game/definitions/boost/BoostDefinition.h"
#include "game/definitions/level/LevelConditionDefinition.h"

namespace gui {

namespace {
// The width the layout of the table was drawn for.
constexpr double DESIGN_WIDTH = 414;
constexpr double DESIGN_HEIGHT = 224;
constexpr double WINDOW_INSET = 30;
constexpr double WINDOW_SHIFT = 10;
}  // namespace

// A kill goal takes the enemy icon whatever else it carries; then the goal's own file counts, then
// its definitions, where a boost with an asset overrides a pawn. With none of these the file stays
// empty and the row leaves the icon out. A goal's own scale of 0.8 becomes 0.4 here.
GoalsTable::Icon GoalsTable::iconFor(const game::LevelConditionDefinition& p_goal) {
    if (p_goal.type == game::LevelConditionDefinition::TYPE_KILL) return {ENEMY_ICON, ICON_FACTOR};
    if (!p_goal.icon_file().empty()) return {p_goal.icon_file(), p_goal.icon_scale() * ICON_FACTOR};
    Icon icon;
    if (p_goal.pawnDefinition)
        icon = {p_goal.pawnDefinition->icon_file(), p_goal.pawnDefinition->icon_scale() * ICON_FACTOR};
    if (p_goal.boostDefinition && p_goal.boostDefinition->asset) {
        icon = {p_goal.boostDefinition->asset->file, p_goal.boostDefinition->asset->scale * ICON_FACTOR};
    }
    return icon;
}

std::string GoalsTable::textFor(const game::LevelConditionDefinition& p_goal) {
    const std::string key = p_goal.title();
    const std::string count = std::to_string(p_goal.count);
    // Goals without a text of their own show their count alone.
    if (key.empty()) return count;
    return core::LocalizationSystem::trans(key) + " " + count;
}

GoalsTable::GoalsTable(core::iGuiModules* p_modules, Goals p_goals)
    : QMGuiElement(p_modules, 0, 0), m_goals(std::move(p_goals)) {
    if (m_container) m_container->setMouseEnabled(true);
}

double GoalsTable::rowRestX() const { return -m_tableWidth / 2 + ROW_LEFT; }

// Measured from the table's centre: on a screen 414 wide the table is 224 high, so row 0 rests at
// -112 + 42 = -70 and row 1 at -34.
double GoalsTable::rowRestY(int p_index) const { return -m_tableHeight / 2 + ROW_TOP + ROW_STEP * p_index; }

void GoalsTable::_init() {
    QMGuiElement::_init();
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    core::CoreScreen* screen = m_modules != nullptr ? m_modules->screen() : nullptr;
    // Leaving before m_listening is set tells _destroy that there is no subscription to undo.
    if (render == nullptr || screen == nullptr) return;
    // Its own tweens run on the tick while the level stands paused.
    render->addToUpdate(this, &GoalsTable::onRenderUpdate);
    m_listening = true;

    const double appWidth = screen->appWidth();
    const double appHeight = screen->appHeight();
    setPosition(appWidth / 2, appHeight / 2);
    m_tableWidth = appWidth;
    m_tableHeight = DESIGN_HEIGHT * m_tableWidth / DESIGN_WIDTH;

    m_graphicsBackgrounds = render->createSprite();
    m_graphicsBackgrounds->initialize(std::string(BAND));
    const double s = appHeight * BAND_SHARE / BAND_TEXTURE_HEIGHT;
    // One texture width, cut to a whole number and kept at 1 or more so the division below stays
    // defined. On a screen of 414 by 1100, s is about 1.014 and tile 105; 414 / 105 rounds up to
    // 4, and the stretched band, about 426 wide, covers the screen.
    const int tile = std::max(1, base::truncate(BAND_TEXTURE_WIDTH * s - 1));
    m_graphicsBackgrounds->setScale(s * core::MathUtil::ceil(appWidth / tile), s);
    m_graphicsBackgrounds->addToContainer(m_container.get());

    const double bandHeight = BAND_TEXTURE_HEIGHT * s;
    auto box = base::makeOwned<BlueBox>(m_modules, false, bandHeight * BOX_SHARE);
    box->init();
    box->addToContainer(m_container.get());
    box->setPosition(0, BOX_OFFSET_Y - box->height() / 2);
    box->mouseEnabled(true);
    m_background = addElement(std::move(box));

    m_content = render->createContainer();
    m_content->setScaleX(1 / screen->guiScale());
    m_content->setScaleY(1 / screen->guiScale());
    m_container->add(m_content.get());
    // Rows on their way in stay hidden outside the box's window.
    const double transform = screen->transformScale();
    const double boxWidth = m_background->width();
    // With a box 300 wide on a table of 414 and a transform of 1, the window starts at 207 - 135 -
    // 10 = 62 and ends at 362.
    m_content->maskRect(base::truncate((m_tableWidth / 2 - (boxWidth - WINDOW_INSET) / 2 - WINDOW_SHIFT) * transform),
                        0, base::truncate(boxWidth * transform), base::truncate(appHeight * transform));

    auto title = base::makeOwned<core::ShadowLabel>(m_modules, "");
    title->setName("title");
    // Hung below its position: the title's top edge sits there.
    title->setVerticalAlign(core::ShadowLabel::VERTICAL_ALIGN_BOTTOM);
    title->setFontSize(TITLE_FONT_SIZE);
    title->setText(core::LocalizationSystem::trans("main6"));
    title->setPosition(0, -m_tableHeight / 2 - TITLE_RISE);
    title->addToContainer(m_content.get());
    m_labelGoals = addElement(std::move(title));

    for (std::size_t i = 0; i < m_goals.size(); ++i) {
        if (!m_goals[i]) continue;
        // Counts the rows made, not the goals read, so a null goal leaves no gap in positions or
        // delays.
        const int index = static_cast<int>(m_rows.size());
        const Icon icon = iconFor(*m_goals[i]);
        auto row = base::makeOwned<GoalsTableRow>(m_modules);
        row->init();
        row->setup(icon.file, icon.factor, textFor(*m_goals[i]));
        row->addToContainer(m_content.get());
        // At a width of 414 the row waits at -157 - 414 = -571, and slideRow adds the 414 back.
        row->setPosition(rowRestX() - m_tableWidth, rowRestY(index));
        m_rows.push_back(addElement(std::move(row)));
        // Row 2 starts after 0.4 seconds; a slide takes 0.25, so each row sets off just before the
        // one above it has settled.
        base::Ref<core::Actuator> wait = addActuator(ROW_DELAY_SECONDS * index);
        if (core::Actuator* timer = wait.live()) timer->onComplete(this, &GoalsTable::slideRow, index);
    }
}

void GoalsTable::slideRow(int p_index) {
    if (p_index < 0 || p_index >= static_cast<int>(m_rows.size())) return;
    core::GuiElement* row = m_rows[static_cast<std::size_t>(p_index)];
    base::Ref<core::Actuator> slide = addActuator(
        ROW_SLIDE_SECONDS, row, {base::prop(&core::GuiElement::x, &core::GuiElement::setX, row->x() + m_tableWidth)});
    if (core::Actuator* tween = slide.live()) tween->ease(base::ease::expoOut);
}

void GoalsTable::startFade(double p_waitSeconds, double p_fadeSeconds) {
    if (m_destroyed || !m_container) return;
    base::Ref<core::Actuator> fade =
        addActuator(p_fadeSeconds, m_container.get(),
                    {base::prop(&core::iDisplayObject::alpha, &core::iDisplayObject::setAlpha, 0.0)});
    // With the default times the delay holds the table fully shown for 2 seconds, and onFaded runs
    // about 2.5 seconds after the call.
    if (core::Actuator* tween = fade.live()) tween->delay(p_waitSeconds).onComplete(this, &GoalsTable::onFaded);
}

void GoalsTable::onFaded() {
    setVisible(false);
    // Sent last, so listeners find the table already hidden.
    signalOnFaded.dispatch();
}

void GoalsTable::onRenderUpdate(int p_milliseconds) { onUpdate(p_milliseconds); }

void GoalsTable::_destroy() {
    if (m_listening && m_modules != nullptr && m_modules->renderSystem() != nullptr) {
        m_modules->renderSystem()->removeFromUpdate(this, &GoalsTable::onRenderUpdate);
    }
    // The tweens go first because they point at the rows and the container released below.
    m_actuators = nullptr;
    // The box, the title and the rows hang under the content and the band.
    destroyChildren();
    m_content = nullptr;
    m_graphicsBackgrounds = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
