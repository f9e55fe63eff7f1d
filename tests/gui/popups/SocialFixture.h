// The social and level popups on a tall phone, against the fake game server
// over real HTTP: the packets the popups queue go out, and each action is
// answered as the test scripts it. Everything else is the shops' set-up with
// the game's own art, and the level conditions of the shipped definitions.
#pragma once

#include <map>
#include <string>

#include "base/Json.h"
#include "core/Version.h"
#include "game/PrerequisitesSystem.h"
#include "gui/popups/ShopFixture.h"
#include "runtime/desktop/Http.h"
#include "support/FakeServer.h"
#include "support/Polling.h"
#include "support/ServerPeer.h"
#include "support/TallPhone.h"

namespace guitest {

class SocialFixture : public support::OnTallPhone<ShopFixture> {
protected:
    using Json = base::json::Json;

    void SetUp() override {
        ShopFixture::SetUp();
        if (IsSkipped()) return;
        prerequisites = std::make_unique<game::PrerequisitesSystem>(*definitions);
        prerequisites->setProgress(progress.get());
        network = base::makeOwned<core::NetworkSystem>(nullptr, *http, device->clock());
        network->init(server.gameUrl(), core::BUILD_VERSION);
        // The packets go out as a device build's do. A development build, whose
        // desktop signs in with its test account, so that a login can be asked for.
        core::Session::setPlatform("device");
        core::Switches::ENVIRONMENT = core::Switches::DEVELOPMENT;
        auto* packages = bag->packageStore();
        flying = nullptr;
        bag = base::makeOwned<gui::GuiRequirements>(renderSystem.get(), renderer->screen(), sounds.get(), network.get(),
                                                    nullptr, &tutorial, progress.get(), definitions.get(), nullptr,
                                                    nullptr, localization.get(), nullptr, nullptr, prerequisites.get());
        flying = base::makeOwned<gui::FlyingResources>(bag.get());
        flying->init();
        bag->setFlyingResources(flying.get());
        bag->setPackageStore(packages);
        server.on(support::FakeServer::GAME_PATH,
                  [this](const support::RecordedRequest& p_request) { return answer(p_request); });
    }
    void TearDown() override {
        popup = nullptr;
        base::Reaper::collect();
        network = nullptr;
        // The client closes its kept-alive connections first, so the server stops at once.
        http.reset();
        server.stop();
        for (const std::string& problem : m_refused) ADD_FAILURE() << "the server refused a packet: " << problem;
        prerequisites.reset();
        core::Switches::ENVIRONMENT = core::Switches::PRODUCTION;
        ShopFixture::TearDown();
    }

    // Every action of a packet gets its scripted entry, or a bare one; a
    // packet in a form the protocol does not give is refused.
    support::Reply answer(const support::RecordedRequest& p_request) {
        const auto problems =
            support::ServerPeer::packetProblems(p_request.method, p_request.header("Content-Type"), p_request.body);
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!problems.empty()) {
            m_refused.insert(m_refused.end(), problems.begin(), problems.end());
            return support::Reply::answer(400, "bad request");
        }
        const Json packet = base::json::parse(p_request.body).value_or(Json::object());
        Json output = Json::array();
        for (const Json& action : packet.value("actions", Json::array())) {
            const std::string name = base::json::text(action, "action");
            Json entry = m_answers.count(name) ? m_answers[name] : Json::object();
            entry["action"] = name;
            output.push_back(entry);
            m_sent.push_back(action);
        }
        Json reply = {{"id", packet.value("id", 0)}, {"result", 1}, {"output", output}};
        return support::Reply::json(reply.dump());
    }
    void script(const std::string& p_action, Json p_entry) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers[p_action] = std::move(p_entry);
    }
    // The actions the server received, in order, with their data.
    std::vector<Json> sent() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sent;
    }
    std::size_t sentCount(const std::string& p_action) {
        std::size_t count = 0;
        for (const Json& action : sent()) count += base::json::text(action, "action") == p_action ? 1 : 0;
        return count;
    }
    // Lets the client send and the replies arrive until the condition holds.
    bool serveUntil(const std::function<bool()>& p_done) {
        return support::pollUntil(
            [this] {
                device->advance(17);
                network->onTick(17);
                http->poll();
            },
            p_done);
    }
    // Every queued packet goes out and is answered.
    void serveAll() {
        ASSERT_TRUE(serveUntil([this] { return network->queued() == 0 && network->lastPacket() == nullptr; }));
    }
    // A press, a few moves, a rest and a release along a path in interface
    // units, as the engine sees them and as the controller hands them to the
    // popup. The rest stops the list where the finger leaves it.
    void dragUi(gui::Popup& p_popup, double p_x, double p_fromY, double p_toY) {
        const double scale = renderer->screen()->transformScale();
        std::vector<std::pair<double, double>> path;
        constexpr int STEPS = 6;
        for (int step = 0; step <= STEPS; ++step) {
            path.push_back({p_x * scale, (p_fromY + (p_toY - p_fromY) * step / STEPS) * scale});
        }
        path.push_back(path.back());
        device->drag(path);
        while (device->inputWaiting()) device->runFrames(1);
        p_popup.onMouseDown(p_x, p_fromY);
        for (const auto& [x, y] : path) p_popup.onMouseMove(x / scale, y / scale);
        p_popup.onMouseUp(p_x, p_toY);
        for (int k = 0; k < 120; ++k) p_popup.onUpdate(16);
    }

    std::unique_ptr<runtime::desktop::Http> http = std::make_unique<runtime::desktop::Http>();
    support::FakeServer server;
    std::unique_ptr<game::PrerequisitesSystem> prerequisites;

private:
    std::mutex m_mutex;
    std::map<std::string, Json> m_answers;
    std::vector<Json> m_sent;
    std::vector<std::string> m_refused;
};

}  // namespace guitest
