/*
 * Fetches PNG files one at a time from a queue whose newest entry goes first, trying the local
 * cache, the installed package and then a download, and keeps the decoded bitmaps for atlases and
 * textures to be made from. load queues a path; start, onTick and onDownloaded drive next, which
 * loops until the queue is empty, a download is pending or a pause is due. Clip pages are counted
 * by claims, so each load needs its own release. setDevice belongs before init, which hands the
 * files service to the cache.
 */
#include "core/GfxLoader.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "base/Random.h"
#include "core/Debug.h"
#include "core/Duration.h"
#include "core/Now.h"
#include "core/Session.h"
#include "core/Switches.h"
#include "core/Version.h"
#include "core/cache/AssetsCache.h"
#include "core/render/ostrel/PuppetOstrel.h"
#include "core/render/ostrel/TextureManager.h"
#include "ostrel/TextureStore.h"
#include "runtime/Device.h"

namespace core {

namespace {

constexpr const char* PNG = ".png";
constexpr const char* FACEBOOK = "facebook";
constexpr const char* CARDS = "cards";
constexpr const char* BACKGROUND = "An_Ingame_Background_";
constexpr int FIRST_DISEASE = 1;
constexpr int LAST_DISEASE = 4;

// Pairs of folder and clip id, which clipPage joins into a path. loadInGame and unloadInGame walk
// this same table, so each claim taken for a level is given back after it; the id also names the
// clip data to dispose of.
constexpr GfxLoader::ClipPage IN_GAME[] = {
    {"BOOSTS", "An_Boost"},
    {"BOOSTS", "An_Boost_2_die"},
    {"BOOSTS", "An_Boost_Enemy_Damage_beam"},
    {"BOOSTS", "An_Boost_Enemy_Damage_Hit"},
    {"BOOSTS", "An_Boost_Enemy_Damage_Fire"},
    {"BOOSTS", "An_Boost_Picker_Shot"},
    {"BOOSTS", "An_Boost_Picker_Blast"},
    {"BOOSTS", "An_Boost_Picker_flash"},
    {"BOOSTS", "An_Boost_Horizontal_Call_blast"},
    {"BOOSTS", "An_Boost_Horizontal_Call_Shot"},
    {"UI", "An_Ui_Icon_Ingame_Boost_Reach"},
    {"UNITS", "An_Unit_Blue_1"},
    {"UNITS", "An_Unit_Green_1"},
    {"UNITS", "An_Unit_Red_1"},
    {"UNITS", "An_Unit_Violet_1"},
    {"UNITS", "An_Unit_Yellow_1"},
    {"UNITS", "An_Unit_All_Connect_1"},
    {"OBSTACLE", "An_Obstacle_Thin_Destructible_1_hit"},
    {"OBSTACLE", "An_Obstacle_Big_Destructible_1_hit"},
    {"ENEMY", "An_Enemy_Unit_Dry_1_die"},
    {"ENEMY", "An_Enemy_Unit_Wet_1_die"},
    {"ENEMY", "BB_An_Obstacle_Teleport_In_1_idle"},
    {"ENEMY", "BB_An_Obstacle_Teleport_Out_1_idle"},
    {"ENEMY", "SS_An_Enemy_1_die"},
    {"ENEMY", "SS_An_Enemy_Young_1"},
    {"ENEMY", "SS_An_Enemy_Adult_1"},
    {"ENEMY", "SS_An_Enemy_Alpha_1"},
    {"ENEMY", "WW_An_Enemy_1_die"},
    {"ENEMY", "WW_An_Enemy_Young_1"},
    {"ENEMY", "WW_An_Enemy_Adult_1"},
    {"ENEMY", "WW_An_Enemy_Alpha_1"},
    {"ENEMY", "DM_An_Enemy_1_die"},
    {"ENEMY", "DM_An_Enemy_Young_1"},
    {"ENEMY", "DM_An_Enemy_Adult_1"},
    {"ENEMY", "DM_An_Enemy_Alpha_1"},
    {"ENEMY", "BB_An_Enemy_1_die"},
    {"ENEMY", "BB_An_Enemy_Young_1"},
    {"ENEMY", "BB_An_Enemy_Adult_1"},
    {"ENEMY", "BB_An_Enemy_Alpha_1"},
    {"ENEMY", "BB_An_Enemy_Mud_1_idle"},
    {"ENEMY", "BB_An_Enemy_Thickmud_1_idle"},
    {"ENEMY", "DM_An_Enemy_Chameleon_1_create"},
    {"ENEMY", "SS_An_Enemy_Regegg_1_idle"},
    {"ENEMY", "WW_An_Enemy_Obstacler_1_create"},
    {"POWERUPS", "An_Powerup_Bomb"},
    {"POWERUPS", "An_Powerup_Damage"},
    {"POWERUPS", "An_Powerup_Recolor"},
    {"POWERUPS", "An_Powerup_Radar"},
};

constexpr const char* IN_MENU[] = {"An_Ui_Character_transform", "An_Background_Map_Room_Door_1",
                                   "An_Ui_Button_Menu_Wheel_turning", "An_Ui_Map_Level_Unlock"};

std::string backgroundId(int p_disease) { return BACKGROUND + std::to_string(p_disease); }

}  // namespace

// The loader is static: its downloads name this plain receiver, which never
// goes away, and an init tells the answers of an older batch by their generation.
struct GfxLoader::Receiver {};

void GfxLoader::setDevice(runtime::iHttp& p_http, runtime::iBitmaps& p_bitmaps, runtime::iFiles* p_files) {
    s_http = &p_http;
    s_bitmaps = &p_bitmaps;
    s_files = p_files;
}

void GfxLoader::reset() {
    // The services go first, so starting over touches no file of the old device.
    s_http = nullptr;
    s_bitmaps = nullptr;
    s_files = nullptr;
    s_embedded = nullptr;
    init("");
    // init has just set the cache up again, so the cache is reset after it and not before.
    AssetsCache::reset();
}

void GfxLoader::init(const std::string& p_url) {
    m_url = p_url;
    m_toLoad.clear();
    m_current.clear();
    m_gfx.clear();
    m_files.clear();
    m_textures.clear();
    s_keptFiles.clear();
    m_parsed.clear();
    m_claims.clear();
    m_announced.clear();
    // The set of announced paths was emptied above, so decodes begun for the old queue are
    // forgotten along with it.
    if (s_bitmaps != nullptr) s_bitmaps->forgetAhead();
    s_menuSetHeld = false;
    s_inGameSetHeld = false;
    m_cnt_to_pause = 0;
    m_load_next_tick = false;
    s_running = false;
    // Answers still on their way carry the old number and are dropped in onDownloaded. That is why
    // the running flag can be lowered here while a download is pending.
    ++s_generation;
    // Listeners added before an init go with the old signal and have to be added again.
    s_signalOnAllLoaded = std::make_unique<base::Signal<>>();

    AssetsCache::init(s_files);
    // On this platform the cache stays off, so fetch goes straight to the download.
    if (Session::platform() == FACEBOOK) {
        AssetsCache::setEnabled(false);
        return;
    }
    AssetsCache::setEnabled(true);
    AssetsCache::setAssetsFromPackageEnabled(true);
    const std::string version = AssetsCache::expectedVersion(BUILD_VERSION);
    // Files cached by another build may hold different art under the same names, so a change of
    // version empties the cache before the new version is recorded.
    if (AssetsCache::enabled() && AssetsCache::getVersion() != version) {
        AssetsCache::deleteAll();
        AssetsCache::setVersion(version);
    }
}

bool GfxLoader::isClipPage(std::string_view p_path) { return p_path.starts_with(ANIMATION_FOLDER); }

// Each call for a clip page takes a claim, even when the bitmap is already here and nothing needs
// queueing. A page asked for twice before its turn is queued twice, and next passes over the
// second entry. Other paths have no claims and are queued at each call.
void GfxLoader::load(const std::string& p_path) {
    if (isClipPage(p_path)) {
        ++m_claims[p_path];
        if (m_gfx.contains(p_path)) return;
    }
    m_toLoad.push_back(p_path);
}

void GfxLoader::expect(const std::string& p_path) {
    if (s_bitmaps == nullptr || !AssetsCache::enabled()) return;
    // A file with no local bytes is simply left to its turn in the queue.
    if (std::optional<std::string> bytes = AssetsCache::peek(p_path + PNG)) s_bitmaps->decodeAhead(std::move(*bytes));
}

void GfxLoader::announceNext() {
    std::vector<const std::string*> next;
    // Walks from the back, the end next takes from. If the limit were 2 and the queue held A, B,
    // C, this would pick C and B, then announce B before C. The pointers stay valid because
    // nothing here changes the queue.
    for (auto path = m_toLoad.rbegin(); path != m_toLoad.rend() && next.size() < FILES_AHEAD; ++path) {
        // What the queue will pass over is not worth a decode.
        if (isClipPage(*path) && (m_gfx.contains(*path) || !m_claims.contains(*path))) continue;
        next.push_back(&*path);
    }
    // The decoder starts on the newest first: the file fetched first goes last.
    for (auto path = next.rbegin(); path != next.rend(); ++path) {
        // A path is announced once; fetch removes the mark, so the same path can be announced
        // again when it is queued later.
        if (m_announced.insert(**path).second) expect(**path);
    }
}

void GfxLoader::start() {
    // A batch under way needs no second start, since next reads the queue until it is empty and so
    // finds paths added meanwhile. The flag also stays up during a pause, which a call here
    // therefore cannot cut short.
    if (s_running) return;
    announceNext();
    next();
}

void GfxLoader::onTick() {
    if (!m_load_next_tick) return;
    // Lowered before next runs, because next may raise it again for another pause.
    m_load_next_tick = false;
    announceNext();
    next();
}

// A loop, not recursion: files served at once from the cache or the installed
// content finish inside this call, and a long batch would otherwise nest deep.
void GfxLoader::next() {
    // Keeps a nested call from starting a second loop over the same queue.
    if (s_stepping) return;
    s_stepping = true;
    while (true) {
        if (m_toLoad.empty()) {
            // Both flags are down before the signal goes out, so a listener can queue more files
            // and call start from inside it.
            s_running = false;
            m_current.clear();
            s_stepping = false;
            signalOnAllLoaded().dispatch();
            return;
        }
        s_running = true;
        // The path is copied out because the queue entry is gone after the pop.
        m_current = m_toLoad.back();
        m_toLoad.pop_back();
        // A page queued twice, or let go by all its owners before its turn.
        if (isClipPage(m_current) && (m_gfx.contains(m_current) || !m_claims.contains(m_current))) continue;
        // fetch returns false when a download is pending, and onDownloaded carries on from there.
        // afterFile returns false when a pause is due, and onTick carries on. Pages skipped above
        // do not count towards a pause.
        if (!fetch(m_current) || !afterFile()) break;
    }
    s_stepping = false;
}

bool GfxLoader::afterFile() {
    // With a limit of 3, the first two files would return true and the third would reset the count
    // and put off the rest to the next tick. This gives the application time between files that
    // are served at once.
    if (++m_cnt_to_pause < FILES_BETWEEN_PAUSES) return true;
    m_cnt_to_pause = 0;
    m_load_next_tick = true;
    return false;
}

// Decodes the bytes and stores the bitmap. False means that nothing could be decoded, and the
// caller decides what follows. True also covers a page nobody claims any more: it is not stored,
// but there is nothing left to do for it.
bool GfxLoader::keep(const std::string& p_path, const std::string& p_bytes) {
    // Its owners let it go while it was on its way.
    if (isClipPage(p_path) && !m_claims.contains(p_path)) return true;
    if (s_bitmaps == nullptr) return false;
    std::optional<runtime::Bitmap> decoded = s_bitmaps->decode(p_bytes);
    if (!decoded) return false;
    m_gfx[p_path] = std::make_shared<const runtime::Bitmap>(std::move(*decoded));
    if (isClipPage(p_path)) {
        m_files.erase(p_path);
    } else {
        // The encoded file is kept beside the bitmap so that reloadOf can offer to decode it
        // again. Clip pages are stored without their file.
        m_files[p_path] = std::make_shared<const std::string>(p_bytes);
    }
    return true;
}

// Returns true when the file is dealt with inside this call, even if that ended in an error, and
// false when a download has been requested. A caller that took false for a failure would fetch the
// next file too early.
bool GfxLoader::fetch(const std::string& p_path) {
    m_announced.erase(p_path);
    const std::string file = p_path + PNG;
    if (AssetsCache::enabled()) {
        AssetsCache::assetsFromPackage()[AssetsCache::normalizePath(file)] = AssetsCache::PACKAGE_FOLDER + file;
        CacheStruct found = AssetsCache::getCacheStruct(file);
        if (found.type == CacheStruct::CACHE_TYPE_LOCAL_FILESYSTEM) {
            // A page let go meanwhile returns true here as well, so its cached copy is not
            // mistaken for a broken one and dropped.
            if (keep(p_path, *found.byteArray)) return true;
            // A cached copy that does not decode would hide the good one for good.
            Debug::warning("[Gfx] the cached copy of " + file + " does not decode; it is dropped");
            AssetsCache::drop(file);
            // Asked again now that the local copy is gone: the installed package may have the
            // file, and if it does not, the download below fetches it.
            found = AssetsCache::getCacheStruct(file);
        }
        if (found.type == CacheStruct::CACHE_TYPE_APK_PACKAGE) {
            // The cache is given a copy of its own, so the bytes decoded below are untouched by
            // the saving.
            std::string copy = *found.byteArray;
            AssetsCache::saveByteArray(copy, file);
            if (!keep(p_path, *found.byteArray)) {
                Debug::error("could not decode " + file, "GfxLoader.png_ioError_handler");
            }
            return true;
        }
    }
    // Without the service the file counts as dealt with, so the batch still reaches its end. The
    // gap shows later, when getGfx finds no bitmap.
    if (s_http == nullptr) {
        Debug::error("no HTTP for " + file, "GfxLoader.ioError_handler");
        return true;
    }
    runtime::HttpRequest request;
    request.url = m_url + file + versionQuery();
    // Taken by value at the time of the request, so the answer can be compared with whatever
    // generation is current when it arrives.
    const std::uint64_t generation = s_generation;
    static Receiver receiver;
    s_http->request(std::move(request), &receiver, [generation, p_path](const runtime::HttpResponse& p_response) {
        onDownloaded(generation, p_path, p_response);
    });
    return false;
}

void GfxLoader::onDownloaded(std::uint64_t p_generation, const std::string& p_path,
                             const runtime::HttpResponse& p_response) {
    // If init has raised the number from 4 to 5 since the request, an answer marked 4 stops here,
    // before it can store a bitmap, count towards a pause or move the new queue on.
    if (p_generation != s_generation) return;
    // A failed download is logged and not tried again. It still counts as a file below, so one
    // missing picture does not hold up the batch.
    if (!p_response.ok()) {
        Debug::error(p_response.error.empty() ? "HTTP " + std::to_string(p_response.status) : p_response.error,
                     "GfxLoader.ioError_handler");
    } else if (!keep(p_path, p_response.body)) {
        Debug::error("could not decode " + p_path + PNG, "GfxLoader.ioError_handler");
    }
    if (afterFile()) next();
}

// Within one build the query stays the same, so an HTTP cache may reuse its answers. Development
// adds a timestamp and a random number to get round such caches: version 1.2, time 1700 and number
// 42 give "?v=1.2.170042".
std::string GfxLoader::versionQuery() {
    std::string query = std::string("?v=") + BUILD_VERSION;
    if (Switches::isDevelopment()) {
        query += fmt::format(".{}{}", Now::timestamp(), base::Random::incidental().range(0, DEV_QUERY_RANDOM_MAX));
    }
    return query;
}

// A path that is not loaded gives null and an error in the log, so callers have to check the
// result.
GfxLoader::BitmapPtr GfxLoader::getGfx(const std::string& p_path) {
    const auto found = m_gfx.find(p_path);
    if (found != m_gfx.end()) return found->second;
    Debug::error(NOT_LOADED + p_path);
    return nullptr;
}

void GfxLoader::unloadGfx(const std::string& p_path) { release(p_path); }

// Tells whether the bitmap was let go, which is the caller's leave to dispose of what was built
// from it. After two loads of a clip page the first release leaves one claim and returns false;
// the second removes the page and returns true. A path that is not a clip page goes at the first
// call.
bool GfxLoader::release(const std::string& p_path) {
    if (isClipPage(p_path)) {
        const auto claim = m_claims.find(p_path);
        // Given back by someone who never claimed it: nothing goes, neither a
        // page nor the clip data built from it.
        if (claim == m_claims.end()) {
            Debug::warning("[Gfx] " + p_path + " let go without a claim");
            return false;
        }
        if (--claim->second > 0) return false;
        // The entry is erased, not left at 0, because next, announceNext and keep take its mere
        // presence as a claim. A page still in the queue is thereby skipped at its turn.
        m_claims.erase(claim);
    }
    m_gfx.erase(p_path);
    m_files.erase(p_path);
    return true;
}

namespace {

// The function returned shares ownership of the encoded bytes, so it works after the loader has
// dropped its own entry. The decoder is looked up at each call, as it can be replaced or cleared
// in between; with no decoder, or bytes that do not decode, the result is null.
std::function<GfxLoader::BitmapPtr()> decodeAgain(std::shared_ptr<const std::string> p_file) {
    return [bytes = std::move(p_file)]() -> GfxLoader::BitmapPtr {
        runtime::iBitmaps* decoder = GfxLoader::bitmaps();
        std::optional<runtime::Bitmap> decoded = decoder != nullptr ? decoder->decode(*bytes) : std::nullopt;
        return decoded ? std::make_shared<const runtime::Bitmap>(std::move(*decoded)) : nullptr;
    };
}

}  // namespace

// Finds the file by the identity of the bitmap, not by a path: first among the loaded bitmaps,
// then among those handed to keepFileOf. The result is null when no file was kept, as for a clip
// page, and the bitmap cannot be made again this way.
std::function<GfxLoader::BitmapPtr()> GfxLoader::reloadOf(const BitmapPtr& p_bitmap) {
    if (p_bitmap == nullptr) return nullptr;
    for (const auto& [path, bitmap] : m_gfx) {
        if (bitmap != p_bitmap) continue;
        const auto file = m_files.find(path);
        if (file == m_files.end()) return nullptr;
        return decodeAgain(file->second);
    }
    // Entries whose bitmap is gone are swept out first, which also frees their file bytes.
    std::erase_if(s_keptFiles, [](const auto& p_kept) { return p_kept.first.expired(); });
    for (const auto& [bitmap, file] : s_keptFiles) {
        if (bitmap.lock() == p_bitmap) return decodeAgain(file);
    }
    return nullptr;
}

void GfxLoader::keepFileOf(const BitmapPtr& p_bitmap, std::shared_ptr<const std::string> p_file) {
    if (p_bitmap == nullptr || p_file == nullptr) return;
    std::erase_if(s_keptFiles, [](const auto& p_kept) { return p_kept.first.expired(); });
    // The bitmap is held weakly, so this record does not keep it alive; its owners decide how long
    // it lasts.
    s_keptFiles.emplace_back(p_bitmap, std::move(p_file));
}

GfxLoader::BitmapPtr GfxLoader::getAnimationGfx(const std::string& p_name, bool p_withMessage) {
    const auto found = m_gfx.find(ANIMATION_FOLDER + p_name);
    if (found != m_gfx.end()) return found->second;
    if (p_withMessage) Debug::error(NOT_LOADED + p_name);
    return nullptr;
}

// Makes the texture at the first request and returns the stored one afterwards. Null means that
// neither a texture nor a usable bitmap was there. With no texture store yet, the bitmap is left
// in place for a later call.
ostrel::TexturePtr GfxLoader::getTexture(const std::string& p_path) {
    if (!m_textures.contains(p_path)) {
        const auto bitmap = m_gfx.find(p_path);
        ostrel::TextureStore* store = TextureManager::store();
        if (bitmap != m_gfx.end() && store != nullptr) {
            if (ostrel::TexturePtr texture = store->makeFromBitmap(p_path, bitmap->second)) {
                // Has to come before unloadGfx below, since reloadOf searches the very entries
                // that call removes.
                texture->setReload(reloadOf(bitmap->second));
                m_textures[p_path] = std::move(texture);
            }
            // The bitmap is let go whether or not a texture came of it, so after a failure the
            // path has to be loaded again.
            unloadGfx(p_path);
        }
    }
    const auto found = m_textures.find(p_path);
    return found != m_textures.end() ? found->second : nullptr;
}

void GfxLoader::disposeTexture(const std::string& p_path) {
    Debug::trace("DISPOSE GfxLoader.disposeTexture: " + p_path);
    const auto found = m_textures.find(p_path);
    if (found == m_textures.end()) return;
    if (ostrel::TextureStore* store = TextureManager::store()) store->release(p_path);
    m_textures.erase(found);
}

// The id names both the folder and the file in it: "UI" and "An_Ui_Map_Level_Unlock" give
// "UI/An_Ui_Map_Level_Unlock/An_Ui_Map_Level_Unlock" under the animation folder. The extension is
// left off, as fetch adds it.
std::string GfxLoader::clipPage(std::string_view p_folder, std::string_view p_id) {
    std::string path = ANIMATION_FOLDER;
    path.append(p_folder).append("/").append(p_id).append("/").append(p_id);
    return path;
}

const std::vector<GfxLoader::ClipPage>& GfxLoader::inGameSet() {
    static const std::vector<ClipPage> set(std::begin(IN_GAME), std::end(IN_GAME));
    return set;
}

const std::vector<const char*>& GfxLoader::inMenuSet() {
    static const std::vector<const char*> set(std::begin(IN_MENU), std::end(IN_MENU));
    return set;
}

// Later diseases share the last set of art: 3 stays 3, while 4 and 7 both give 4. Low values pass
// unchanged, and parseIngameAtlas checks for them itself.
int GfxLoader::artDisease(int p_disease) { return std::min(p_disease, LAST_DISEASE); }

void GfxLoader::loadInGame(int p_disease) {
    const int art = artDisease(p_disease);
    // The level's set is one owner of its pages, like the map's: a second play
    // before the level is handed over asks for it again, and the one unload
    // after the level must still let the pages and their clips' data go.
    const bool claim = !std::exchange(s_inGameSetHeld, true);
    if (claim) {
        for (const auto& [folder, id] : inGameSet()) load(clipPage(folder, id));
    }
    // The atlas pages are asked for at each call, outside the claim, because parseIngameAtlas lets
    // them go once they are registered and a second play needs them again.
    load(std::string(ATLAS_FOLDER) + "ingame");
    load(std::string(ATLAS_FOLDER) + "ingame0" + std::to_string(art));
    if (claim) load(clipPage("INGAME", backgroundId(art)));
    start();
}

void GfxLoader::unloadInGame(int p_disease) {
    // Lowered so that the next loadInGame claims the whole set anew.
    s_inGameSetHeld = false;
    // A clip's cached data goes with its page, not while another owner holds it.
    for (const auto& [folder, id] : inGameSet()) {
        if (release(clipPage(folder, id))) PuppetOstrel::disposeResources(id);
    }
    // The number has to be the one given to loadInGame, since the names of the atlas and the
    // background come from it: 7 leads to "ingame04.png" and background 4 in both methods.
    const int art = artDisease(p_disease);
    TextureManager::unloadAtlas("ingame.png");
    TextureManager::unloadAtlas("ingame0" + std::to_string(art) + PNG);
    if (release(clipPage("INGAME", backgroundId(art)))) PuppetOstrel::disposeResources(backgroundId(art));
    // The board's pool of item pictures is emptied by the board itself when the
    // level goes; nothing of it is held here.
}

void GfxLoader::registerAtlas(const std::string& p_name, const std::string& p_page, const char* p_xmlFile) {
    std::optional<std::string_view> xml;
    if (s_embedded) xml = s_embedded(std::string(ATLAS_FOLDER) + p_xmlFile);
    const auto page = m_gfx.find(p_page);
    // Runs while the loader still holds the page and its file; both are let go right after. A page
    // that is not loaded is passed on as null, and a missing description as an empty optional.
    TextureManager::loadAtlas(p_name, page != m_gfx.end() ? page->second : nullptr, xml);
    unloadGfx(p_page);
}

void GfxLoader::parseIngameAtlas(int p_disease) {
    registerAtlas("ingame.png", std::string(ATLAS_FOLDER) + "ingame", "ingame.xml");
    const int art = artDisease(p_disease);
    // Below the first disease there is no atlas of its own to register, so the common one is all
    // that is parsed.
    if (art < FIRST_DISEASE) return;
    const std::string name = "ingame0" + std::to_string(art);
    registerAtlas(name + PNG, ATLAS_FOLDER + name, (name + ".xml").c_str());
}

void GfxLoader::loadInMenu() {
    // The map's set is one owner of its pages, however often the map is asked for.
    if (!s_menuSetHeld) {
        for (const char* id : inMenuSet()) load(clipPage("UI", id));
        s_menuSetHeld = true;
    }
    // Called even when the set is already held. If nothing is queued or running, next finds an
    // empty queue and sends signalOnAllLoaded at once, so a caller waiting for it still gets its
    // answer.
    start();
}

void GfxLoader::unloadInMenu() {
    // A retry starts its level before the map has come back: the set went with
    // the level before.
    if (!s_menuSetHeld) return;
    s_menuSetHeld = false;
    for (const char* id : inMenuSet()) {
        if (release(clipPage("UI", id))) PuppetOstrel::disposeResources(id);
    }
}

void GfxLoader::parseCardsAtlas() {
    // A missing entry reads as 0, which means not parsed. The cards page has to be loaded before
    // the first call, because the flag goes up at its end and later calls return here until
    // disposeCardsAtlas or init clears it.
    if (m_parsed[CARDS] == 1) return;
    Duration::start("parse_cards");
    registerAtlas("cards.png", std::string(ATLAS_FOLDER) + CARDS, "cards.xml");
    Duration::end("parse_cards");
    m_parsed[CARDS] = 1;
}

bool GfxLoader::cardsAtlasParsed() { return m_parsed[CARDS] == 1; }

void GfxLoader::disposeCardsAtlas() {
    if (m_parsed[CARDS] != 1) return;
    TextureManager::unloadAtlas("cards.png");
    m_parsed[CARDS] = 0;
}

}  // namespace core
