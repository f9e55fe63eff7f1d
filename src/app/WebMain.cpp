// Starts the game in a web browser: the page's canvas, its address's query as
// the loader parameters, and the saved game from the page's database.
#include <cstdio>

#include "app/MainLIVE.h"
#include "core/Session.h"
#include "runtime/web/PageOrigin.h"
#include "runtime/web/WebDevice.h"

namespace {

// The page holds the game for as long as it is open.
std::unique_ptr<runtime::web::WebDevice> g_device;
base::Owned<app::MainLIVE> g_game;

}  // namespace

int main() {
    std::string reason;
    g_device = runtime::web::WebDevice::create(reason);
    if (!g_device) {
        std::fprintf(stderr, "quillomar: %s\n", reason.c_str());
        return 1;
    }
    // A page's own servers are its origin's, never the visitor's machine.
    for (std::string* address : {&core::Session::PATH_SERVER_LOCALHOST, &core::Session::PATH_STATS_LOCALHOST,
                                 &core::Session::PATH_API_LOCALHOST}) {
        *address = runtime::web::PageOrigin::rebase(*address, g_device->pageOrigin());
    }
    g_device->run([] { g_game = base::makeOwned<app::MainLIVE>(*g_device); },
                  [](int) {
                      g_game = nullptr;
                      base::Reaper::collect();
                      g_device.reset();
                  });
    return 0;
}
