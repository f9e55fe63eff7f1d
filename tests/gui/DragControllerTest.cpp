// Drag scrolling: rubber-band ends that spring back, hard ends for the shops,
// coasting after the release, and the whole path from real pointer events.
#include "gui/DragController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/render/RenderFixture.h"
#include "core/render/dummy/DummyDisplayObject.h"
#include "gui/DragController2.h"

namespace guitest {
namespace {

// A content container that only keeps its place.
class Content : public core::DummyDisplayObject {
public:
    double x() const override { return m_x; }
    double y() const override { return m_y; }
    void setX(double p_x) override { m_x = p_x; }
    void setY(double p_y) override { m_y = p_y; }
    void setPosition(double p_x, double p_y) override {
        m_x = p_x;
        m_y = p_y;
    }

private:
    double m_x = 0, m_y = 0;
};

constexpr int WINDOW = 400;
constexpr int ROWS = 1000;

struct Counts {
    int dragging = 0, dragFinished = 0, updating = 0, updateFinished = 0;
    void onDragging() { ++dragging; }
    void onDragFinished() { ++dragFinished; }
    void onUpdating() { ++updating; }
    void onUpdateFinished() { ++updateFinished; }
};

template <class Controller>
base::Owned<Controller> makeController(Content& p_content, Counts& p_counts, int p_max = ROWS, int p_reach = 50) {
    auto controller = base::makeOwned<Controller>(&p_content, 0, p_max, std::nullopt, WINDOW,
                                                  gui::DragController::DRAG_VERTICAL, p_reach, p_reach);
    controller->onDragging.add(&p_counts, &Counts::onDragging);
    controller->onDragFinished.add(&p_counts, &Counts::onDragFinished);
    controller->onUpdating.add(&p_counts, &Counts::onUpdating);
    controller->onUpdateFinished.add(&p_counts, &Counts::onUpdateFinished);
    return controller;
}

// Updates until coasting ends; the furthest the content went beyond the start.
template <class Controller>
double coastOut(Controller& p_controller, const Content& p_content, int p_limit = 1000) {
    double furthest = 0;
    for (int i = 0; i < p_limit && p_controller.coasting(); ++i) {
        p_controller.onUpdate(16);
        furthest = std::max(furthest, p_content.y() - p_controller.startLimit());
    }
    return furthest;
}

TEST(DragController, ACoastIntoTheStartRunsOnAndSpringsBackToRest) {
    const struct {
        double speed, furthest;
        int updates;
    } coasts[] = {{10, 25, 32}, {30, 71, 43}, {50, 111, 48}};
    for (const auto& coast : coasts) {
        Content content;
        Counts counts;
        auto controller = makeController<gui::DragController>(content, counts);
        content.setY(-coast.speed);
        controller->onMouseDown(100);
        controller->onMouseMove(0, 100 + coast.speed);  // lands exactly on the start, at that speed
        EXPECT_EQ(content.y(), 0);
        controller->onMouseUp();
        EXPECT_EQ(counts.dragFinished, 1);
        const double furthest = coastOut(*controller, content);
        EXPECT_NEAR(furthest, coast.furthest, 1) << coast.speed;
        EXPECT_EQ(counts.updating, coast.updates) << coast.speed;
        EXPECT_EQ(counts.updateFinished, 1);
        EXPECT_LE(std::abs(content.y()), 1) << coast.speed;
    }
}

TEST(DragController, PullingPastAnEndGivesLessAndLessAndARightReleaseStopsWhereItIs) {
    Content content;
    Counts counts;
    auto controller = makeController<gui::DragController>(content, counts);
    controller->onMouseDown(0);
    for (int y = 10; y <= 300; y += 10) controller->onMouseMove(0, y);
    EXPECT_GT(content.y(), 40);
    EXPECT_LE(content.y(), 55) << "settles near the reach";
    const double pulled = content.y();
    controller->onMouseMove(0, 290);  // back towards the range: followed at full rate
    EXPECT_EQ(content.y(), pulled - 10);
    EXPECT_EQ(counts.dragging, 31);

    // Past the end: the damped step is not cut to whole units.
    content.setY(controller->endLimit());
    controller->onMouseDown(0);
    controller->onMouseMove(0, -10);
    EXPECT_DOUBLE_EQ(content.y(), controller->endLimit() - 10);
    controller->onMouseMove(0, -20);
    EXPECT_DOUBLE_EQ(content.y(), controller->endLimit() - 10 - 10 * (1 - 10.0 / 50));

    // A press and release without a move: coasting stops where the content is.
    controller->onMouseUp();
    controller->onUpdate(16);
    const double beyond = content.y();
    controller->onMouseDown(0);
    controller->onMouseUp();
    EXPECT_FALSE(controller->coasting());
    controller->onUpdate(16);
    EXPECT_EQ(content.y(), beyond);
    EXPECT_EQ(counts.updateFinished, 1);

    controller->setMax(200);  // shorter than the window: one resting offset
    EXPECT_EQ(content.y(), beyond);
    EXPECT_EQ(controller->endLimit(), controller->startLimit());
    controller->destroy();
}

TEST(DragController, WildPullsFarPastBothEndsStayBoundedAndComeBackToRest) {
    Content content;
    Counts counts;
    auto controller = makeController<gui::DragController>(content, counts);
    controller->onMouseDown(0);
    // Pointer jumps of a big window, each far beyond the pull's reach.
    for (const double y : {3000.0, 6000.0, -2000.0, -9000.0, 5000.0, 12000.0, 14000.0, 16000.0}) {
        controller->onMouseMove(0, y);
        EXPECT_LT(std::abs(content.y()), 20000) << "after the pointer went to " << y;
    }
    controller->onMouseUp();
    coastOut(*controller, content, 10000);
    EXPECT_FALSE(controller->coasting());
    EXPECT_LE(content.y(), controller->startLimit() + 1);
    EXPECT_GE(content.y(), controller->endLimit() - 1);
}

TEST(DragController2, TheShopsStopHardAtBothEnds) {
    Content content;
    Counts counts;
    auto controller = makeController<gui::DragController2>(content, counts, ROWS, 1);
    controller->onMouseDown(0);
    controller->onMouseMove(0, 30);  // pulled down at the start
    EXPECT_EQ(content.y(), 0);
    EXPECT_EQ(controller->speed(), 0);
    controller->onMouseUp();
    controller->onUpdate(16);
    EXPECT_FALSE(controller->coasting()) << "a coast of speed 0 ends at the first update";
    EXPECT_EQ(counts.updating, 0);

    // A fast flick towards the end coasts and ends exactly on it.
    content.setY(controller->endLimit() + 100);
    controller->onMouseDown(100);
    controller->onMouseMove(0, 60);
    controller->onMouseUp();
    coastOut(*controller, content);
    EXPECT_EQ(content.y(), controller->endLimit());

    // Content no longer than the window never moves.
    Content shortList;
    auto gems = makeController<gui::DragController2>(shortList, counts, 300, 1);
    gems->onMouseDown(0);
    for (int y : {-40, 40, -10}) gems->onMouseMove(0, y);
    EXPECT_EQ(shortList.y(), 0);
}

// A popup's list, scrolled by the pointer events the renderer reports.
class DragFromPointerTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        controller = makeController<gui::DragController>(content, counts);
        renderer->s_onMouseDown.add(this, &DragFromPointerTest::onDown);
        renderer->s_onMouseMove.add(this, &DragFromPointerTest::onMove);
        renderer->s_onMouseUp.add(this, &DragFromPointerTest::onUp);
        device->signalOnFrame.add(this, &DragFromPointerTest::onTick);
    }
    void TearDown() override {
        controller = nullptr;
        RenderFixture::TearDown();
    }
    double scale() const { return renderer->screen()->transformScale(); }
    void onDown(int p_x, int p_y) { controller->onMouseDown(p_y / scale()); }
    void onMove(int p_x, int p_y) { controller->onMouseMove(p_x / scale(), p_y / scale()); }
    void onUp(int, int) { controller->onMouseUp(); }
    void onTick(double) { controller->onUpdate(16); }

