/*
 * Keeps the game's side of the page's sounds: the loaded ids, the playing handles and the waiting
 * reports. Commands go straight to the page, while reports queue up until pump dispatches them. A
 * handle enters m_playing in play and leaves it only in onFinished, so a stopped sound still
 * counts as playing until its end is reported.
 */
#include "runtime/web/WebSound.h"

#include <algorithm>

#include "runtime/web/Browser.h"

namespace runtime::web {

WebSound::WebSound(std::string p_contentAddress, bool p_enabled) : m_contentAddress(std::move(p_contentAddress)) {
    m_available = p_enabled && qm_sound_init(MASTER_GAIN) != 0;
}

void WebSound::load(const std::string& p_id, const std::string& p_path) {
    if (!m_available) {
        m_loadReports.emplace_back(p_id, false);
        return;
    }
    qm_sound_load(p_id.c_str(), (m_contentAddress + p_path).c_str());
    onLoaded(p_id, true);
}

void WebSound::onLoaded(const std::string& p_id, bool p_ok) {
    if (p_ok) m_loaded.insert(p_id);
    m_loadReports.emplace_back(p_id, p_ok);
}

void WebSound::onFinished(int p_handle) {
    // The erase is also a filter: an unknown handle, or a second report of the same one, is
    // dropped.
    if (m_playing.erase(p_handle) != 0) m_finished.push_back(p_handle);
}

int WebSound::play(const std::string& p_id, double p_volume, int p_loops) {
    if (!m_available || m_loaded.count(p_id) == 0) return 0;
    // Handles start at 1, so 0 can mean that nothing was started.
    const int handle = ++m_nextHandle;
    if (qm_sound_play(handle, p_id.c_str(), std::clamp(p_volume, 0.0, 1.0), p_loops < 0 ? -1 : p_loops) == 0) return 0;
    m_playing.insert(handle);
    return handle;
}

void WebSound::setVolume(int p_channel, double p_volume) {
    if (m_playing.count(p_channel) != 0) qm_sound_volume(p_channel, std::clamp(p_volume, 0.0, 1.0));
}

void WebSound::fade(int p_channel, double p_volume, double p_seconds) {
    if (m_playing.count(p_channel) == 0) return;
    const double target = std::clamp(p_volume, 0.0, 1.0);
    if (p_seconds <= 0) {
        // Without time to fade, the target applies at once: 0.3 only sets the volume, 0 ends the
        // sound.
        if (target <= 0) {
            stop(p_channel);
        } else {
            setVolume(p_channel, target);
        }
        return;
    }
    qm_sound_fade(p_channel, target, p_seconds);
}

void WebSound::stop(int p_channel) {
    if (m_playing.count(p_channel) != 0) qm_sound_stop(p_channel);
}

void WebSound::stopAll() {
    if (m_available) qm_sound_stop_all();
}

void WebSound::unloadAll() {
    stopAll();
    if (m_available) qm_sound_unload_all();
    m_loaded.clear();
}

void WebSound::setMuted(bool p_muted) {
    if (m_available) qm_sound_mute(p_muted ? 1 : 0);
}

void WebSound::pump() {
    // Both queues are emptied before the first dispatch, so a load called from a handler reports
    // at the next pump.
    auto reports = std::move(m_loadReports);
    m_loadReports.clear();
    auto finished = std::move(m_finished);
    m_finished.clear();
    for (const auto& [id, ok] : reports) signalOnLoaded.dispatch(id, ok);
    for (const int handle : finished) signalOnFinished.dispatch(handle);
}

}  // namespace runtime::web
