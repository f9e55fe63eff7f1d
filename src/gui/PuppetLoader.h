// Fetches the files of skeletal clips that are not compiled in, one text and
// one picture at a time, from the assets address with the build's version
// query, and keeps what came by name: text atlases, clip JSON and pages.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/GfxLoader.h"

namespace runtime {
struct HttpResponse;
}

namespace gui {

class PuppetLoader : public base::Object {
public:
    using BitmapPtr = core::GfxLoader::BitmapPtr;

    PuppetLoader();

    void loadPuppet(const std::string& p_name) { m_toLoadPuppet.push_back(p_name); }
    std::optional<std::string> getJson(const std::string& p_name) const;
    std::optional<std::string> getAtlas(const std::string& p_name) const;
    BitmapPtr getGfx(const std::string& p_name) const;
    const std::string& url() const { return m_url; }
    // The address of a file: base, name, version query.
    std::string versionedAddress(const std::string& p_fileName) const;

    // A text file arrived (none when it could not be fetched).
    base::Signal<const std::optional<std::string>&> signalOnLoaded;
    // A picture arrived (none when it could not be fetched or read).
    base::Signal<const BitmapPtr&> signalOnContentLoaded;
    // Every file of a batch is in: the batch's id.
    base::Signal<int> signalOnAllLoaded;

protected:
    void loadAtlas(const std::string& p_name) { m_toLoadAtlas.push_back(p_name); }
    // Starts fetching the text or picture at the versioned address.
    void load(const std::string& p_fileName);
    void loadContent(const std::string& p_fileName);
    void _destroy() override;

    std::string m_url;
    std::vector<std::string> m_toLoadAtlas;
    std::vector<std::string> m_toLoadPuppet;
    std::string m_current;
    std::map<std::string, std::string> m_atlas;
    std::map<std::string, std::string> m_json;
    std::map<std::string, BitmapPtr> m_gfx;

private:
    void onText(const runtime::HttpResponse& p_response);
    void onBitmap(const runtime::HttpResponse& p_response);
    std::uint64_t m_URLLoader = 0;
    std::uint64_t m_loader = 0;
};

}  // namespace gui
