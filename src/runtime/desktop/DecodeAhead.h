// Decodes the pictures the game is about to ask for on worker threads, so that
// the frame which needs a page finds it decoded and the start-up's frames are
// not held up by one decode after another. A picture is matched by its bytes:
// what the game is handed is what the same decode on the frame thread gives,
// and bytes nobody announced are decoded there as before.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "runtime/Device.h"

namespace runtime::desktop {

class DecodeAhead {
public:
    using Decoder = std::function<std::optional<Bitmap>(const std::string&)>;

    // p_workers threads are started with the first announcement; p_kept
    // pictures are held at most, the oldest going first, so that one announced
    // and never asked for costs its memory only until others push it out.
    DecodeAhead(Decoder p_decoder, int p_workers, std::size_t p_kept);
    ~DecodeAhead();
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;

    // The bytes will be asked for soon. The newest announcement is decoded
    // first, as the game's loader fetches the file it queued last first.
    void announce(std::string p_bytes);
    // The picture of these bytes: taken from an announcement when one matches
    // (waiting for it when a worker is on it), else decoded here.
    std::optional<Bitmap> decode(const std::string& p_bytes);
    // Lets go of every announced picture, as when the game starts over.
    void forget();

    std::size_t held() const;

private:
    struct Job {
        std::string bytes;
        std::optional<Bitmap> result;
        bool started = false;
        bool done = false;
    };

    void work();
    void startWorkers();

    Decoder m_decoder;
    int m_workerCount;
    std::size_t m_kept;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    std::deque<std::shared_ptr<Job>> m_jobs;  // oldest first
    std::vector<std::thread> m_workers;
    bool m_stopping = false;
};

}  // namespace runtime::desktop
