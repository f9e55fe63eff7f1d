// What the game-data and board benchmarks share: the content files of the
// source tree, and an HTTP stand-in that serves the definition files from
// memory on the next poll, as the device would on its next frame.
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/Device.h"

namespace bench {

inline std::string sourceFile(const std::string& p_relative) {
    std::ifstream in(std::string(QUILLOMAR_SOURCE_DIR) + "/" + p_relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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
            response.body = file(name.substr(0, name.find('?')));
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
    const std::string& file(const std::string& p_name) {
        auto found = m_files.find(p_name);
        if (found == m_files.end()) {
            found = m_files.emplace(p_name, sourceFile("content/definitions/" + p_name)).first;
        }
        return found->second;
    }

    struct Pending {
        std::uint64_t id;
        std::string url;
        Handler handler;
    };
    std::vector<Pending> m_pending;
    std::map<std::string, std::string> m_files;
    std::uint64_t m_next = 0;
};

}  // namespace bench
