/*
 * Finds the end record from the back of the bytes, follows it to the central directory and takes
 * the entries in directory order, each checked against its checksum. Reader does the little-endian
 * reads; its u16 and u32 do not check bounds, so the length has to be tested before they are used.
 * The first fault ends the read through fail, and entries already unpacked are given up with it.
 */
#include "core/ZipArchive.h"

#include <zlib.h>
#include <cstdint>

namespace core {

namespace {

constexpr std::uint32_t END_SIGNATURE = 0x06054b50;
constexpr std::uint32_t CENTRAL_SIGNATURE = 0x02014b50;
constexpr std::uint32_t LOCAL_SIGNATURE = 0x04034b50;
constexpr std::size_t END_SIZE = 22;
constexpr std::size_t CENTRAL_SIZE = 46;
constexpr std::size_t LOCAL_SIZE = 30;
constexpr std::size_t MAX_COMMENT = 0xFFFF;
constexpr std::uint16_t STORED = 0;
constexpr std::uint16_t DEFLATED = 8;
// A negative window size tells zlib that the data is bare deflate, without zlib header or trailer,
// as zip stores it.
constexpr int RAW_DEFLATE_WINDOW = -15;

class Reader {
public:
    explicit Reader(std::string_view p_bytes) : m_bytes(p_bytes) {}
    bool has(std::size_t p_at, std::size_t p_length) const {
        // Compares by subtraction, because p_at + p_length could wrap round for huge values.
        return p_at <= m_bytes.size() && p_length <= m_bytes.size() - p_at;
    }
    // The low byte comes first: the bytes 50 4b read as 0x4b50.
    std::uint16_t u16(std::size_t p_at) const { return static_cast<std::uint16_t>(byte(p_at) | (byte(p_at + 1) << 8)); }
    std::uint32_t u32(std::size_t p_at) const {
        return static_cast<std::uint32_t>(u16(p_at)) | (static_cast<std::uint32_t>(u16(p_at + 2)) << 16);
    }
    std::string_view slice(std::size_t p_at, std::size_t p_length) const { return m_bytes.substr(p_at, p_length); }
    std::size_t size() const { return m_bytes.size(); }

private:
    unsigned byte(std::size_t p_at) const { return static_cast<unsigned char>(m_bytes[p_at]); }
    std::string_view m_bytes;
};

std::optional<std::string> inflateRaw(std::string_view p_data, std::size_t p_size) {
    std::string out(p_size, '\0');
    z_stream stream{};
    if (inflateInit2(&stream, RAW_DEFLATE_WINDOW) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(p_data.data()));
    stream.avail_in = static_cast<uInt>(p_data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    // The stream has to end and fill exactly p_size bytes; output that is shorter or would be
    // longer is refused.
    const bool whole = result == Z_STREAM_END && stream.total_out == p_size;
    inflateEnd(&stream);
    if (!whole) return std::nullopt;
    return out;
}

std::optional<std::vector<ZipArchive::Entry>> fail(std::string* p_error, std::string p_reason) {
    if (p_error != nullptr) *p_error = std::move(p_reason);
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<ZipArchive::Entry>> ZipArchive::read(std::string_view p_bytes, std::string* p_error) {
    const Reader in(p_bytes);
    if (in.size() < END_SIZE) return fail(p_error, "not a zip archive");
    // The end record sits at the very end, before a comment of up to 64 KiB.
    std::size_t end = in.size() - END_SIZE;
    // For 70000 bytes the search starts at 69978 and stops at 4443; up to 65557 bytes it can go
    // down to 0.
    const std::size_t lowest = end > MAX_COMMENT ? end - MAX_COMMENT : 0;
    while (in.u32(end) != END_SIGNATURE) {
        if (end == lowest) return fail(p_error, "not a zip archive");
        --end;
    }
    const std::size_t count = in.u16(end + 10);
    std::size_t at = in.u32(end + 16);
    std::vector<Entry> entries;
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!in.has(at, CENTRAL_SIZE) || in.u32(at) != CENTRAL_SIGNATURE) return fail(p_error, "damaged directory");
        const std::uint16_t method = in.u16(at + 10);
        const std::uint32_t checksum = in.u32(at + 16);
        // The sizes come from the directory, since a streamed archive may leave them zero in the
        // local header.
        const std::size_t packed = in.u32(at + 20);
        const std::size_t size = in.u32(at + 24);
        const std::size_t nameLength = in.u16(at + 28);
        const std::size_t extra = in.u16(at + 30);
        const std::size_t comment = in.u16(at + 32);
        const std::size_t local = in.u32(at + 42);
        if (!in.has(at + CENTRAL_SIZE, nameLength)) return fail(p_error, "damaged directory");
        Entry entry;
        entry.name = std::string(in.slice(at + CENTRAL_SIZE, nameLength));
        if (!in.has(local, LOCAL_SIZE) || in.u32(local) != LOCAL_SIGNATURE) {
            return fail(p_error, "damaged entry " + entry.name);
        }
        // The local header has its own name and extra lengths, and the extra one may differ from
        // the directory's. A header at 0 with a 5-byte name and no extra puts the data at 0 + 30 +
        // 5 + 0 = 35.
        const std::size_t data = local + LOCAL_SIZE + in.u16(local + 26) + in.u16(local + 28);
        if (!in.has(data, packed)) return fail(p_error, "entry cut short: " + entry.name);
        const std::string_view stored = in.slice(data, packed);
        if (method == STORED) {
            if (packed != size) return fail(p_error, "damaged entry " + entry.name);
            entry.content = std::string(stored);
        } else if (method == DEFLATED) {
            std::optional<std::string> inflated = inflateRaw(stored, size);
            if (!inflated) return fail(p_error, "damaged entry " + entry.name);
            entry.content = std::move(*inflated);
        } else {
            return fail(p_error, "unknown compression of " + entry.name);
        }
        const auto crc =
            crc32(0, reinterpret_cast<const Bytef*>(entry.content.data()), static_cast<uInt>(entry.content.size()));
        if (crc != checksum) return fail(p_error, "damaged entry " + entry.name);
        entries.push_back(std::move(entry));
        // Steps over the variable fields as well: a 5-byte name with no extra and no comment moves
        // on 46 + 5 = 51 bytes.
        at += CENTRAL_SIZE + nameLength + extra + comment;
    }
    return entries;
}

}  // namespace core
