/*
 * Spins a ring of slices to a chosen grade while an arrow above it flicks along. The result is
 * decided by the caller: rotateWheel() gets the grade, turnFor() converts it to an angle, and one
 * tween turns the ring there. A second tween of the same length slows the arrow down. When the
 * ring stops, signalOnWheelComplete hands back the data given at the start.
 */
#include "gui/popups/buy_box_popup/BoxesWheel.h"

#include <algorithm>
#include <numbers>

#include "core/GfxLoader.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/tweens/QMActuator.h"
#include "gui/popups/buy_box_popup/WheelReward.h"
#include "gui/popups/buy_box_popup/WheelSlice.h"

namespace gui {

namespace {
constexpr double degToRad(double p_degrees) { return p_degrees * std::numbers::pi / 180; }
}  // namespace

BoxesWheel::BoxesWheel(core::iGuiModules* p_modules) : QMGuiElement(p_modules) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return;
    const double art = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    m_back = render->createSprite();
    m_back->initialize(std::string(BACK));
    m_back->setScale(art, art);
    m_back->addToContainer(m_container.get());

    m_rotating = render->createContainer();
    m_container->add(m_rotating.get());
    for (int i = 0; i < SLICES_NUM; ++i) {
        WheelSlice* slice = addElement(base::makeOwned<WheelSlice>(m_modules, GRADE_MAP[i], i % 2 == 1));
        slice->addToContainer(m_rotating.get());
        slice->setRotation(degToRad(SLICE_DEG * i));
        m_slices[i] = slice;
    }
    // Kits whose pages no one else holds fetch them now.
    if (std::any_of(m_slices.begin(), m_slices.end(), [](const WheelSlice* p_slice) {
            return p_slice->reward() != nullptr && p_slice->reward()->waiting();
        }))
        core::GfxLoader::start();

    // The pivot sits above the wheel's centre and the arrow hangs 9 below it, so turning the pivot
    // swings the arrow around its upper end instead of its middle.
    m_arrowPivot = render->createContainer();
    m_arrowPivot->setPosition(0, -ARROW_PIVOT_RADIUS);
    m_container->add(m_arrowPivot.get());
    m_arrow = render->createSprite();
    m_arrow->initialize(std::string(ARROW));
    m_arrow->setScale(art, art);
    m_arrow->setPosition(0, ARROW_HANG);
    m_arrow->addToContainer(m_arrowPivot.get());
}

double BoxesWheel::height() const { return m_back ? m_back->height() : 0; }

// Grade 4 is at index 3 of GRADE_MAP, so k = 6 - 3 = 3 and the turn is 180 + 1800 = 1980 degrees.
// Grade 6 is at index 0, where the modulo turns 6 into 0 and leaves just the five full turns. The
// clamp guarantees that find() succeeds, as the map holds each grade from 1 to 6.
double BoxesWheel::turnFor(int p_grade) {
    const int grade = std::clamp(p_grade, 1, SLICES_NUM);
    const auto slice = std::find(GRADE_MAP.begin(), GRADE_MAP.end(), grade) - GRADE_MAP.begin();
    const auto k = (SLICES_NUM - slice) % SLICES_NUM;
    return SLICE_DEG * static_cast<double>(k) + FULL_TURNS_DEG;
}

void BoxesWheel::rotateWheel(int p_grade, std::any p_data) {
    if (!m_rotating) return;
    m_data = std::move(p_data);
    // turnFor() counts from the rest position. Without this reset a second spin would start at the
    // last stop, and drawing the same grade again would not move the wheel at all.
    m_rotating->setRotation(0);
    base::Ref<core::QMActuator> turn = core::QMActuator::create(
        m_rotating.get(), ROTATION_DURATION,
        {base::prop(&core::iDisplayObject::rotation, &core::iDisplayObject::setRotation, degToRad(turnFor(p_grade)))});
    if (core::QMActuator* tween = turn.live()) {
        tween->ease(base::ease::expoOut).onComplete(this, &BoxesWheel::onRotated);
    }
    m_pointer.start();
    m_arrowSpeed = 1;
    // The arrow's speed falls from 1 to 0 with the same duration and easing as the wheel, so both
    // come to rest together; every update also moves the arrow one step.
    base::Ref<core::QMActuator> slow = core::QMActuator::create(
        this, ROTATION_DURATION, {base::prop(&BoxesWheel::arrowSpeed, &BoxesWheel::setArrowSpeed, 0)});
    if (core::QMActuator* tween = slow.live())
        tween->ease(base::ease::expoOut).onUpdate(this, &BoxesWheel::rotateArrow);
}

void BoxesWheel::rotateArrow() {
    if (m_arrowPivot) m_arrowPivot->setRotation(degToRad(m_pointer.step(m_arrowSpeed)));
}

void BoxesWheel::onRotated() {
    // The data is taken out before the signal goes out, so a listener may start the next spin with
    // new data without losing it.
    const std::any data = std::move(m_data);
    m_data.reset();
    signalOnWheelComplete.dispatch(data);
}

void BoxesWheel::_destroy() {
    m_arrow = nullptr;
    m_arrowPivot = nullptr;
    QMGuiElement::_destroy();
    // The slices hang in this container, so it is released only after the base class has done its
    // teardown.
    m_rotating = nullptr;
    m_back = nullptr;
}

}  // namespace gui
