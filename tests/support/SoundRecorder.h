// The virtual device's sound: silent, it keeps a log of what the game played,
// faded and stopped, and reports loads and completions on a later frame as the
// desktop does.
#pragma once

#include <map>
#include <set>

#include "runtime/Device.h"

namespace support {

class SoundRecorder : public runtime::iSound {
public:
    struct Entry {
        std::string action;  // "load", "play", "volume", "fade", "stop", "stopAll", "unloadAll", "mute"
        std::string id;
        int channel = 0;
        double volume = 0;
        int loops = 0;
        double seconds = 0;
        std::string path;  // what a load was asked to read
    };

    bool available() const override { return m_available; }
    void load(const std::string& p_id, const std::string& p_path) override;
    bool loaded(const std::string& p_id) const override { return m_loaded.count(p_id) != 0; }
    int play(const std::string& p_id, double p_volume, int p_loops) override;
    void setVolume(int p_channel, double p_volume) override;
    void fade(int p_channel, double p_volume, double p_seconds) override;
    void stop(int p_channel) override;
    void stopAll() override;
    void unloadAll() override;
    void setMuted(bool p_muted) override;

    // The frame's start: moves fades on, delivers waiting reports.
    void pump(double p_milliseconds);

    // Test controls.
    void setAvailable(bool p_available) { m_available = p_available; }
    void failLoading(const std::string& p_id) { m_failing.insert(p_id); }
    // The sound on this channel played to its end (reported on the next frame).
    void finish(int p_channel);
    const std::vector<Entry>& log() const { return m_log; }
    std::vector<std::string> played() const;  // ids, in order
    bool playing(int p_channel) const { return m_playing.count(p_channel) != 0; }
    double volume(int p_channel) const;
    bool muted() const { return m_muted; }
    void clearLog() { m_log.clear(); }

private:
    void record(std::string p_action, std::string p_id = "", int p_channel = 0, double p_volume = 0, int p_loops = 0,
                double p_seconds = 0);

    struct Playing {
        std::string id;
        double volume = 1;
        double fadeFrom = 1, fadeTo = 1, fadeMs = 0, fadeElapsedMs = 0;
    };
    std::set<std::string> m_loaded;
    std::set<std::string> m_failing;
    std::vector<std::pair<std::string, bool>> m_loadReports;
    std::vector<int> m_finished;
    std::map<int, Playing> m_playing;
    // The channels of m_playing with a fade under way.
    std::set<int> m_fading;
    std::vector<Entry> m_log;
    int m_nextChannel = 0;
    bool m_available = true;
    bool m_muted = false;
};

}  // namespace support
