/*
 * Packs text by deflating it and writing the bytes as Base64, and unpacks it by the same two steps
 * in reverse. The helpers report failure as an empty optional, which the public methods turn into
 * "". Unpacking first brings the URL-safe characters back to the standard ones, then filters and
 * decodes the letters, and inflates the bytes last.
 */
#include "core/server/stats/Compress.h"

#include <zlib.h>

#include <optional>

#include "base/Digest.h"
#include "base/Utf8.h"
#include "core/Debug.h"
#include "core/OutsideText.h"

namespace core {

namespace {

constexpr std::size_t INFLATE_CHUNK = 16 * 1024;
// A packet never inflates past this; anything bigger is not ours.
constexpr std::size_t MAX_INFLATED_BYTES = 64 * 1024 * 1024;

std::optional<std::string> deflateText(const std::string& p_text) {
    uLongf size = compressBound(static_cast<uLong>(p_text.size()));
    std::string out(size, '\0');
    // On entry size is the room in the buffer, the worst case for this input; on return it is the
    // length really written, hence the resize below.
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(p_text.data()),
                  static_cast<uLong>(p_text.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
        return std::nullopt;
    }
    out.resize(size);
    return out;
}

std::optional<std::string> inflateBytes(const std::string& p_bytes) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(p_bytes.data()));
    stream.avail_in = static_cast<uInt>(p_bytes.size());
    std::string out;
    int status = Z_OK;
    while (status == Z_OK) {
        const std::size_t done = out.size();
        out.resize(done + INFLATE_CHUNK);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + done);
        stream.avail_out = static_cast<uInt>(INFLATE_CHUNK);
        status = inflate(&stream, Z_NO_FLUSH);
        // Cuts off the part of the chunk that inflate left unfilled, so the next round appends
        // right after the last real byte.
        out.resize(done + INFLATE_CHUNK - stream.avail_out);
        // Checked after each chunk, so the output passes the limit by one chunk at most; the error
        // status ends the loop and refuses the text even if the stream ended in this chunk.
        if (out.size() > MAX_INFLATED_BYTES) status = Z_MEM_ERROR;
        if (status == Z_BUF_ERROR && stream.avail_in == 0) break;  // the data ended early
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

bool inAlphabet(char p_c) {
    return (p_c >= 'A' && p_c <= 'Z') || (p_c >= 'a' && p_c <= 'z') || (p_c >= '0' && p_c <= '9') || p_c == '+' ||
           p_c == '/';
}

// The '=' fill is outside the alphabet too, so the decoder gets the letters alone.
std::optional<std::string> decodeBase64(const std::string& p_text) {
    std::string letters;
    letters.reserve(p_text.size());
    for (char c : p_text) {
        if (inAlphabet(c)) letters.push_back(c);
    }
    return base::base64Decode(letters);
}

}  // namespace

std::string Compress::compressString(const std::string& p_text) {
    const std::optional<std::string> packed = deflateText(p_text);
    if (!packed) return "";
    return base::base64Encode(*packed);
}

std::string Compress::uncompressString(const std::string& p_text) {
    // These replacements must come before the filter in decodeBase64, which would drop '-' and '_'
    // and so shift all the bits after them.
    std::string text = replace(p_text, "-", "+");
    text = replace(text, "_", "/");
    text = replace(text, ",", "=");
    const std::optional<std::string> bytes = decodeBase64(text);
    if (!bytes) {
        Debug::trace("zlyhalo base64.decode");
        return "";
    }
    const std::optional<std::string> inflated = inflateBytes(*bytes);
    if (!inflated) {
        Debug::trace("zlyhalo uncompress <" + quoteOutside(p_text) + ">");
        return "";
    }
    return *inflated;
}

std::string Compress::replace(const std::string& p_text, const std::string& p_pattern,
                              const std::string& p_replacement) {
    if (p_pattern.empty()) return p_text;
    return base::utf8::replaceAll(p_text, p_pattern, p_replacement);
}

}  // namespace core
