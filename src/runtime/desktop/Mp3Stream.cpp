#include "runtime/desktop/Mp3Stream.h"

#include <mpg123.h>
#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace runtime::desktop {

Mp3Stream::Mp3Stream(std::shared_ptr<const std::string> p_file, long p_rate, int p_loops)
    : m_file(std::move(p_file)), m_loopsLeft(p_loops) {
    if (m_file == nullptr || m_file->empty()) return;
    int error = MPG123_OK;
    m_handle = mpg123_new(nullptr, &error);
    if (m_handle == nullptr) return;
    mpg123_param(m_handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // The card's rate only: a file at another rate is no stream of ours.
    mpg123_format_none(m_handle);
    if (mpg123_format(m_handle, p_rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK) return;
    if (mpg123_replace_reader_handle(m_handle, &Mp3Stream::readFile, &Mp3Stream::seekFile, nullptr) != MPG123_OK)
        return;
    if (mpg123_open_handle(m_handle, this) != MPG123_OK) return;
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(m_handle, &rate, &channels, &encoding) != MPG123_OK || rate != p_rate) return;
    // The decoder would halve a file's rate on its own, which the mixer does otherwise.
    mpg123_frameinfo frame{};
    if (mpg123_info(m_handle, &frame) != MPG123_OK || frame.rate != p_rate) return;
    // Mono files are spread over both channels, as the mixer does with a decoded one.
    mpg123_format_none(m_handle);
    if (mpg123_format(m_handle, p_rate, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK) return;
    m_ok = true;
}

Mp3Stream::~Mp3Stream() {
    if (m_handle == nullptr) return;
    mpg123_close(m_handle);
    mpg123_delete(m_handle);
}

bool Mp3Stream::streams(const std::shared_ptr<const std::string>& p_file, long p_rate) {
    return Mp3Stream(p_file, p_rate, 0).ok();
}

std::size_t Mp3Stream::read(std::uint8_t* p_out, std::size_t p_bytes) {
    std::size_t filled = 0;
    // One empty pass through the file ends it, so that a file without samples
    // looping without end cannot hold the card's thread.
    bool emptyPass = true;
    while (m_ok && !m_ended && filled < p_bytes) {
        std::size_t done = 0;
        const int result = mpg123_read(m_handle, p_out + filled, p_bytes - filled, &done);
        filled += done;
        if (done > 0) emptyPass = false;
        if (result == MPG123_OK || result == MPG123_NEW_FORMAT) continue;
        if (result != MPG123_DONE || m_loopsLeft == 0 || emptyPass || mpg123_seek(m_handle, 0, SEEK_SET) < 0) {
            m_ended = true;
            break;
        }
        if (m_loopsLeft > 0) --m_loopsLeft;
        emptyPass = true;
    }
    return filled;
}

ssize_t Mp3Stream::readFile(void* p_self, void* p_out, size_t p_bytes) {
    auto& self = *static_cast<Mp3Stream*>(p_self);
    const std::size_t bytes = std::min(p_bytes, self.m_file->size() - self.m_position);
    std::memcpy(p_out, self.m_file->data() + self.m_position, bytes);
    self.m_position += bytes;
    return static_cast<ssize_t>(bytes);
}

off_t Mp3Stream::seekFile(void* p_self, off_t p_offset, int p_whence) {
    auto& self = *static_cast<Mp3Stream*>(p_self);
    const auto size = static_cast<off_t>(self.m_file->size());
    off_t from = 0;
    if (p_whence == SEEK_CUR) from = static_cast<off_t>(self.m_position);
    if (p_whence == SEEK_END) from = size;
    const off_t to = from + p_offset;
    if (to < 0 || to > size) return -1;
    self.m_position = static_cast<std::size_t>(to);
    return to;
}

}  // namespace runtime::desktop
