/*
 * Serves asset bytes from a cache folder in s_files and, when that is switched on, falls back to
 * the files installed with the program. init supplies the storage; asset paths pass isSafePath and
 * normalizePath before they become a cache path. getCacheStruct looks in the cache first and then
 * in s_assetsFromPackage, which initAssetsFromPackage fills by walking the installed folder.
 * handleCdnResponse removes the copies that the server lists as changed, so the next lookup misses
 * them, and then stores the new version.
 */
#include "core/cache/AssetsCache.h"

#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/Session.h"
#include "runtime/Device.h"

namespace core {

namespace {

// Every PNG ends with an IEND chunk: its length (0), its type and its checksum.
constexpr std::string_view PNG_END("\0\0\0\0IEND\xae\x42\x60\x82", 12);
constexpr std::string_view PNG_SUFFIX = ".png";

bool endsWith(std::string_view p_text, std::string_view p_end) {
    // The length test comes first, or the subtraction would wrap round for a text shorter than
    // p_end.
    return p_text.size() >= p_end.size() && p_text.substr(p_text.size() - p_end.size()) == p_end;
}

std::string textOf(const nlohmann::ordered_json& p_value) {
    // Taken out directly, since dump would put quotes round the text.
    if (p_value.is_string()) return p_value.get<std::string>();
    if (p_value.is_number()) return base::numberToText(p_value.get<double>());
    return p_value.dump();
}

}  // namespace

void AssetsCache::init(runtime::iFiles* p_files) { s_files = p_files; }

void AssetsCache::reset() {
    s_files = nullptr;
    s_enabled = false;
    s_assetsFromPackageEnabled = false;
    s_paused = false;
    s_spaceWarned = false;
    initialLoadingFinished = false;
    s_assetsFromPackage.clear();
}

// Lets go of the storage and the package index but, unlike reset, leaves the two enabling flags
// and s_spaceWarned as they are.
void AssetsCache::dispose() {
    s_files = nullptr;
    s_assetsFromPackage.clear();
    s_paused = false;
    initialLoadingFinished = false;
}

std::string AssetsCache::normalizePath(const std::string& p_path) {
    std::string path = p_path;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool AssetsCache::isSafePath(const std::string& p_path, const char* p_operation) {
    // Backslashes are turned first, so a parent step written with them is found by the same test.
    const std::string path = normalizePath(p_path);
    bool safe = !path.empty() && path.front() != '/' && path.find('\0') == std::string::npos &&
                path.find(':') == std::string::npos;
    std::size_t start = 0;
    while (safe && start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        // Only a whole segment counts: a/../b is refused, while a..b/c passes.
        if (std::string_view(path).substr(start, end - start) == "..") safe = false;
        start = end + 1;
    }
    if (!safe) Debug::warning(std::string("[Cach] ") + p_operation + ": refused path " + path);
    return safe;
}

std::string AssetsCache::getVersion() {
    if (!enabled()) return "";
    return s_files->read(VERSION_FILE).value_or("");
}

void AssetsCache::setVersion(const std::string& p_version) {
    if (!enabled()) return;
    if (!s_files->write(VERSION_FILE, p_version)) Debug::warning("[Cach] could not write the cache version");
}

std::string AssetsCache::expectedVersion(const std::string& p_buildVersion) {
    if (s_files == nullptr) return p_buildVersion;
    // The stamp's trailing line ends and spaces are cut off, so build 1.0 with a stamp of abc and
    // a newline gives "1.0 abc"; a missing or empty stamp leaves the build version alone.
    std::string stamp = s_files->readInstalled(STAMP_FILE).value_or("");
    while (!stamp.empty() && (stamp.back() == '\n' || stamp.back() == '\r' || stamp.back() == ' ')) stamp.pop_back();
    return stamp.empty() ? p_buildVersion : p_buildVersion + " " + stamp;
}

std::optional<std::string> AssetsCache::readPackaged(const std::string& p_location) {
    const std::string_view location(p_location);
    // peek puts PACKAGE_FOLDER in front of its path, and this takes it off again, as readInstalled
    // gets the location without it.
    if (location.starts_with(PACKAGE_FOLDER)) {
        return s_files->readInstalled(std::string(location.substr(std::string_view(PACKAGE_FOLDER).size())));
    }
    return s_files->readInstalled(p_location);
}

// Only names ending in .png in lower case are judged, by their last 12 bytes; for other files this
// is false.
bool AssetsCache::looksTruncated(const std::string& p_path, const std::string& p_bytes) {
    return endsWith(p_path, PNG_SUFFIX) && !endsWith(p_bytes, PNG_END);
}

CacheStruct AssetsCache::getCacheStruct(const std::string& p_path, const std::string&, const std::string&) {
    CacheStruct result;
    if (!enabled() || !isSafePath(p_path, "getCacheStruct")) return result;
    const std::string path = normalizePath(p_path);
    if (std::optional<std::string> cached = s_files->read(cachePath(path))) {
        // A copy cut short (a write that died half-way under an older build)
        // would shadow the good file of the package for good: drop it.
        if (!cached->empty() && !looksTruncated(path, *cached)) {
            result.type = CacheStruct::CACHE_TYPE_LOCAL_FILESYSTEM;
            result.byteArray = std::move(*cached);
            return result;
        }
        Debug::warning("[Cach] dropped an unusable cached copy of " + path);
        s_files->remove(cachePath(path));
    }
    if (!s_assetsFromPackageEnabled) return result;
    // Only files found by initAssetsFromPackage are served from the package here, whereas peek
    // asks for the file directly.
    const auto entry = s_assetsFromPackage.find(path);
    if (entry == s_assetsFromPackage.end()) return result;
    std::optional<std::string> packaged = readPackaged(entry->second);
    if (!packaged || packaged->empty()) return result;
    result.type = CacheStruct::CACHE_TYPE_APK_PACKAGE;
    result.byteArray = std::move(*packaged);
    return result;
}

std::optional<std::string> AssetsCache::peek(const std::string& p_path) {
    if (!enabled() || !isSafePath(p_path, "peek")) return std::nullopt;
    const std::string path = normalizePath(p_path);
    std::optional<std::string> cached = s_files->read(cachePath(path));
    // An unusable copy is passed over but left in place; getCacheStruct is the one that removes
    // it.
    if (cached && !cached->empty() && !looksTruncated(path, *cached)) return cached;
    if (!s_assetsFromPackageEnabled) return std::nullopt;
    return readPackaged(PACKAGE_FOLDER + path);
}

// p_bytes tells the caller part of the outcome: it is emptied when the path is refused or space
// runs short, and keeps its content when the copy is written or the write itself fails.
void AssetsCache::saveByteArray(std::string& p_bytes, const std::string& p_path) {
    if (!enabled() || !isSafePath(p_path, "saveByteArray")) {
        p_bytes.clear();
        return;
    }
    const std::uint64_t space = s_files->freeSpace();
    if (p_bytes.size() + SPACE_MARGIN > space) {
        // Warned once; the flag is set back by reset, not by dispose.
        if (!s_spaceWarned) {
            s_spaceWarned = true;
            Debug::warning("Save.saveByteArray: not enough available space",
                           "space_available = " + std::to_string(space));
        }
        p_bytes.clear();
        return;
    }
    // The storage writes a temporary file and renames it, so a copy is whole or absent.
    if (!s_files->write(cachePath(normalizePath(p_path)), p_bytes)) {
        Debug::warning("[Cach] could not write the cached copy of " + normalizePath(p_path));
    }
}

bool AssetsCache::drop(const std::string& p_path) {
    if (!enabled() || !isSafePath(p_path, "drop")) return false;
    return s_files->remove(cachePath(normalizePath(p_path)));
}

bool AssetsCache::deleteAll() {
    // Needs only the storage; enabled() is not asked, unlike in drop.
    if (s_files == nullptr) return false;
    return s_files->remove(FOLDER);
}

bool AssetsCache::isCachedInLocalStorage(const std::string& p_path) {
    if (!enabled() || !isSafePath(p_path, "isCachedInLocalStorage")) return false;
    // Presence alone counts; whether the bytes are usable is judged when they are read.
    return s_files->exists(cachePath(normalizePath(p_path)));
}

void AssetsCache::initAssetsFromPackage() {
    if (s_files == nullptr) return;
    // With nothing installed there the index keeps what it had; otherwise entries are added or
    // overwritten, not cleared first.
    if (s_files->listInstalled(TUTORIAL_ASSETS).empty()) return;
    initAssetsFromPackage_recursive("", true);
}

void AssetsCache::initAssetsFromPackage_recursive(const std::string& p_relativePath, bool p_isFolder) {
    const std::string root = TUTORIAL_ASSETS;
    if (!p_isFolder) {
        const std::string path = normalizePath(p_relativePath);
        s_assetsFromPackage[path] = root + "/" + path;
        return;
    }
    const std::string folder = p_relativePath.empty() ? root : root + "/" + p_relativePath;
    for (std::string name : s_files->listInstalled(folder)) {
        // The listing marks folders with a trailing slash. From the root, "ui/" becomes the folder
        // ui, and a file a.png in it is indexed as ui/a.png.
        const bool isFolder = !name.empty() && name.back() == '/';
        if (isFolder) name.pop_back();
        if (name.empty()) continue;
        initAssetsFromPackage_recursive(p_relativePath.empty() ? name : p_relativePath + "/" + name, isFolder);
    }
}

std::string AssetsCache::getCdnVersion(const std::string& p_contentVersion) {
    const std::string stored = Session::getS(CDN_VERSION_KEY + p_contentVersion);
    return stored.empty() ? "0" : stored;
}

void AssetsCache::setCdnVersion(const std::string& p_contentVersion, const std::string& p_version) {
    // An empty content version would write to the bare CDN_VERSION_KEY.
    if (p_contentVersion.empty()) {
        Debug::warning("p_contentVersion=null", "setCdnVersion");
        return;
    }
    Session::setS(CDN_VERSION_KEY + p_contentVersion, p_version);
}

void AssetsCache::handleCdnResponse(const std::string& p_contentVersion, const nlohmann::ordered_json* p_changes) {
    if (!enabled() || p_changes == nullptr || !p_changes->is_object()) return;
    // All three fields are checked up front, because operator[] on a const json object requires
    // the key to exist.
    for (const char* field : {"from_version", "to_version", "file_changes"}) {
        if (!p_changes->contains(field)) {
            Debug::warning(std::string("handleCdnResponse - !") + field);
            return;
        }
    }
    const std::string client = getCdnVersion(p_contentVersion);
    const std::string server = textOf((*p_changes)["to_version"]);
    Debug::info("CDN: client - " + client + " (" + p_contentVersion + "), server - " + server);
    // A from_version of 0 empties the whole cache, and file_changes is then not looked at.
    if (textOf((*p_changes)["from_version"]) == "0") {
        Debug::info("CDN: delete all cache");
        deleteAll();
    } else if (const auto& changes = (*p_changes)["file_changes"]; changes.is_array()) {
        for (const auto& change : changes) {
            if (!change.is_object() || !change.contains("file_path")) continue;
            const std::string path = textOf(change["file_path"]);
            // The list comes from a server: it may name only files of the cache.
            if (!isSafePath(path, "handleCdnResponse")) continue;
            const bool existed = s_files->remove(cachePath(normalizePath(path)));
            Debug::info("CDN: changed file -> " + path + " (" + (existed ? "true" : "false") + ")");
        }
    }
    // Stored after the removals, so a run that stops half-way leaves the old version in place.
    if (client != server) setCdnVersion(p_contentVersion, server);
    if (s_assetsFromPackageEnabled) initAssetsFromPackage();
}

}  // namespace core
