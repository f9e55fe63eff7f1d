// The desktop's web client: requests to the game server, the statistics and
// API endpoints and the assets address, moved on once a frame and never waited
// for. Certificates are always verified. A file: address reads baked content,
// but only below the folders the game names as its content roots.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Device.h"

namespace runtime::desktop {

struct CurlLibrary;

class Http : public iHttp {
public:
    // A reply bigger than this is cut off with an error.
    static constexpr std::size_t MAX_BODY_BYTES = 64 * 1024 * 1024;
    static constexpr int MAX_REDIRECTS = 5;
    static constexpr double MAX_CONNECT_SECONDS = 10;
    // How many links of a chain of file reads, each asked for from the answer
    // to the one before, one poll answers.
    static constexpr int MAX_CHAINED_FILE_ROUNDS = 8;

    Http();
    ~Http() override;
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    void cancel(std::uint64_t p_id) override;
    void poll() override;
    void allowFileRoot(const std::string& p_root) override;

    // Requests whose handler has not run yet.
    std::size_t pending() const { return m_transfers.size(); }

    // The file a file: address names, when it lies under p_roots; the query and
    // fragment are dropped. Exposed for the tests of the path rules.
    static std::optional<std::filesystem::path> fileFor(const std::string& p_url,
                                                        const std::vector<std::filesystem::path>& p_roots);

protected:
    std::uint64_t send(HttpRequest p_request, std::shared_ptr<base::Life> p_receiver, Handler p_handler) override;

private:
    struct Transfer;

    // Loads the web library and makes the transfers' pool, once; false
    // without the library.
    bool webReady();
    void startWeb(Transfer& p_transfer);
    void readFile(Transfer& p_transfer) const;
    void finishWeb(Transfer& p_transfer, int p_code);
    void release(Transfer& p_transfer);
    // Runs the handlers of these transfers, in order, skipping gone receivers.
    void deliver(const std::vector<std::uint64_t>& p_ids);

    const CurlLibrary* m_curl = nullptr;
    void* m_multi = nullptr;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> m_transfers;
    std::vector<std::filesystem::path> m_fileRoots;
    std::uint64_t m_nextId = 1;
    std::uint64_t m_polls = 0;
};

}  // namespace runtime::desktop
