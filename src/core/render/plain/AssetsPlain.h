// The asset store of the plain display list: queued pictures loaded all at
// once, atlas pages cut into regions, and one table of pictures by address for
// the whole program. Files installed with the game are kept under "app:/" and
// their path, atlas regions under "app:/assets/images/" and their name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "base/ProcessState.h"
#include "core/render/iAssets.h"
#include "core/render/plain/PlainContainer.h"
#include "core/render/plain/TexturePlain.h"
#include "runtime/Device.h"

namespace core {

class AssetsPlain : public iAssets {
public:
    static constexpr const char* APP_PREFIX = "app:/";
    static constexpr const char* IMAGES_PREFIX = "app:/assets/images/";
    static constexpr const char* UI_PREFIX = "app:/assets/ui/";
    static constexpr const char* LOAD_ERROR = "Error loading image! Here's the error:\n";

    AssetsPlain(runtime::iHttp& p_http, const runtime::iFiles& p_files, const runtime::iBitmaps& p_bitmaps);
    ~AssetsPlain() override;

    void destroy() override;
    void init() override;
    base::Signal<>* s_onInitialized() override { return m_onInitialized.get(); }
    base::Signal<const std::string&>* s_onInitFailed() override { return m_onInitFailed.get(); }
    // Starts every queued address at once. Installed files are read at once, so
    // the signals may fire inside this call: listen first.
    void load() override;

    // An http(s) or file: address, or the path of a file installed with the game.
    void loadAsset(const std::string& p_address);
    void loadAtlas(const std::string& p_name, std::string_view p_pagePng, std::string_view p_atlasXml);
    void unloadAtlas(const std::string&) {}

    // First hit of: images, ui, the id without its first ".png" under both, then
    // "app:/" + id (".png" added). None before init and after destroy.
    static std::shared_ptr<TexturePlain> getTexture(const std::string& p_id);
    // A new display object showing the texture's picture, or none.
    static std::shared_ptr<PlainContainer> getBitmap(const std::string& p_id);
    static std::shared_ptr<TexturePlain> textureFromBitmapData(const std::string& p_name,
                                                               std::shared_ptr<const runtime::Bitmap> p_bitmap);

private:
    // Names the store's HTTP completions, so late ones after destroy are skipped.
    struct Receiver : base::Object {};

    void onLoaded(const std::string& p_key, const runtime::HttpResponse& p_response);
    void arrived(const std::string& p_key, const std::optional<std::string>& p_bytes, const std::string& p_error);
    void fail(const std::string& p_error);

    runtime::iHttp& m_http;
    const runtime::iFiles& m_files;
    const runtime::iBitmaps& m_bitmaps;
    std::unique_ptr<base::Signal<>> m_onInitialized;
    std::unique_ptr<base::Signal<const std::string&>> m_onInitFailed;
    std::vector<std::string> m_addresses;
    std::vector<std::uint64_t> m_requests;
    base::Owned<Receiver> m_receiver;
    std::size_t m_completed = 0;
    bool m_listening = false;

    static inline std::unique_ptr<std::map<std::string, std::shared_ptr<TexturePlain>>> s_table;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::AssetsPlain", [] { s_table.reset(); }};
};

}  // namespace core
