#include <gtest/gtest.h>

#include <cmath>

#include "ClipFixture.h"
#include "clip/Animation.h"
#include "clip/Atlas.h"
#include "clip/ClipStructure.h"
#include "clip/ClipStructureParser.h"
#include "clip/CurveTimeline.h"
#include "clip/RotateTimeline.h"

namespace {

using namespace clip;

// One bone "b" under a root, with set-up rotation 10, position (1, 2) and scale
// 2; the animation "a" holds the timelines given.
class TimelineFixture : public ::testing::Test {
protected:
    void TearDown() override { ClipStructureParser::knownStructures().clear(); }

    void load(const std::string& p_boneTimelines, const std::string& p_slotTimelines = "{}") {
        textures.add(RegionAttachment::DEV_TEXTURE);
        auto loader = std::make_shared<GAtlasTextureLoader>(textures, cliptest::pageBitmap());
        attachments =
            std::make_unique<GAtlasAttachmentLoader>(std::make_shared<Atlas>(cliptest::HERO_ATLAS, loader), textures);
        ClipStructureParser::knownStructures().clear();
        ClipStructureParser parser(attachments.get());
        const std::string json = R"({"bones": [{"name": "root"}, {"name": "b", "parent": "root", "x": 1, "y": 2,
            "rotation": 10, "scaleX": 2, "scaleY": 2}],
            "slots": [{"name": "b", "bone": "b", "attachment": "eye"}],
            "skins": {"default": {"b": {"eye": {}, "eye_closed": {}}}},
            "animations": {"a": {"bones": {"b": )" +
                                 p_boneTimelines + R"(}, "slots": {"b": )" + p_slotTimelines + "}}}}";
        data = parser.readStructureData(json, "timeline");
        structure = std::make_unique<ClipStructure>(data);
        bone = structure->getSymbol("b");
    }
    // Applies at p_time after the previous application at p_last.
    Symbol& at(double p_time, double p_last = -1) {
        data->getAnimation("a")->apply(*structure, p_last, p_time, true, data->getAnimation("a")->duration);
        return *bone;
    }
    // The pose at p_time starting from the set-up pose.
    Symbol& fresh(double p_time) {
        structure->setToSetupPose();
        return at(p_time);
    }

    cliptest::FakeTextures textures;
    std::unique_ptr<GAtlasAttachmentLoader> attachments;
    std::shared_ptr<ClipStructureData> data;
    std::unique_ptr<ClipStructure> structure;
    Symbol* bone = nullptr;
};

TEST_F(TimelineFixture, RotationLoopsOnItsLastKeyAndTurnsTheShortWay) {
    load(R"({"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]})");
    EXPECT_NEAR(fresh(1.5).rotation, 10 + 45, 1e-9);  // wraps to 0.5
    EXPECT_NEAR(fresh(1.0).rotation, 10 + 90, 1e-9);  // at the span: the last key
    load(R"({"rotate": [{"time": 0, "angle": 350}, {"time": 1, "angle": 10}]})");
    // 350 to 10 passes through 0: at 0.5 the bone stands at its set-up rotation.
    EXPECT_NEAR(std::remainder(fresh(0.5).rotation - 10, 360), 0, 1e-9);
    EXPECT_EQ(RotateTimeline::wrapDegrees(INFINITY), 0);
    EXPECT_NEAR(RotateTimeline::wrapDegrees(1e300), std::fmod(1e300, 360.0) - 360 * (std::fmod(1e300, 360.0) > 180),
                1e-6);
}

