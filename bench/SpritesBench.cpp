// The CPU side of a busy frame: 5,000 sprites of one atlas move, and the engine
// walks the scene and fills the vertex buffer. The GPU's own time is not in it.
#include <benchmark/benchmark.h>

#include <cmath>

#include "ostrel/Engine.h"
#include "ostrel/Sprite.h"

namespace {

// The scene is built once, outside the timed loop: a camera node and a layer whose children share
// sixteen cuts of one page; each iteration then moves and turns every child and draws through that
// camera.
constexpr int SPRITES = 5000;
constexpr int ATLAS = 256;

void MoveAndBatchSprites(benchmark::State& p_state) {
    ostrel::Engine engine;
    engine.resize({0, 0, 640, 1136});
    runtime::Bitmap page{ATLAS, ATLAS, std::vector<std::uint8_t>(ATLAS * ATLAS * 4, 255)};
    engine.textures().makeFromBitmap("atlas.png", std::move(page));
    std::vector<ostrel::TexturePtr> regions;
    // A four by four grid of 64-pixel cells, each cut 60 by 60: region 5 starts at (64, 64), and
    // region 15 at (192, 192) ends at 252, inside the page of 256.
    for (int i = 0; i < 16; ++i) {
        regions.push_back(
            engine.textures().cut("atlas.png", {std::to_string(i), {(i % 4) * 64, (i / 4) * 64, 60, 60}, {}, false}));
    }
    ostrel::Node* cameraNode = engine.root().addChild(ostrel::Node::create());
    ostrel::Camera* camera = cameraNode->addComponent<ostrel::Camera>(1u, 320.0, 568.0);
    ostrel::Node* layer = engine.root().addChild(ostrel::Node::create());
    std::vector<ostrel::Node*> nodes;
    for (int i = 0; i < SPRITES; ++i) {
        ostrel::Node* node = layer->addChild(ostrel::Node::create());
        node->addComponent<ostrel::Sprite>(regions[static_cast<std::size_t>(i) % regions.size()]);
        node->setScale(0.5, 0.5);
        nodes.push_back(node);
    }
    double t = 0;
    for (auto _ : p_state) {
        t += 16.0;
        for (int i = 0; i < SPRITES; ++i) {
            // The index sets neighbours one radian apart, so they spread out; x stays within 10 to
            // 310 and y within 14 to 554.
            const double phase = t * 0.001 + i;
            nodes[static_cast<std::size_t>(i)]->setPosition(160 + 150 * std::sin(phase),
                                                            284 + 270 * std::cos(phase * 0.7));
            nodes[static_cast<std::size_t>(i)]->setRotation(phase);
        }
        // Cleared before every draw, so the figures read after the loop are those of the last
        // frame, not a sum over all iterations.
        engine.batch().resetCounters();
        engine.drawCamera(*camera);
        benchmark::DoNotOptimize(engine.batch().quads());
    }
    p_state.counters["quads"] = engine.batch().quads();
    p_state.counters["draws"] = engine.batch().drawCalls();
}
BENCHMARK(MoveAndBatchSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
