// How long a level file takes from its text to a checked, read level: the
// game reads one each time the player opens a level, and it must stay well
// under a millisecond.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/level/LevelDefinitions.h"
#include "runtime/Device.h"

namespace {

std::string sourceFile(const std::string& p_relative) {
    std::ifstream in(std::string(QUILLOMAR_SOURCE_DIR) + "/" + p_relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Serves the two definition files that are not compiled in from the content folder.
class ContentHttp : public runtime::iHttp {
public:
    void cancel(std::uint64_t p_id) override {
        std::erase_if(m_pending, [p_id](auto& p) { return p.id == p_id; });
    }
    void allowFileRoot(const std::string&) override {}
    void poll() override {
        auto due = std::move(m_pending);
        m_pending.clear();
        for (auto& pending : due) {
            runtime::HttpResponse response;
            const std::string name = pending.url.substr(pending.url.rfind('/') + 1);
            response.body = sourceFile("content/definitions/" + name.substr(0, name.find('?')));
            response.status = response.body.empty() ? 404 : 200;
            pending.handler(response);
        }
    }

protected:
    std::uint64_t send(runtime::HttpRequest p_request, std::shared_ptr<base::Life>, Handler p_handler) override {
        m_pending.push_back({++m_next, p_request.url, std::move(p_handler)});
        return m_next;
    }

private:
    struct Pending {
        std::uint64_t id;
        std::string url;
        Handler handler;
    };
    std::vector<Pending> m_pending;
    std::uint64_t m_next = 0;
};

void BM_ReadLevel(benchmark::State& p_state) {
    ContentHttp http;
    game::DefinitionsSystem definitions(http);
    definitions.setLevelCatalogueFactory(&game::LevelDefinitions::create);
    definitions.init("http://defs.bench/");
    for (int step = 0; step < 100 && !definitions.loaded(); ++step) {
        definitions.onTick();
        http.poll();
    }
    if (!definitions.loaded()) {
        p_state.SkipWithError("the game data did not load");
        return;
    }
    auto& levels = *static_cast<game::LevelDefinitions*>(definitions.levelDefinitions());
    const std::string text = sourceFile("content/levels/001/level_00" + std::to_string(p_state.range(0)) + "_00" +
                                        std::to_string(p_state.range(1)) + ".xml");
    for (auto _ : p_state) {
        auto result = levels.read(text, "bench");
        if (!result.level) p_state.SkipWithError(result.fault.c_str());
        benchmark::DoNotOptimize(result.level);
    }
}
BENCHMARK(BM_ReadLevel)->Args({1, 1})->Args({1, 3})->Unit(benchmark::kMicrosecond);

}  // namespace