    Content content;
    Counts counts;
    base::Owned<gui::DragController> controller;
};

TEST_F(DragFromPointerTest, AFlickScrollsCoastsAndComesToRest) {
    std::vector<std::pair<double, double>> flick;
    for (int y = 400; y >= 200; y -= 20) flick.emplace_back(160, y);
    device->drag(flick);
    device->runFrames(static_cast<int>(flick.size()) + 1);
    EXPECT_EQ(counts.dragging, 10);
    EXPECT_EQ(counts.dragFinished, 1);
    const double released = content.y();
    // The release frame's tick already takes the first coasting step.
    EXPECT_NEAR(released, -220 / scale(), 1);
    device->runFrames(120);
    EXPECT_FALSE(controller->coasting());
    EXPECT_LT(content.y(), released - 5 * 20 / scale()) << "it coasted on after the release";
    EXPECT_GE(content.y(), controller->endLimit() - 1);

    // Pulled down far beyond the start, it springs back.
    content.setY(0);
    std::vector<std::pair<double, double>> pull;
    for (int y = 100; y <= 500; y += 40) pull.emplace_back(160, y);
    device->drag(pull);
    device->runFrames(static_cast<int>(pull.size()));
    EXPECT_GT(content.y(), 20);
    EXPECT_LT(content.y(), 60);
    device->runFrames(120);
    EXPECT_LE(std::abs(content.y()), 1);
}

}  // namespace
}  // namespace guitest
