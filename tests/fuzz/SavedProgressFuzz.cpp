// The saved progress: one value of the local store as the last run left it,
// or the whole progress as the server hands it back, read at start.
#include <array>

#include "base/Json.h"
#include "fuzz/FuzzWorld.h"
#include "game/progress/GameDataFixture.h"
#include "game/progress/Progress.h"

namespace {

// The keys the progress keeps its parts under; the first byte picks one.
constexpr std::array<const char*, 14> KEYS = {"resources", "boxes",      "levels",     "heroes",   "boosts",
                                              "powerups",  "cards",      "rewards",    "daily",    "settings",
                                              "version",   "last_level", "wheel_spin", "user_type"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* p_data, std::size_t p_size) {
    if (p_size == 0) return 0;
    fuzz::FuzzWorld& world = fuzz::world();
    world.startSession();
    gametest::FakeServices services;
    const std::string value = fuzz::text(p_data + 1, p_size - 1);
    const std::size_t pick = p_data[0] % (KEYS.size() + 1);
    if (pick < KEYS.size()) core::Session::setS(KEYS[pick], value);
    base::Owned<game::Progress> progress(new game::Progress(world.definitions(), services));
    progress->init();
    progress->loadFromLocalStore();
    // The server's copy, as a connect reply brings it.
    if (pick == KEYS.size()) {
        if (auto json = base::json::parse(value)) progress->loadProgress(*json);
    }
    (void)base::json::dump(progress->exportData());
    progress = nullptr;
    base::Reaper::collect();
    return 0;
}
