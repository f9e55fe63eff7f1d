/*
 * Plays no sound: each call changes a table of playing channels and most add a log entry, so a
 * test can read back what was asked. Loads and ended channels only queue a report; pump, called
 * once a frame, moves the fades on and then dispatches the reports. A sound can therefore be
 * played only after a pump has followed its load.
 */
#include "support/SoundRecorder.h"

#include <algorithm>

namespace support {

void SoundRecorder::record(std::string p_action, std::string p_id, int p_channel, double p_volume, int p_loops,
                           double p_seconds) {
    m_log.push_back(Entry{std::move(p_action), std::move(p_id), p_channel, p_volume, p_loops, p_seconds, {}});
}

void SoundRecorder::load(const std::string& p_id, const std::string& p_path) {
    record("load", p_id);
    // record has just appended the entry, so back() is this load's.
    m_log.back().path = p_path;
    // Success is settled here, not at the pump: a later failLoading leaves this waiting report as
    // it is.
    m_loadReports.emplace_back(p_id, m_available && m_failing.count(p_id) == 0);
}

int SoundRecorder::play(const std::string& p_id, double p_volume, int p_loops) {
    // 0 means nothing started and nothing logged; real channels count up from 1 and are not
    // reused.
    if (!m_available || m_loaded.count(p_id) == 0) return 0;
    const int channel = ++m_nextChannel;
    // The playing volume is clamped to 0..1, while the log keeps the volume as asked.
    m_playing[channel] = Playing{p_id, std::clamp(p_volume, 0.0, 1.0)};
    record("play", p_id, channel, p_volume, p_loops);
    return channel;
}

void SoundRecorder::setVolume(int p_channel, double p_volume) {
    const auto found = m_playing.find(p_channel);
    if (found == m_playing.end()) return;
    // Ends a fade under way; the next pump then drops the channel from m_fading.
    found->second.fadeMs = 0;
    found->second.volume = std::clamp(p_volume, 0.0, 1.0);
    record("volume", found->second.id, p_channel, p_volume);
}

void SoundRecorder::fade(int p_channel, double p_volume, double p_seconds) {
    const auto found = m_playing.find(p_channel);
    if (found == m_playing.end()) return;
    record("fade", found->second.id, p_channel, p_volume, 0, p_seconds);
    Playing& playing = found->second;
    if (p_seconds <= 0) {
        playing.volume = std::clamp(p_volume, 0.0, 1.0);
        // Erases the entry that playing refers to, so nothing may use it afterwards.
        if (playing.volume <= 0) stop(p_channel);
        return;
    }
    playing.fadeFrom = playing.volume;
    playing.fadeTo = std::clamp(p_volume, 0.0, 1.0);
    playing.fadeMs = p_seconds * 1000;
    playing.fadeElapsedMs = 0;
    m_fading.insert(p_channel);
}

void SoundRecorder::stop(int p_channel) {
    const auto found = m_playing.find(p_channel);
    if (found == m_playing.end()) return;
    // Logged before the erase, since the id is read from the entry.
    record("stop", found->second.id, p_channel);
    m_playing.erase(found);
    m_finished.push_back(p_channel);
}

void SoundRecorder::stopAll() {
    record("stopAll");
    for (const auto& [channel, playing] : m_playing) m_finished.push_back(channel);
    m_playing.clear();
}

void SoundRecorder::unloadAll() {
    stopAll();
    record("unloadAll");
    m_loaded.clear();
    // Loads still waiting are dropped unreported, but the ends queued by stopAll still go out.
    m_loadReports.clear();
}

void SoundRecorder::setMuted(bool p_muted) {
    m_muted = p_muted;
    record("mute", "", 0, p_muted ? 0.0 : 1.0);
}

void SoundRecorder::finish(int p_channel) {
    // Unlike stop, writes no log entry; an unknown or already ended channel reports nothing.
    if (m_playing.erase(p_channel) > 0) m_finished.push_back(p_channel);
}

double SoundRecorder::volume(int p_channel) const {
    const auto found = m_playing.find(p_channel);
    return found == m_playing.end() ? 0.0 : found->second.volume;
}

std::vector<std::string> SoundRecorder::played() const {
    std::vector<std::string> ids;
    for (const Entry& entry : m_log) {
        if (entry.action == "play") ids.push_back(entry.id);
    }
    return ids;
}

void SoundRecorder::pump(double p_milliseconds) {
    std::vector<int> silenced;
    // Only the fading channels: the game's one-shot sounds stay on their
    // channels until stopped, thousands of them over a long road.
    for (auto it = m_fading.begin(); it != m_fading.end();) {
        const auto found = m_playing.find(*it);
        if (found == m_playing.end() || found->second.fadeMs <= 0) {
            it = m_fading.erase(it);
            continue;
        }
        Playing& playing = found->second;
        playing.fadeElapsedMs += p_milliseconds;
        const double t = std::min(1.0, playing.fadeElapsedMs / playing.fadeMs);
        // From 1 to 0 over 0.5 s, fadeMs is 500; after 100 ms t is 0.2 and the volume 0.8.
        playing.volume = playing.fadeFrom + (playing.fadeTo - playing.fadeFrom) * t;
        if (t < 1.0) {
            ++it;
            continue;
        }
        playing.fadeMs = 0;
        if (playing.fadeTo <= 0) silenced.push_back(*it);
        it = m_fading.erase(it);
    }
    // Comes before m_finished is taken, so a faded-out channel is reported in this same pump.
    for (int channel : silenced) stop(channel);

    // The queues are emptied before dispatching, so a load or stop made by a listener waits for
    // the next pump.
    auto loads = std::move(m_loadReports);
    m_loadReports.clear();
    auto finished = std::move(m_finished);
    m_finished.clear();
    // All ids are marked loaded first: a listener to the first report can already play the others.
    for (const auto& [id, ok] : loads) {
        if (ok) m_loaded.insert(id);
    }
    for (const auto& [id, ok] : loads) signalOnLoaded.dispatch(id, ok);
    for (int channel : finished) signalOnFinished.dispatch(channel);
}

}  // namespace support