TEST_F(TimelineFixture, SingleKeysAndTheExactSpanFollowEachKindsOwnWrapRule) {
    const struct {
        const char* timelines;
        double time;
        double x, y, scaleX;  // expected; set-up is x 1, y 2, scale 2
    } cases[] = {
        {R"({"translate": [{"time": 0, "x": 5, "y": 6}]})", 0.7, 6, 8, 2},    // one key at 0: always
        {R"({"translate": [{"time": 0.5, "x": 5, "y": 6}]})", 0.5, 6, 8, 2},  // exactly at its key
        {R"({"translate": [{"time": 0.5, "x": 5, "y": 6}]})", 0.7, 1, 2, 2},  // wraps before it: nothing
        {R"({"scale": [{"time": 0.5, "x": 3, "y": 3}]})", 0.5, 1, 2, 2},      // wraps AT its key: never
        {R"({"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 3, "y": 3}]})", 1.0, 1, 2, 2},      // first key
        {R"({"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 4, "y": 4}]})", 1.0, 5, 6, 2},  // last key
        {R"({"scale": [{"time": 0, "x": 3}]})", 0.2, 1, 2, 6},  // a missing y is 0
    };
    for (const auto& c : cases) {
        load(c.timelines);
        const Symbol& symbol = fresh(c.time);
        EXPECT_DOUBLE_EQ(symbol.x, c.x) << c.timelines << " at " << c.time;
        EXPECT_DOUBLE_EQ(symbol.y, c.y) << c.timelines << " at " << c.time;
        EXPECT_DOUBLE_EQ(symbol.scaleX, c.scaleX) << c.timelines << " at " << c.time;
    }
    load(R"({"scale": [{"time": 0, "x": 3}]})");
    EXPECT_EQ(fresh(0.2).scaleY, 0);
}

TEST_F(TimelineFixture, CurvesShapeTheSegmentFromTheirKey) {
    load(R"({"translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 1, "x": 10, "y": 0,
        "curve": "linear"}, {"time": 2, "x": 20, "y": 0, "curve": [0, 0, 1, 0]}]})");
    EXPECT_EQ(fresh(0.999).x, 1);     // stepped holds the earlier key
    EXPECT_EQ(fresh(1.5).x, 1 + 15);  // linear
    EXPECT_EQ(fresh(2.0).x, 1 + 20);  // a curve on the last key has no segment
    load(R"({"alpha": [{"time": 0, "value": 0, "curve": [0, 0, 1, 0]}, {"time": 1, "value": 100}]})");
    EXPECT_NEAR(fresh(0.5).alpha, 0.125, 1e-9);
    load(R"({"alpha": [{"time": 0, "value": 50}]})");
    EXPECT_EQ(fresh(3).alpha, 0.5);
}

TEST(CurveTimeline, BezierTableAndEasing) {
    RotateTimeline curve(2);
    curve.setCurve(0, 0, 0, 1, 0);
    const double expected[9][2] = {{0.028, 0.001}, {0.104, 0.008}, {0.216, 0.027}, {0.352, 0.064}, {0.5, 0.125},
                                   {0.648, 0.216}, {0.784, 0.343}, {0.896, 0.512}, {0.972, 0.729}};
    // The table is private; its points show at their own x.
    for (const auto& point : expected) EXPECT_NEAR(curve.getCurvePercent(0, point[0]), point[1], 1e-9);
    EXPECT_NEAR(curve.getCurvePercent(0, 0.25), 0.03625, 1e-9);
    EXPECT_NEAR(curve.getCurvePercent(0, 0.95), 0.6662, 1e-4);
    curve.setCurve(0, 0, 1, 1, 1);
    EXPECT_NEAR(curve.getCurvePercent(0, 0.5), 0.875, 1e-9);
    curve.setStepped(1);  // the last key: nothing
    EXPECT_NEAR(curve.getCurvePercent(0, 0.5), 0.875, 1e-9);
    curve.setCurve(0, 0.5, 0.5, 0.5, 0.5);  // degenerate control points stay finite
    EXPECT_TRUE(std::isfinite(curve.getCurvePercent(0, 0)));
}

