// A long sound (the music, a jingle) played from its compressed file in
// pieces, as the sound card asks for them, so that a 30-second loop holds a
// few kilobytes of samples at a time rather than all five megabytes of them.
// It gives exactly the samples the whole decoded file would, at the card's
// rate in two channels, and starts over from the top for each further loop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <sys/types.h>

struct mpg123_handle_struct;

namespace runtime::desktop {

class Mp3Stream {
public:
    // p_loops as the mixer counts them: 0 plays once, n plays n + 1 times,
    // -1 without end.
    Mp3Stream(std::shared_ptr<const std::string> p_file, long p_rate, int p_loops);
    ~Mp3Stream();
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    // Whether the file is an MP3 that decodes to p_rate without resampling.
    bool ok() const { return m_ok; }
    // Whether a file would stream at that rate.
    static bool streams(const std::shared_ptr<const std::string>& p_file, long p_rate);

    // Fills p_out with up to p_bytes of 16-bit stereo samples; fewer only once
    // the last loop has ended.
    std::size_t read(std::uint8_t* p_out, std::size_t p_bytes);
    bool ended() const { return m_ended; }

private:
    // The decoder reads the file through these, in its own types.
    static ssize_t readFile(void* p_self, void* p_out, size_t p_bytes);
    static off_t seekFile(void* p_self, off_t p_offset, int p_whence);

    std::shared_ptr<const std::string> m_file;
    std::size_t m_position = 0;
    mpg123_handle_struct* m_handle = nullptr;
    int m_loopsLeft = 0;
    bool m_ok = false;
    bool m_ended = false;
};

}  // namespace runtime::desktop
