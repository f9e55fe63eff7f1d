/*
 * Serves the game's relative paths from two roots, a storage folder it may write to and a content
 * folder it only reads. A path first goes through resolve, which refuses it or joins it to a root,
 * and then to a static helper that works on plain filesystem paths. Writes meet in writeAs, which
 * also needs the flag that the constructor sets once. Failures come back as false, nullopt, zero
 * or an empty list.
 */
#include "runtime/desktop/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace runtime::desktop {

namespace fs = std::filesystem;

namespace {

constexpr mode_t FOLDER_MODE = 0700;
// writeWhole names its temporary files with this and listFolder hides them, so a stored file whose
// name starts this way would be missing from lists too.
constexpr const char* TEMP_PREFIX = ".qtmp-";

bool isTemporaryName(const std::string& p_name) { return p_name.rfind(TEMP_PREFIX, 0) == 0; }

// write may take fewer bytes than offered, so the loop goes on from done: when 60 of 100 are
// taken, the next call offers the last 40.
bool writeAll(int p_fd, const std::string& p_bytes) {
    std::size_t done = 0;
    while (done < p_bytes.size()) {
        const ssize_t n = ::write(p_fd, p_bytes.data() + done, p_bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

void Files::syncFolder(const fs::path& p_folder) {
    const int fd = ::open(p_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

Files::Files(fs::path p_root, fs::path p_contentRoot, Lasting p_lasting)
    : m_root(std::move(p_root)), m_contentRoot(std::move(p_contentRoot)), m_lasting(p_lasting) {
    // Decided once: while this is false writeAs refuses every write, but reads are still tried.
    m_usable = makeFolders(m_root);
    if (m_usable) {
        // An existing folder may have been made with looser rights.
        ::chmod(m_root.c_str(), FOLDER_MODE);
    } else {
        std::fprintf(stderr, "Storage folder %s cannot be made: progress is not saved\n", m_root.c_str());
    }
}

fs::path Files::defaultRoot() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, since the folder would then depend on the working
    // directory.
    if (xdg != nullptr && xdg[0] == '/') return fs::path(xdg) / "quillomar";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        const passwd* entry = ::getpwuid(::getuid());
        home = entry != nullptr ? entry->pw_dir : "/tmp";
    }
    return fs::path(home) / ".local" / "share" / "quillomar";
}

bool Files::isSafePath(const std::string& p_path) {
    if (p_path.empty() || p_path.front() == '/') return false;
    if (p_path.find('\0') != std::string::npos || p_path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // Each turn checks one segment: "a/b" passes "a", then "b"; "a//b" and "a/" fail on an empty
    // one.
    while (true) {
        const std::size_t slash = p_path.find('/', start);
        const std::string segment =
            p_path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

std::optional<fs::path> Files::resolve(const fs::path& p_base, const std::string& p_path, bool p_allowRoot) const {
    // An empty path means the base itself, which only the list methods allow.
    if (p_allowRoot && p_path.empty()) return p_base;
    if (!isSafePath(p_path)) {
        std::fprintf(stderr, "Refused storage path \"%s\"\n", p_path.c_str());
        return std::nullopt;
    }
    // Joining relies on the check above: an absolute right-hand side would replace the base.
    return p_base / p_path;
}

// Climbs to the nearest folder that exists, then makes the missing ones on the way back: with only
// /a there, /a/b comes before /a/b/c.
bool Files::makeFolders(const fs::path& p_folder) {
    std::error_code error;
    if (fs::is_directory(p_folder, error)) return true;
    if (p_folder.has_parent_path() && p_folder.parent_path() != p_folder && !makeFolders(p_folder.parent_path())) {
        return false;
    }
    if (::mkdir(p_folder.c_str(), FOLDER_MODE) == 0) return true;
    // Another process may have made it since the check above; that is success only if it is a
    // folder.
    return errno == EEXIST && fs::is_directory(p_folder, error);
}

bool Files::writeWhole(const fs::path& p_target, const std::string& p_bytes, Lasting p_lasting) {
    const fs::path folder = p_target.parent_path();
    // The temporary file shares the target's folder because rename cannot cross filesystems.
    std::string pattern = (folder / (std::string(TEMP_PREFIX) + "XXXXXX")).string();
    // mkstemp makes the file 0600.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return false;
    const bool flush = p_lasting == Lasting::Flushed;
    // The flush comes before the rename, or a crash could leave the target's name on incomplete
    // data.
    const bool written = writeAll(fd, p_bytes) && (!flush || ::fsync(fd) == 0);
    // Closed even after a failed write, and a failure here counts too, as some filesystems report
    // write errors only now.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(pattern.c_str(), p_target.c_str()) != 0) {
        ::unlink(pattern.c_str());
        return false;
    }
    if (flush) syncFolder(folder);
    return true;
}

std::optional<std::string> Files::readWhole(const fs::path& p_file) {
    const int fd = ::open(p_file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    // Opening a folder for reading succeeds as well, so the type is checked on the open
    // descriptor.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    // The size only guides the allocation; the loop reads until the end, even if the file has
    // grown meanwhile.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> Files::read(const std::string& p_path) const {
    const auto file = resolve(m_root, p_path, false);
    if (!file) return std::nullopt;
    return readWhole(*file);
}

bool Files::write(const std::string& p_path, const std::string& p_bytes) { return writeAs(p_path, p_bytes, m_lasting); }

bool Files::writeLosable(const std::string& p_path, const std::string& p_bytes) {
    return writeAs(p_path, p_bytes, Lasting::Whole);
}

bool Files::writeAs(const std::string& p_path, const std::string& p_bytes, Lasting p_lasting) {
    const auto file = resolve(m_root, p_path, false);
    if (!file || !m_usable) return false;
    if (!makeFolders(file->parent_path())) return false;
    return writeWhole(*file, p_bytes, p_lasting);
}

bool Files::remove(const std::string& p_path) {
    const auto file = resolve(m_root, p_path, false);
    if (!file) return false;
    std::error_code error;
    // remove_all does not follow a symbolic link out of the folder.
    const auto removed = fs::remove_all(*file, error);
    // The count includes the folder itself: one with two files gives 3. A missing path gives 0
    // without an error, hence false.
    return !error && removed != static_cast<std::uintmax_t>(-1) && removed > 0;
}

bool Files::exists(const std::string& p_path) const {
    const auto file = resolve(m_root, p_path, false);
    std::error_code error;
    return file && fs::exists(*file, error);
}

std::vector<std::string> Files::listFolder(const fs::path& p_folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A missing folder sets error at once and gives an empty list; an error midway keeps the names
    // found so far.
    for (fs::directory_iterator it(p_folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (isTemporaryName(name)) continue;
        if (it->is_directory(error)) name += '/';
        names.push_back(std::move(name));
    }
    // Directory order is unspecified, so sorting keeps the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Files::list(const std::string& p_folder) const {
    const auto folder = resolve(m_root, p_folder, true);
    return folder ? listFolder(*folder) : std::vector<std::string>{};
}

std::uint64_t Files::freeSpace() const {
    struct statvfs info {};
    if (::statvfs(m_root.c_str(), &info) != 0) return 0;
    // Blocks open to ordinary users times their size, widened first: 1000 of 4096 bytes give
    // 4096000.
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

std::optional<std::string> Files::readInstalled(const std::string& p_path) const {
    const auto file = resolve(m_contentRoot, p_path, false);
    if (!file) return std::nullopt;
    return readWhole(*file);
}

std::vector<std::string> Files::listInstalled(const std::string& p_folder) const {
    const auto folder = resolve(m_contentRoot, p_folder, true);
    return folder ? listFolder(*folder) : std::vector<std::string>{};
}

}  // namespace runtime::desktop
