// Brings the game's bitmaps in, one file at a time: from the asset cache, from
// the content installed with the game, or from the assets address, the file
// queued last first. It keeps the decoded bitmaps by asset path, turns single
// pictures into textures, and knows the fixed sets of clip pages and atlases
// that the start-up, the map and a level need.
//
// A batch is a run of load() calls and one start(); it ends when the queue runs
// empty and signalOnAllLoaded() fires. After every third finished file the next
// one waits for the next frame, so a batch's decoding spreads over frames.
//
// A clip page is shared by everyone who draws from it (the level's set, a result
// screen, an icon that fetched its own page): each load of it is a claim, each
// unload gives one claim back, and the page goes with the last. The map's set
// and the level's set each hold one claim at most, however often they are
// loaded or let go. Pictures and
// atlas pages are turned into textures and go when they are.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <functional>
#include "base/Object.h"
#include "base/ProcessState.h"
#include "base/Signal.h"

#include "core/render/Texture.h"

namespace runtime {
class iBitmaps;
class iFiles;
class iHttp;
struct Bitmap;
struct HttpResponse;
}  // namespace runtime

namespace core {

class GfxLoader {
public:
    using BitmapPtr = std::shared_ptr<const runtime::Bitmap>;
    // Finds a compiled-in file by its path in the baked content.
    using FileLookup = std::function<std::optional<std::string_view>(std::string_view)>;
    // A clip of a set: the folder below "exports/ANIMATION/" and the clip id.
    using ClipPage = std::pair<const char*, const char*>;

    static constexpr const char* ANIMATION_FOLDER = "exports/ANIMATION/";
    static constexpr const char* ATLAS_FOLDER = "exports/ATLASES/";
    static constexpr const char* NOT_LOADED = "textura nie je loadnuta: ";
    static constexpr int FILES_BETWEEN_PAUSES = 3;
    static constexpr int DEV_QUERY_RANDOM_MAX = 1000;
    // Files of the queue announced to the decoder before their turn.
    static constexpr std::size_t FILES_AHEAD = 8;

    // The device services the loader fetches and decodes with; files is the
    // storage of the asset cache (nullptr where there is none).
    static void setDevice(runtime::iHttp& p_http, runtime::iBitmaps& p_bitmaps, runtime::iFiles* p_files);
    // Where the atlas XML files compiled into the game are found.
    static void setEmbeddedFiles(FileLookup p_lookup) { s_embedded = std::move(p_lookup); }
    // A compiled-in file by its path (a clip's atlas or data), none when absent.
    static std::optional<std::string_view> embeddedFile(std::string_view p_path) {
        return s_embedded ? s_embedded(p_path) : std::nullopt;
    }

    // Starts over with the assets address (ending in "/"): empty queue and
    // maps, a new signal, the cache policy set for the platform.
    static void init(const std::string& p_url);
    // Queues the file; a clip page already in memory only gains a claim.
    static void load(const std::string& p_path);
    // The file will be fetched soon: a decoder that works beside the frames
    // starts on it now. Nothing the loader gives changes.
    static void expect(const std::string& p_path);
    // Fetches the next file; nothing more while a batch is already running.
    static void start();
    // The frame hook: fetches the next file after a pause.
    static void onTick();
    // Fires each time the queue runs empty; made anew by every init.
    static base::Signal<>& signalOnAllLoaded() { return *s_signalOnAllLoaded; }
    static bool running() { return s_running; }
    // The decoder the loader uses; compiled-in clip pages are decoded with it too.
    static runtime::iBitmaps* bitmaps() { return s_bitmaps; }
    // The web the loader fetches through and the assets address of the last
    // init, for loaders of their own (the map's characters).
    static runtime::iHttp* http() { return s_http; }
    static const std::string& assetsUrl() { return m_url; }

    static BitmapPtr getGfx(const std::string& p_path);
    // Lets the file go; a clip page stays while another claim holds it.
    static void unloadGfx(const std::string& p_path);
    static BitmapPtr getAnimationGfx(const std::string& p_name, bool p_withMessage = true);
    static void loadAnimationGfx(const std::string& p_name) { load(ANIMATION_FOLDER + p_name); }
    static void unLoadAnimationGfx(const std::string& p_name) { unloadGfx(ANIMATION_FOLDER + p_name); }

