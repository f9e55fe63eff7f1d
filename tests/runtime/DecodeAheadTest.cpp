#include "runtime/desktop/DecodeAhead.h"
#include "runtime/desktop/SdlBitmaps.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>

using runtime::Bitmap;
using runtime::desktop::DecodeAhead;
using runtime::desktop::SdlBitmaps;

namespace {

// A page of p_width x p_height whose pixels depend on p_seed, so no two pages
// of a set are alike.
std::string page(int p_width, int p_height, int p_seed) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(p_width * p_height * 4));
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>((i * 7 + p_seed * 31) % 251);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), p_width, p_height, 32, p_width * 4, SDL_PIXELFORMAT_RGBA32);
    void* memory = nullptr;
    std::size_t size = 0;
    SDL_RWops* out = SDL_RWFromFP(open_memstream(reinterpret_cast<char**>(&memory), &size), SDL_TRUE);
    const int failed = IMG_SavePNG_RW(surface, out, 0);
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    std::string bytes(static_cast<const char*>(memory), size);
    std::free(memory);
    return failed == 0 ? bytes : std::string();
}

// A page whose header and end marker are sound but whose pixel data is not.
std::string broken(std::string p_png) {
    for (std::size_t i = 60; i < p_png.size() - 20; ++i) p_png[i] = static_cast<char>(p_png[i] ^ 0x5A);
    return p_png;
}

}  // namespace

// The loader's batches: pages announced in the order they are queued, then
// asked for newest first, with one that fails among them and one never
// announced. Each answer is the one the plain decode gives, in the same order.
TEST(DecodeAhead, PagesComeBackAsTheyDecodeWithoutIt) {
    std::vector<std::string> batch;
    for (int i = 0; i < 7; ++i) batch.push_back(page(64 + i * 16, 48 + i * 8, i));
    batch.insert(batch.begin() + 3, broken(page(80, 80, 99)));
    for (const auto& bytes : batch) ASSERT_FALSE(bytes.empty());
    const std::string unannounced = page(32, 32, 42);

    std::vector<std::optional<Bitmap>> plain;
    {
        const SdlBitmaps bitmaps;
        for (auto bytes = batch.rbegin(); bytes != batch.rend(); ++bytes) plain.push_back(bitmaps.decode(*bytes));
        plain.push_back(bitmaps.decode(unannounced));
    }
    ASSERT_FALSE(plain[4]) << "the broken page decodes";

    SdlBitmaps ahead;
    for (const auto& bytes : batch) ahead.decodeAhead(bytes);
    std::vector<std::optional<Bitmap>> decoded;
    for (auto bytes = batch.rbegin(); bytes != batch.rend(); ++bytes) decoded.push_back(ahead.decode(*bytes));
    decoded.push_back(ahead.decode(unannounced));

    ASSERT_EQ(decoded.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        ASSERT_EQ(decoded[i].has_value(), plain[i].has_value()) << "page " << i;
        if (!plain[i]) continue;
        EXPECT_EQ(decoded[i]->width, plain[i]->width) << "page " << i;
        EXPECT_EQ(decoded[i]->height, plain[i]->height) << "page " << i;
        EXPECT_EQ(decoded[i]->rgba, plain[i]->rgba) << "page " << i;
    }
    // A page asked for twice is decoded again the second time, not lost.
    const auto again = ahead.decode(batch.back());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->rgba, plain.front()->rgba);
}

// An announced page is decoded once, by a worker, and handed over from there;
// one announced and never asked for stays only until newer ones push it out,
// and a restart lets every one go.
TEST(DecodeAhead, DecodesOnAWorkerOnceAndKeepsAFewAtMost) {
    const auto frameThread = std::this_thread::get_id();
    std::atomic<int> calls = 0;
    std::atomic<bool> onWorker = true;
    std::promise<void> reached;
    std::atomic<bool> reachedOnce = false;
    DecodeAhead ahead(
        [&](const std::string& p_bytes) -> std::optional<Bitmap> {
            ++calls;
            if (std::this_thread::get_id() == frameThread) onWorker = false;
            if (!reachedOnce.exchange(true)) reached.set_value();
            if (p_bytes == "bad") return std::nullopt;
            return Bitmap{static_cast<int>(p_bytes.size()), 1, {}};
        },
        1, 2);

    ahead.announce("page");
    reached.get_future().wait();
    const auto bitmap = ahead.decode("page");
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, 4);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onWorker);

    ahead.announce("bad");
    EXPECT_FALSE(ahead.decode("bad"));
    ahead.announce("one");
    ahead.announce("two");
    ahead.announce("three");
    EXPECT_EQ(ahead.held(), 2U);
    ahead.forget();
    EXPECT_EQ(ahead.held(), 0U);
}
