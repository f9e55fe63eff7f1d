// The browser's web client on the page's fetch: requests to the game server,
// the statistics and API endpoints and the assets address, never waited for.
// Answers wait for the frame's end and reach their handlers there, never
// inside the request. A file: address under a content root is read from the
// page's own server (ContentAddress), so content comes as it is needed, with
// the stamp of its bytes from the page's list of files, so that the browser
// keeps each file until a new build changes it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Device.h"
#include "runtime/web/ContentAddress.h"

struct emscripten_fetch_t;

namespace runtime::web {

class WebHttp : public iHttp {
public:
    // A reply bigger than this is refused with an error, as on the desktop.
    static constexpr std::size_t MAX_BODY_BYTES = 64 * 1024 * 1024;

    WebHttp();
    ~WebHttp() override;
    WebHttp(const WebHttp&) = delete;
    WebHttp& operator=(const WebHttp&) = delete;

    void cancel(std::uint64_t p_id) override;
    void poll() override;
    void allowFileRoot(const std::string& p_root) override { m_content.allowRoot(p_root); }

    std::size_t pending() const { return m_transfers.size(); }

protected:
    std::uint64_t send(HttpRequest p_request, std::shared_ptr<base::Life> p_receiver, Handler p_handler) override;

private:
    struct Transfer;
    static void onDone(emscripten_fetch_t* p_fetch);
    void finish(emscripten_fetch_t* p_fetch);
    void start(Transfer& p_transfer, const std::string& p_address);

    ContentAddress m_content;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> m_transfers;
    std::uint64_t m_nextId = 1;
    std::uint64_t m_polls = 0;
};

}  // namespace runtime::web