    // How a texture made from this bitmap gets its pixels back after a lost
    // context: its file, kept compressed, decoded again. None for the clip
    // pages this loader holds, whose bitmaps it keeps for the clips made from
    // them, and for bitmaps whose file nobody kept.
    static std::function<BitmapPtr()> reloadOf(const BitmapPtr& p_bitmap);
    // A clip page decoded by a loader of its own (the map's characters), from
    // this file: the page texture made from it can let its pixels go once they
    // are on the GPU, and decode the file again if it needs them back.
    static void keepFileOf(const BitmapPtr& p_bitmap, std::shared_ptr<const std::string> p_file);

    // The texture made from the path's bitmap (which is then let go), or none.
    static TexturePtr getTexture(const std::string& p_path);
    static void disposeTexture(const std::string& p_path);

    // The fixed sets. A level's pictures are those of its disease; the diseases
    // past the fourth, never shown on the map, have none and borrow the fourth's.
    static int artDisease(int p_disease);
    static void loadInGame(int p_disease);
    static void unloadInGame(int p_disease);
    static void parseIngameAtlas(int p_disease);
    static void loadInMenu();
    static void unloadInMenu();
    static void parseCardsAtlas();
    static void disposeCardsAtlas();
    static bool cardsAtlasParsed();
    static const std::vector<ClipPage>& inGameSet();
    static const std::vector<const char*>& inMenuSet();
    // The clip page path of a clip: "exports/ANIMATION/" folder "/" id "/" id.
    static std::string clipPage(std::string_view p_folder, std::string_view p_id);

    // "?v=" and the build version; in development also the epoch second and a
    // random number, so no two downloads share an address.
    static std::string versionQuery();

    // Forgets everything, services included, as a new process would (tests).
    static void reset();

private:
    struct Receiver;
    static bool isClipPage(std::string_view p_path);
    // Gives one claim back; true when the file is gone from memory. A clip page
    // without a claim is a fault of its caller: logged, and nothing goes.
    static bool release(const std::string& p_path);
    static void next();
    // True when the file was served at once, false when a download is on its way.
    static bool fetch(const std::string& p_path);
    // Counts a finished file; true when the next may follow at once.
    static bool afterFile();
    static void onDownloaded(std::uint64_t p_generation, const std::string& p_path,
                             const runtime::HttpResponse& p_response);
    static bool keep(const std::string& p_path, const std::string& p_bytes);
    // Tells the decoder of the next files the queue will fetch.
    static void announceNext();
    static void registerAtlas(const std::string& p_name, const std::string& p_page, const char* p_xmlFile);

    static inline runtime::iHttp* s_http = nullptr;
    static inline runtime::iBitmaps* s_bitmaps = nullptr;
    static inline runtime::iFiles* s_files = nullptr;
    static inline FileLookup s_embedded;
    static inline std::unique_ptr<base::Signal<>> s_signalOnAllLoaded = std::make_unique<base::Signal<>>();
    static inline std::string m_url;
    static inline std::vector<std::string> m_toLoad;
    static inline std::string m_current;
    static inline std::map<std::string, BitmapPtr> m_gfx;
    static inline std::map<std::string, std::shared_ptr<const std::string>> m_files;  // as fetched, but clip pages
    // Files of pages decoded elsewhere, while their bitmaps live.
    static inline std::vector<std::pair<std::weak_ptr<const runtime::Bitmap>, std::shared_ptr<const std::string>>>
        s_keptFiles;
    static inline std::map<std::string, TexturePtr> m_textures;
    static inline std::map<std::string, int> m_parsed;
    static inline std::map<std::string, int> m_claims;  // clip page -> owners
    static inline std::set<std::string> m_announced;    // queued, told to the decoder, not yet fetched
    static inline bool s_menuSetHeld = false;           // the map's set holds its one claim
    static inline bool s_inGameSetHeld = false;         // the level's set holds its one claim
    static inline int m_cnt_to_pause = 0;
    static inline bool m_load_next_tick = false;
    static inline bool s_running = false;
    static inline bool s_stepping = false;
    // Each init starts a new generation: a download of an older one is dropped.
    static inline std::uint64_t s_generation = 0;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::GfxLoader", &reset};
};

}  // namespace core
