// The game's music and effects on the desktop's sound card, through SDL_mixer.
// Loading reads a sound's file into memory and checks that it is a sound, so
// playing never waits on the disk; it is decoded the first time it plays, and a
// long one (music) lets go of its decoded samples again when it ends. Without a
// sound device the game runs silently: available() says false and every call
// does nothing.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/Device.h"

struct Mix_Chunk;

namespace runtime::desktop {

class SdlSound : public iSound {
public:
    // Below 1 so that several effects at full volume together do not clip.
    static constexpr double MASTER_GAIN = 0.45;
    static constexpr int CHANNELS = 32;
    // Decoded samples up to this size stay for the next play (about 6 s of stereo).
    static constexpr std::size_t KEPT_DECODED_BYTES = 1 << 20;

    // Relative paths of load() are read under p_contentRoot. With p_enabled
    // false no device is opened (the solver plays silently).
    explicit SdlSound(std::string p_contentRoot, bool p_enabled = true);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    bool available() const override { return m_open; }
    void load(const std::string& p_id, const std::string& p_path) override;
    bool loaded(const std::string& p_id) const override;
    int play(const std::string& p_id, double p_volume, int p_loops) override;
    void setVolume(int p_channel, double p_volume) override;
    void fade(int p_channel, double p_volume, double p_seconds) override;
    void stop(int p_channel) override;
    void stopAll() override;
    void unloadAll() override;
    void setMuted(bool p_muted) override;

    // Called by the frame loop before the frame: loads one waiting sound, moves
    // the fades on and delivers the load and completion reports.
    void pump(double p_milliseconds);

private:
    struct Sound {
        std::string file;            // as read, still compressed
        Mix_Chunk* chunk = nullptr;  // decoded samples, from the first play on
    };
    struct Playing {
        std::string id;
        int channel = -1;
        double volume = 1;
        double fadeFrom = 1;
        double fadeTo = 1;
        double fadeMs = 0;  // 0: no fade running
        double fadeElapsedMs = 0;
    };

    static void onChannelFinished(int p_channel);
    void applyVolume(const Playing& p_playing) const;
    std::string resolve(const std::string& p_path) const;
    // Reads and checks one waiting sound; false when it is missing or no sound.
    bool loadNext(const std::string& p_id, const std::string& p_path);
    // The decoded samples of a loaded sound, decoding them if need be.
    Mix_Chunk* decoded(Sound& p_sound, const std::string& p_id);
    // Lets go of the decoded samples of long sounds that no channel plays.
    void releaseEnded(const std::vector<std::string>& p_ids);

    std::string m_contentRoot;
    bool m_open = false;
    bool m_muted = false;
    std::map<std::string, Sound> m_sounds;
    std::deque<std::pair<std::string, std::string>> m_toLoad;  // id, path
    std::vector<std::pair<std::string, bool>> m_loadReports;
    std::map<int, Playing> m_playing;  // by handle
    int m_nextHandle = 0;

    // Filled from the mixer's thread: which handle each channel plays, and the
    // handles that have finished since the last pump.
    static std::mutex s_mutex;
    static SdlSound* s_instance;
    std::vector<int> m_channelHandle;
    std::vector<int> m_finished;
};

}  // namespace runtime::desktop
