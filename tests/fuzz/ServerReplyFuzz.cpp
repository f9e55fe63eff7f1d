// A game-server reply to the login packet, as the client receives it: read,
// handed to the waiting actions, and the connect entry to the progress.
#include "base/Json.h"
#include "core/Version.h"
#include "core/server/NetworkSystem.h"
#include "fuzz/FuzzWorld.h"
#include "game/progress/GameDataFixture.h"
#include "game/progress/Progress.h"

namespace {

// Receives the answers to the two actions that the target queues. It keeps a bare reference to the
// progress, so no answer may be delivered once the progress is gone.
class Listener : public base::Object {
public:
    explicit Listener(game::Progress& p_progress) : m_progress(p_progress) {}
    void onConnect(const nlohmann::ordered_json& p_entry) { m_progress.onServerConnect(p_entry); }
    void onOther(const nlohmann::ordered_json& p_entry) { (void)base::json::dump(p_entry); }

private:
    game::Progress& m_progress;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* p_data, std::size_t p_size) {
    fuzz::FuzzWorld& world = fuzz::world();
    // The world outlives each input, so the session and the network clock are reset here;
    // otherwise what one input stored would change how the next one runs.
    world.startSession();
    core::NetworkSystem::resetClock();
    gametest::FakeServices services;
    base::Owned<game::Progress> progress(new game::Progress(world.definitions(), services));
    progress->init();
    progress->loadFromLocalStore();
    Listener listener(*progress);

    runtime::HttpResponse reply;
    reply.status = 200;
    reply.body = fuzz::text(p_data, p_size);
    // The whole input becomes the body of a reply with status 200, so the bytes reach the packet
    // reader instead of the handling of a failed request.
    world.device.scriptedHttp().queue(reply);
    auto net = base::makeOwned<core::NetworkSystem>(nullptr, world.device.http(), world.device.clock());
    net->init("http://server.fuzz/server.php", core::BUILD_VERSION);
    net->addAction(core::NetworkSystem::ACTION_CONNECT, nlohmann::ordered_json::object())
        .add(&listener, &Listener::onConnect);
    net->addAction("game:act_wheel_spin", nlohmann::ordered_json::object(), true).add(&listener, &Listener::onOther);
    for (int frame = 0; frame < 4; ++frame) {
        net->onTick(core::NetworkSystem::REFRESH_TIME);
        world.device.runFrames(1);
    }
    // The client goes first, while the listener and the progress it calls still exist.
    net = nullptr;
    progress = nullptr;
    base::Reaper::collect();
    return 0;
}
