// A screenful of skeletal clips: 100 clips of 20 bones each, posed by their
// animations and batched as quads, per frame. The frame budget allows 1 ms.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <string>

#include "base/Object.h"
#include "clip/GClip.h"
#include "clip/OstrelTextureRegistry.h"
#include "ostrel/Camera.h"
#include "ostrel/Node.h"
#include "ostrel/QuadBatch.h"
#include "ostrel/RenderContext.h"

namespace {

// An atlas text and a skeleton in JSON are written in memory, and every clip is set up from the
// same two strings on a node of its own. Names tie the pieces together: the slots and the skin
// refer to the atlas's part0 to part3, and the atlas names the page that is put in the store. Each
// iteration advances and renders the clips one by one into a single batch, reads how much is
// pending and discards it, so nothing is submitted for drawing here.
constexpr int CLIPS = 100;
constexpr int BONES = 20;
constexpr double FRAME_MS = 1000.0 / 60;

std::string atlasText() {
    std::string text = "\nbench.png\nsize: 64,64\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (int i = 0; i < 4; ++i) {
        text += fmt::format(
            "part{}\n  rotate: false\n  xy: {}, 0\n  size: 16, 16\n  orig: 16, 16\n  offset: 0, 0\n  index: -1\n", i,
            i * 16);
    }
    return text;
}

// A root and 19 bones, each a child of the one before or of the root, every
// bone with an image and turning, moving, scaling and fading.
std::string clipJson() {
    std::string bones = R"({"name": "b0"})";
    std::string slots;
    std::string skin;
    std::string timelines;
    for (int i = 1; i < BONES; ++i) {
        // The bone list already holds b0, so its entries always begin with a comma. The other
        // three lists start empty and take one only from their second entry on, as JSON allows no
        // leading comma.
        const char* comma = i > 1 ? ", " : "";
        // Every third bone hangs from the root and the next two follow it in a chain: 3 has parent
        // 0, 4 has 3, 5 has 4, and 6 has 0 again. No bone is more than three steps below the root.
        const int parent = i % 3 == 0 ? 0 : i - 1;
        bones += fmt::format(R"(, {{"name": "b{}", "parent": "b{}", "x": 6, "y": 2, "rotation": 10}})", i, parent);
        // The part number has to be the same here and in the skin entry below: bone 6 names part2
        // in both.
        slots += fmt::format(R"({}{{"name": "b{}", "bone": "b{}", "attachment": "part{}"}})", comma, i, i, i % 4);
        skin +=
            fmt::format(R"({}"b{}": {{"part{}": {{"x": 8, "y": -8, "width": 16, "height": 16}}}})", comma, i, i % 4);
        timelines += fmt::format(R"({}"b{}": {{
            "rotate": [{{"time": 0, "angle": 0}}, {{"time": 0.5, "angle": 40, "curve": [0.25, 0, 0.75, 1]}},
                       {{"time": 1, "angle": 0}}],
            "translate": [{{"time": 0, "x": 0, "y": 0}}, {{"time": 1, "x": 4, "y": 2}}],
            "scale": [{{"time": 0, "x": 1, "y": 1}}, {{"time": 1.2, "x": 1.2, "y": 0.8}}],
            "alpha": [{{"time": 0, "value": 100}}, {{"time": 1, "value": 60}}]}})",
                                 comma, i);
    }
    // Doubled braces come out as single ones, and the braces inside the inserted lists are not
    // read again as format fields.
    return fmt::format(
        R"({{"bounds": {{"x": -32, "y": -32, "width": 64, "height": 64}}, "bones": [{}], "slots": [{}],
            "skins": {{"default": {{{}}}}}, "animations": {{"idle": {{"bones": {{{}}}}}}}}})",
        bones, slots, skin, timelines);
}

void BM_HundredClipsPosedAndBatched(benchmark::State& p_state) {
    clip::GClipConfig::useExactTime = true;
    ostrel::TextureStore store;
    store.makeFromBitmap("bench.png", runtime::Bitmap{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255)});
    store.makeFromBitmap("dev", runtime::Bitmap{1, 1, {255, 255, 255, 255}});
    clip::OstrelTextureRegistry registry(store);
    const std::string atlas = atlasText();
    const std::string json = clipJson();
    auto bitmap = std::make_shared<const runtime::Bitmap>(runtime::Bitmap{64, 64, {}});

    base::Owned<ostrel::Camera> camera = base::makeOwned<ostrel::Camera>(1u, 320.0, 480.0);
    std::vector<base::Owned<ostrel::Node>> nodes;
    // Borrowed pointers to components on the nodes, not to be used once the nodes are cleared.
    std::vector<clip::GClip*> clips;
    for (int i = 0; i < CLIPS; ++i) {
        nodes.push_back(ostrel::Node::create());
        // Ten to a row: clip 37 is in column 7 of row 3, at (230, 155).
        nodes.back()->setPosition(20 + (i % 10) * 30, 20 + (i / 10) * 45);
        clip::GClip* clip = nodes.back()->addComponent<clip::GClip>(registry);
        clip->setupLoaded("bench", atlas, bitmap);
        clip->addStructureLoaded("bench", json);
        clip->setActiveStructure("bench", "idle", true);
        clips.push_back(clip);
    }

    ostrel::QuadBatch batch;
    for (auto _ : p_state) {
        for (int i = 0; i < CLIPS; ++i) {
            // A fixed step, so the poses do not depend on how fast the machine runs.
            clips[i]->update(FRAME_MS);
            ostrel::RenderContext context{batch, *camera, *nodes[i], nodes[i]->worldTransform(),
                                          nodes[i]->worldColour()};
            clips[i]->render(context);
        }
        benchmark::DoNotOptimize(batch.pending());
        // Has to be read before the discard, which empties the batch for the next iteration.
        p_state.counters["quads"] = static_cast<double>(batch.pending());
        batch.discard();
    }
    // The resources go by name through a static call, as all the clips share them. The collect
    // comes after the nodes are released, and while the store and the registry given to the clips
    // still exist.
    clip::GClip::disposeResources("bench");
    nodes.clear();
    base::Reaper::collect();
}
BENCHMARK(BM_HundredClipsPosedAndBatched)->Unit(benchmark::kMicrosecond);

}  // namespace
