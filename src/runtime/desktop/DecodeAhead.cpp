/*
 * Shares a queue of jobs between the thread that announces pictures and the workers that decode
 * them. One mutex guards the queue and each job's flags and result; m_wake tells workers of new
 * jobs or the end, m_finished tells a waiting decode that a result is in. The decoder runs outside
 * the lock, on several threads at once, so it must allow that.
 */
#include "runtime/desktop/DecodeAhead.h"

#include <algorithm>
#include <utility>

namespace runtime::desktop {

DecodeAhead::DecodeAhead(Decoder p_decoder, int p_workers, std::size_t p_kept)
    : m_decoder(std::move(p_decoder)),
      m_workerCount(std::max(p_workers, 0)),
      m_kept(std::max<std::size_t>(p_kept, 1)) {}

DecodeAhead::~DecodeAhead() {
    {
        // Set under the lock, so a worker that has just found nothing to do cannot miss the
        // wake-up; the lock is released before joining because workers need it to leave.
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers) worker.join();
}

// Called with m_mutex held; new workers wait for it until announce lets go.
void DecodeAhead::startWorkers() {
    if (!m_workers.empty()) return;
    for (int i = 0; i < m_workerCount; ++i) m_workers.emplace_back(&DecodeAhead::work, this);
}

void DecodeAhead::announce(std::string p_bytes) {
    if (m_workerCount == 0 || p_bytes.empty()) return;
    {
        const std::scoped_lock lock(m_mutex);
        for (const auto& job : m_jobs) {
            if (job->bytes == p_bytes) return;
        }
        auto job = std::make_shared<Job>();
        job->bytes = std::move(p_bytes);
        m_jobs.push_back(std::move(job));
        // A worker still on a dropped job finishes it into nothing: it holds
        // its own share of the job.
        while (m_jobs.size() > m_kept) m_jobs.pop_front();
        startWorkers();
    }
    m_wake.notify_one();
}

std::optional<Bitmap> DecodeAhead::decode(const std::string& p_bytes) {
    std::shared_ptr<Job> job;
    {
        std::unique_lock lock(m_mutex);
        const auto found = std::find_if(m_jobs.begin(), m_jobs.end(),
                                        [&p_bytes](const auto& p_job) { return p_job->bytes == p_bytes; });
        if (found != m_jobs.end()) {
            job = *found;
            // Taken out in either case: a result is handed over once, and a job not yet started
            // can no longer be picked by a worker.
            m_jobs.erase(found);
            if (job->started) {
                m_finished.wait(lock, [&job] { return job->done; });
                return std::move(job->result);
            }
        }
    }
    // Not announced, or no worker has reached it yet: the frame thread would
    // only wait, so it decodes the picture itself.
    return m_decoder(p_bytes);
}

// A decode already waiting keeps its own share of the job and still gets its picture.
void DecodeAhead::forget() {
    const std::scoped_lock lock(m_mutex);
    m_jobs.clear();
}

std::size_t DecodeAhead::held() const {
    const std::scoped_lock lock(m_mutex);
    return m_jobs.size();
}

void DecodeAhead::work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        std::shared_ptr<Job> job;
        m_wake.wait(lock, [this, &job] {
            if (m_stopping) return true;
            // Searches from the back, where the newest job is.
            const auto next =
                std::find_if(m_jobs.rbegin(), m_jobs.rend(), [](const auto& p_job) { return !p_job->started; });
            if (next == m_jobs.rend()) return false;
            job = *next;
            return true;
        });
        if (m_stopping) return;
        job->started = true;
        lock.unlock();
        std::optional<Bitmap> result = m_decoder(job->bytes);
        lock.lock();
        job->result = std::move(result);
        job->done = true;
        // Wakes all waiters, as each may be waiting for a different job and checks its own.
        m_finished.notify_all();
    }
}

}  // namespace runtime::desktop
