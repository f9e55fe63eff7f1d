// The game's music and effects on the desktop's sound card, through SDL_mixer.
// Loading reads a sound's file into memory and checks that it is a sound, so
// playing never waits on the disk. An effect is decoded the first time it
// plays and stays decoded. A long MP3 (the music and the jingles) is played
// from its file in pieces as the card asks for them (Mp3Stream), mixed in
// beside the effects' channels, so that it holds no more than a piece of its
// samples at a time. Another long file is decoded whole on a worker thread, so
// the frame that starts it does not pay for it (its play starts in the pump
// after the samples are ready), and lets go of its samples when it ends.
// Without a sound device the game runs silently: available() says false and
// every call does nothing.
#pragma once

#include <cstddef>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/Device.h"
#include "runtime/desktop/Mp3Stream.h"

struct Mix_Chunk;

namespace runtime::desktop {

struct MixerLibrary;

class SdlSound : public iSound {
public:
    // Below 1 so that several effects at full volume together do not clip.
    static constexpr double MASTER_GAIN = 0.45;
    static constexpr int CHANNELS = 32;
    // Decoded samples up to this size stay for the next play (about 6 s of stereo).
    static constexpr std::size_t KEPT_DECODED_BYTES = 1 << 20;
    // Files above this size (the music and the jingles, not the effects) are
    // decoded off the frame; decoding one costs tens of milliseconds.
    static constexpr std::size_t DECODED_INLINE_FILE_BYTES = 64 << 10;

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

    // The bytes of decoded samples held now, over all sounds and plays.
    std::size_t decodedBytes() const;

    // Called by the frame loop before the frame: loads one waiting sound, moves
    // the fades on and delivers the load and completion reports.
    void pump(double p_milliseconds);

private:
    struct Sound {
        std::shared_ptr<const std::string> file;  // as read, still compressed
        Mix_Chunk* chunk = nullptr;               // decoded samples, from the first play on
        std::future<Mix_Chunk*> decoding;         // valid while the worker decodes it
        bool streamed = false;                    // played from its file in pieces
    };
    struct Playing {
        std::string id;
        int channel = -1;
        double volume = 1;
        double fadeFrom = 1;
        double fadeTo = 1;
        double fadeMs = 0;  // 0: no fade running
        double fadeElapsedMs = 0;
        bool waiting = false;   // for its samples; starts in the pump that has them
        bool streamed = false;  // in m_streams while it sounds
        int loops = 0;
    };
    // A play of a streamed sound, read and mixed on the card's thread.
    struct Stream {
        std::unique_ptr<Mp3Stream> source;
        int volume = 0;  // the mixer's scale
    };

    static void onChannelFinished(int p_channel);
    // The card's thread: mixes the streamed plays into its buffer before the
    // channels are added, at each play's volume and the master gain.
    static void mixStreams(void* p_unused, unsigned char* p_stream, int p_bytes);
    // Starts a streamed play; false when its file does not stream.
    bool startStream(int p_handle, Playing& p_playing, const Sound& p_sound);
    void applyVolume(int p_handle, const Playing& p_playing);
    // Takes a streamed play off the card and reports it finished.
    void endStream(int p_handle, Playing& p_playing);
    std::string resolve(const std::string& p_path) const;
    // Reads and checks one waiting sound; false when it is missing or no sound.
    bool loadNext(const std::string& p_id, const std::string& p_path);
    // The decoded samples of a loaded sound, decoding a short one if need be;
    // a long one is handed to the worker and nullptr returned until it is done.
    Mix_Chunk* decoded(Sound& p_sound, const std::string& p_id);
    // Whether the worker is decoding a sound now.
    bool decodingOnWorker() const;
    // Takes the samples the worker has finished and starts the plays waiting for them.
    void collectDecoded();
    // Waits for the worker's decoding of p_sound and frees its samples.
    void release(Sound& p_sound) const;
    // Starts a play on a free channel; false when none is free.
    bool start(int p_handle, Playing& p_playing, Mix_Chunk* p_chunk);
    // Reports a play that never reached a channel as finished.
    void endWaiting(int p_handle, Playing& p_playing);
    // Lets go of the decoded samples of long sounds that no channel plays.
    void releaseEnded(const std::vector<std::string>& p_ids);

    std::string m_contentRoot;
    // The mixer's functions; none until the device is asked for and when the
    // library is missing (the game then plays silently).
    const MixerLibrary* m_mixer = nullptr;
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
    std::map<int, Stream> m_streams;  // by handle
    std::vector<unsigned char> m_streamPiece;
    int m_masterVolume = 0;
    long m_streamRate = 0;  // the card's rate when it takes 16-bit stereo, else 0: nothing streams
};

}  // namespace runtime::desktop
