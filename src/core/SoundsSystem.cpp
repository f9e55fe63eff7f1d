/*
 * Plays music and effects through m_sound and keeps the record of which channels belong to which
 * id. loadAsset fills the list, init connects the two reports and load then asks for the sounds,
 * so init has to come before load if no report is to be missed. Each play passes through started,
 * which files the channel under its id; onFinished takes it out again and frees its place under
 * the cap. The fades find their channels in those same lists.
 */
#include "core/SoundsSystem.h"

#include <algorithm>

#include "core/Debug.h"
#include "runtime/Device.h"

namespace core {

namespace {
constexpr int ENDLESS = -1;
}

SoundsSystem::SoundsSystem(runtime::iSound& p_sound) : m_sound(p_sound) {}

void SoundsSystem::init() {
    // A new application starts with a fresh level and no menu music yet.
    inMenu = false;
    isPlayingAttackSound = false;
    if (m_listening) return;
    m_sound.signalOnLoaded.add(this, &SoundsSystem::onLoaded);
    m_sound.signalOnFinished.add(this, &SoundsSystem::onFinished);
    m_listening = true;
}

void SoundsSystem::loadAsset(const std::string& p_address, const std::string& p_id) {
    m_urls.emplace_back(p_address, p_id);
}

void SoundsSystem::load() {
    for (const auto& [address, id] : m_urls) m_sound.load(id, address);
}

bool SoundsSystem::registered(const std::string& p_id) const {
    return std::any_of(m_urls.begin(), m_urls.end(), [&](const auto& p_pair) { return p_pair.second == p_id; });
}

void SoundsSystem::onLoaded(const std::string& p_id, bool p_ok) {
    if (!p_ok || !registered(p_id)) return;
    ++m_loaded;
    // Equality makes the signal go out at the load that completes the list: with three ids
    // registered, at the third success.
    if (m_loaded == static_cast<int>(m_urls.size())) s_onInitialized.dispatch();
}

void SoundsSystem::onFinished(int p_channel) {
    for (auto it = m_channels.begin(); it != m_channels.end();) {
        std::erase(it->second, p_channel);
        it = it->second.empty() ? m_channels.erase(it) : std::next(it);
    }
    const auto counted = m_countedChannels.find(p_channel);
    if (counted != m_countedChannels.end()) {
        int& count = m_counts[counted->second];
        if (count > 0) --count;
        m_countedChannels.erase(counted);
    }
    // Dispatched last, so a listener that starts the same effect again already finds its place
    // under the cap free.
    signalOnSoundComplete.dispatch(p_channel);
}

std::optional<int> SoundsSystem::started(const std::string& p_id, int p_channel) {
    // Channel 0 stands for a play that did not start.
    if (p_channel != 0) {
        m_channels[p_id].push_back(p_channel);
        return p_channel;
    }
    // Silence without a sound card, or a sound still loading, is no fault; an
    // id that was never registered is.
    if (m_sound.available() && !registered(p_id)) Debug::error("[Sound] cannot play unknown sound " + p_id);
    return std::nullopt;
}

std::optional<int> SoundsSystem::playLoop(const std::string& p_id, bool p_isFX, double p_volume, double /*p_startTime*/,
                                          bool /*p_seamless*/) {
    // Noted even when the play fails or goes to playFx, so the next startLoop fades out this id.
    m_lastLoop = p_id;
    if (p_isFX) return playFx(p_id);
    return started(p_id, m_sound.play(p_id, p_volume, ENDLESS));
}

std::optional<int> SoundsSystem::startLoop(const std::string& p_id, bool p_isFX) {
    // Has to run before playLoop, which overwrites m_lastLoop with the new id. It also runs with
    // the music switch off, so a loop still playing fades out.
    stopLastLoop();
    if (!m_music) return std::nullopt;
    const std::optional<int> channel = playLoop(p_id, p_isFX);
    fadeFrom(p_id, 0, 1, LOOP_FADE_IN_MS);
    return channel;
}

void SoundsSystem::stopLastLoop() {
    if (m_lastLoop) fadeTo(*m_lastLoop, 0, LOOP_FADE_OUT_MS);
}

std::optional<int> SoundsSystem::playFx(const std::string& p_id, double p_volume, double /*p_startTime*/, int p_loops,
                                        bool p_allowMultiple, int p_cap) {
    if (!m_gfx) return std::nullopt;
    int& count = m_counts[p_id];
    // With a cap of 2 and two counted channels the third call ends here, before anything is
    // stopped.
    if (p_cap != NO_CAP && count >= p_cap) return std::nullopt;
    if (!p_allowMultiple) {
        if (const auto playing = m_channels.find(p_id); playing != m_channels.end()) {
            // Loops over a copy, since onFinished erases from this very list if a stop reports
            // back during the loop.
            for (int channel : std::vector<int>(playing->second)) m_sound.stop(channel);
        }
    }
    const std::optional<int> channel = started(p_id, m_sound.play(p_id, p_volume, p_loops));
    // A play that never started holds no place under the cap.
    if (!channel) return std::nullopt;
    ++m_counts[p_id];
    m_countedChannels[*channel] = p_id;
    return channel;
}

void SoundsSystem::fadeFrom(const std::string& p_id, double p_startVolume, double p_endVolume, double p_milliseconds) {
    const auto playing = m_channels.find(p_id);
    if (playing == m_channels.end() || playing->second.empty()) return;
    const int channel = playing->second.back();
    m_sound.setVolume(channel, p_startVolume);
    m_sound.fade(channel, p_endVolume, p_milliseconds / 1000.0);
}

void SoundsSystem::fadeTo(const std::string& p_id, double p_endVolume, double p_milliseconds) {
    const auto playing = m_channels.find(p_id);
    if (playing == m_channels.end()) return;
    for (int channel : std::vector<int>(playing->second)) m_sound.fade(channel, p_endVolume, p_milliseconds / 1000.0);
}

void SoundsSystem::setMute(bool p_muted) { m_sound.setMuted(p_muted); }

void SoundsSystem::toggle() {
    m_music = !m_music;
    signalOnToggle.dispatch(m_music);
}

void SoundsSystem::stopAll() {
    m_sound.stopAll();
    // With the counts gone, capped effects can play again at once; m_lastLoop stays, but a later
    // fade of it finds no channels.
    m_counts.clear();
    m_countedChannels.clear();
    m_channels.clear();
}

int SoundsSystem::count(const std::string& p_id) const {
    const auto found = m_counts.find(p_id);
    return found == m_counts.end() ? 0 : found->second;
}

void SoundsSystem::onTick(int p_milliseconds) {
    if (m_soundsBuffer.empty()) return;
    // The wait runs down only while something is queued. With ticks of 16 ms it goes 50, 34, 18,
    // 2, -14, so the next sound comes on the fourth tick, after 64 ms; the overshoot is not
    // carried over.
    m_time_to_next_play -= p_milliseconds;
    if (m_time_to_next_play > 0) return;
    m_soundsBuffer.erase(m_soundsBuffer.begin());
    playFx(LANDING_SOUND, 1, 0, 0, true);
    m_time_to_next_play = LANDING_GAP_MS;
}

void SoundsSystem::_destroy() {
    m_counts.clear();
    m_countedChannels.clear();
    m_channels.clear();
    m_urls.clear();
    m_soundsBuffer.clear();
    s_onInitialized.removeAll();
    s_onInitFailed.removeAll();
    signalOnToggle.removeAll();
    signalOnSoundComplete.removeAll();
    m_sound.unloadAll();
    base::Object::_destroy();
}

}  // namespace core