TEST(Animation, BinarySearchFindsTheFirstLaterKey) {
    const std::vector<double> keys = {0, 10, 0.5, 20, 1.0, 30};  // stride 2
    EXPECT_EQ(Animation::binarySearch(keys, 0.2, 2), 2);
    EXPECT_EQ(Animation::binarySearch(keys, 0.7, 2), 4);
    EXPECT_EQ(Animation::binarySearch(keys, 1.0, 2), 4);  // at the last key: the last
    EXPECT_EQ(Animation::binarySearch({0, 1}, 5, 2), 2);  // one key
    EXPECT_EQ(Animation::binarySearch1({0, 0.5, 1}, 0.7), 2);
    EXPECT_EQ(Animation::binarySearch1({0.5}, 0.7), 0);
}

TEST_F(TimelineFixture, HideKeysApplyWhenReachedAndTheLastOnlyMarksTheSpan) {
    load(R"({"hide": [{"time": 0, "hidden": false}, {"time": 1.0, "hidden": false}]})");
    EXPECT_FALSE(fresh(1.0).hidden);
    load(R"({"hide": [{"time": 0}, {"time": 0.5, "hidden": true}, {"time": 1.0, "hidden": true}]})");
    structure->setToSetupPose();
    EXPECT_FALSE(at(0.4, 0.3).hidden);
    EXPECT_TRUE(at(0.6, 0.4).hidden);
    EXPECT_TRUE(at(1.0, 0.6).hidden);
    bone->x = 99;
    EXPECT_FALSE(at(1.1, 1.0).hidden);  // wrapped: shown and back to its set-up pose
    EXPECT_EQ(bone->x, 1);
    EXPECT_TRUE(at(1.6, 1.1).hidden);  // after the first wrap the key in effect is written every frame
    EXPECT_TRUE(bone->ignoreParentVisibility);
}

TEST_F(TimelineFixture, AHiddenSymbolsTimelinesHoldTheirStartAndRestartWhenShown) {
    load(R"({"hide": [{"time": 0}, {"time": 0.25, "hidden": true}, {"time": 0.5}, {"time": 2}],
             "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 10, "y": 0}]})");
    structure->setToSetupPose();
    EXPECT_DOUBLE_EQ(at(0.2, 0.1).x, 1 + 2);
    EXPECT_DOUBLE_EQ(at(0.3, 0.2).x, 1);      // hidden: local time 0
    EXPECT_DOUBLE_EQ(at(0.6, 0.3).x, 1);      // shown again: runs from its first key
    EXPECT_DOUBLE_EQ(at(0.8, 0.6).x, 1 + 2);  // 0.2 s later
}

TEST_F(TimelineFixture, AttachmentKeysSwapImagesAndTheLastShowsOnlyAtItsTime) {
    load("{}", R"({"attachment": [{"time": 0, "name": "eye_closed"}, {"time": 0.5}]})");
    const struct {
        double time;
        const char* shown;
    } cases[] = {{0, "eye_closed"}, {0.3, "eye_closed"}, {0.5, nullptr}, {0.7, "eye_closed"}, {1.0, "eye_closed"}};
    for (const auto& c : cases) {
        const Symbol& symbol = fresh(c.time);
        if (c.shown == nullptr) {
            EXPECT_FALSE(symbol.attachment) << c.time;
        } else {
            ASSERT_TRUE(symbol.attachment) << c.time;
            EXPECT_EQ(symbol.attachment->name(), c.shown) << c.time;
        }
    }
    load("{}", R"({"attachment": [{"time": 0, "name": "not_in_skin"}]})");
    EXPECT_FALSE(fresh(0.1).attachment);
}

TEST_F(TimelineFixture, FlipsTakeEffectWhenReachedAndHold) {
    load(R"({"flipX": [{"time": 0.5, "x": true}], "flipY": [{"time": 0, "y": true}]})");
    structure->setToSetupPose();
    EXPECT_FALSE(at(0.4).flipX);
    EXPECT_TRUE(at(0.6, 0.4).flipX);
    EXPECT_TRUE(bone->flipY);
    bone->flipX = false;
    EXPECT_FALSE(at(5, 4).flipX);  // its key lies before the last time: not written again
}

}  // namespace
