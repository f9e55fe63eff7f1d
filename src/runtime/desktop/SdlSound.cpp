/*
 * Plays sounds by handle through SDL_mixer, on mixer channels or as MP3 streams mixed in by a
 * hook. Loads are queued and worked off one per pump(), which also collects finished decodes,
 * moves fades on and sends out the reports. The frame side owns m_sounds and m_playing; the audio
 * thread shares only the streams, the channel handles, the finished list and the master volume,
 * under s_mutex. A play that ends in any way puts its handle on the finished list, and its entry
 * in m_playing stays until the next pump() removes it and signals the end.
 */
#include "runtime/desktop/SdlSound.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "runtime/desktop/MixerLibrary.h"

namespace runtime::desktop {

// Not recursive: a halt calls onChannelFinished on the calling thread, which takes this lock, so
// channels must be halted without holding it.
std::mutex SdlSound::s_mutex;
SdlSound* SdlSound::s_instance = nullptr;

namespace {
constexpr int SAMPLE_RATE = 44100;
// At 44100 frames a second, 1024 frames are about 23 ms of sound.
constexpr int CHUNK_FRAMES = 1024;

// Turns 0 to 1 into the mixer's 0 to 128, clamping what lies outside: 0.5 gives 64, and the master
// gain of 0.45 gives 57.6, rounded to 58.
int mixerVolume(double p_volume) {
    return static_cast<int>(std::lround(std::clamp(p_volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// Runs on the frame or on a worker: it touches only its own bytes and the
// mixer's output format, which is fixed while the device is open.
Mix_Chunk* decodeFile(const MixerLibrary* p_mixer, std::shared_ptr<const std::string> p_file) {
    return p_mixer->loadWavRw(SDL_RWFromConstMem(p_file->data(), static_cast<int>(p_file->size())), 1);
}

}  // namespace

// Each failure undoes the steps before it and leaves m_open false, which is what the other methods
// test before they use the device.
SdlSound::SdlSound(std::string p_contentRoot, bool p_enabled) : m_contentRoot(std::move(p_contentRoot)) {
    if (!p_enabled) return;
    m_mixer = MixerLibrary::get();
    if (m_mixer == nullptr) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "No sound device (%s): playing silently\n", SDL_GetError());
        return;
    }
    if ((m_mixer->init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        std::fprintf(stderr, "No MP3 decoder (%s): playing silently\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    if (m_mixer->openAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, CHUNK_FRAMES) != 0) {
        std::fprintf(stderr, "No sound device (%s): playing silently\n", Mix_GetError());
        m_mixer->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_open = true;
    m_mixer->allocateChannels(CHANNELS);
    m_mixer->masterVolume(mixerVolume(MASTER_GAIN));
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // mixStreams mixes 16-bit stereo only. For another output format the rate stays 0, and long
    // files are decoded whole instead.
    if (m_mixer->querySpec(&rate, &format, &channels) != 0 && format == AUDIO_S16SYS && channels == 2)
        m_streamRate = rate;
    {
        std::lock_guard lock(s_mutex);
        m_channelHandle.assign(CHANNELS, 0);
        m_masterVolume = mixerVolume(MASTER_GAIN);
        s_instance = this;
    }
    // The callbacks go in last, once the instance and the channel table they use are in place.
    m_mixer->channelFinished(&SdlSound::onChannelFinished);
    m_mixer->hookMusic(&SdlSound::mixStreams, nullptr);
}

// The callbacks are removed before the state they use is taken down, and the samples are freed
// before the mixer closes. release() also waits for a decode still running, since the worker uses
// the mixer.
SdlSound::~SdlSound() {
    if (!m_open) return;
    m_mixer->hookMusic(nullptr, nullptr);
    m_mixer->channelFinished(nullptr);
    m_mixer->haltChannel(-1);
    {
        std::lock_guard lock(s_mutex);
        s_instance = nullptr;
        m_streams.clear();
    }
    for (auto& [id, sound] : m_sounds) release(sound);
    m_mixer->closeAudio();
    m_mixer->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::onChannelFinished(int p_channel) {
    // The mixer's thread, or the caller of a halt: only note it here.
    std::lock_guard lock(s_mutex);
    if (s_instance == nullptr || p_channel < 0 || p_channel >= static_cast<int>(s_instance->m_channelHandle.size())) {
        return;
    }
    int& handle = s_instance->m_channelHandle[static_cast<std::size_t>(p_channel)];
    // Handle 0 means that the channel has no play to report; real handles start at 1. Clearing it
    // afterwards keeps one play from being reported twice.
    if (handle != 0) s_instance->m_finished.push_back(handle);
    handle = 0;
}

// Streams share one piece buffer, each read overwriting the last after it has been mixed. A stream
// may give fewer bytes than asked, and only those are added. One that has ended is reported and
// erased here, on the audio thread.
void SdlSound::mixStreams(void* /*p_unused*/, unsigned char* p_stream, int p_bytes) {
    std::lock_guard lock(s_mutex);
    if (s_instance == nullptr || p_bytes <= 0) return;
    SdlSound& self = *s_instance;
    const auto bytes = static_cast<std::size_t>(p_bytes);
    self.m_streamPiece.resize(bytes);
    for (auto stream = self.m_streams.begin(); stream != self.m_streams.end();) {
        Stream& play = stream->second;
        const std::size_t read = play.source->read(self.m_streamPiece.data(), bytes);
        // The same scale the mixer gives a channel: its volume, then the master gain.
        const int volume = play.volume * self.m_masterVolume / MIX_MAX_VOLUME;
        if (read > 0) {
            SDL_MixAudioFormat(p_stream, self.m_streamPiece.data(), AUDIO_S16SYS, static_cast<Uint32>(read), volume);
        }
        if (!play.source->ended()) {
            ++stream;
            continue;
        }
        self.m_finished.push_back(stream->first);
        stream = self.m_streams.erase(stream);
    }
}

// Absolute paths, and any path when there is no content root, are used as they are.
std::string SdlSound::resolve(const std::string& p_path) const {
    if (p_path.empty() || p_path.front() == '/' || m_contentRoot.empty()) return p_path;
    return m_contentRoot + "/" + p_path;
}

// Only queues the request. The file is read by a later pump(), which reports the result; without a
// device that report is false.
void SdlSound::load(const std::string& p_id, const std::string& p_path) { m_toLoad.emplace_back(p_id, p_path); }

bool SdlSound::loaded(const std::string& p_id) const { return m_sounds.count(p_id) != 0; }

bool SdlSound::loadNext(const std::string& p_id, const std::string& p_path) {
    std::ifstream in(resolve(p_path), std::ios::binary);
    std::string file;
    if (in) file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Opening it as a stream reads its headers only: a cheap test that the
    // mixer can decode it later.
    Mix_Music* probe =
        file.empty() ? nullptr : m_mixer->loadMusRw(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    if (probe == nullptr) {
        std::fprintf(stderr, "Sound %s not loaded from %s: %s\n", p_id.c_str(), p_path.c_str(),
                     file.empty() ? "no such file" : Mix_GetError());
        return false;
    }
    // The probe reads from the local file string, so it must be freed before that string is moved
    // into the sound.
    m_mixer->freeMusic(probe);
    // Reached only after the probe succeeds, so a failed load adds no entry and leaves an earlier
    // sound of the same id as it was.
    Sound& sound = m_sounds[p_id];
    // Loading an id again first ends its plays, because release() below frees the samples their
    // channels are reading.
    for (auto& [handle, playing] : m_playing) {
        if (playing.id != p_id) continue;
        if (playing.waiting) endWaiting(handle, playing);
        if (playing.streamed) endStream(handle, playing);
        if (playing.channel < 0) continue;
        m_mixer->haltChannel(playing.channel);
        playing.channel = -1;
    }
    release(sound);
    sound.file = std::make_shared<const std::string>(std::move(file));
    // The limit is 65536 bytes: a file of exactly that size is decoded inline, and a larger one
    // streams if the rate is known and Mp3Stream accepts it.
    sound.streamed = m_streamRate > 0 && sound.file->size() > DECODED_INLINE_FILE_BYTES &&
                     Mp3Stream::streams(sound.file, m_streamRate);
    return true;
}

// A null result has two meanings, told apart by p_sound.decoding: valid means the samples are
// still to come, invalid means the decode failed. A failure is not remembered, so the next play
// tries again.
Mix_Chunk* SdlSound::decoded(Sound& p_sound, const std::string& p_id) {
    if (p_sound.chunk != nullptr || p_sound.decoding.valid()) return p_sound.chunk;
    if (p_sound.file->size() > DECODED_INLINE_FILE_BYTES) {
        p_sound.decoding = std::async(std::launch::async, decodeFile, m_mixer, p_sound.file);
        return nullptr;
    }
    p_sound.chunk = decodeFile(m_mixer, p_sound.file);
    if (p_sound.chunk == nullptr) std::fprintf(stderr, "Sound %s does not decode: %s\n", p_id.c_str(), Mix_GetError());
    return p_sound.chunk;
}

void SdlSound::collectDecoded() {
    for (auto& [id, sound] : m_sounds) {
        // A wait of zero seconds only asks whether the worker is done and never holds up the
        // frame.
        if (!sound.decoding.valid() || sound.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            continue;
        }
        // get() also makes the future invalid, which lets the next queued load go ahead.
        sound.chunk = sound.decoding.get();
        if (sound.chunk == nullptr) std::fprintf(stderr, "Sound %s does not decode\n", id.c_str());
        for (auto& [handle, playing] : m_playing) {
            if (!playing.waiting || playing.id != id) continue;
            // A play that cannot start, for want of samples or of a free channel, is reported as
            // finished, so its handle does not wait for ever.
            if (sound.chunk == nullptr || !start(handle, playing, sound.chunk)) endWaiting(handle, playing);
        }
        // When every play was stopped before the samples were ready, long
        // samples go again at once, as they would at the end of their play.
        releaseEnded({id});
    }
}

bool SdlSound::decodingOnWorker() const {
    return std::any_of(m_sounds.begin(), m_sounds.end(),
                       [](const auto& p_entry) { return p_entry.second.decoding.valid(); });
}

void SdlSound::release(Sound& p_sound) const {
    // get() blocks until the worker is done, so its samples are freed rather than lost.
    if (p_sound.decoding.valid()) m_mixer->freeChunk(p_sound.decoding.get());
    m_mixer->freeChunk(p_sound.chunk);
    p_sound.chunk = nullptr;
}

// Samples above 1048576 bytes are freed once no channel plays them; smaller ones stay for the next
// play. Entries of stopped plays have channel -1 and do not count.
void SdlSound::releaseEnded(const std::vector<std::string>& p_ids) {
    for (const std::string& id : p_ids) {
        const auto found = m_sounds.find(id);
        if (found == m_sounds.end() || found->second.chunk == nullptr) continue;
        if (found->second.chunk->alen <= KEPT_DECODED_BYTES) continue;
        const bool playing = std::any_of(m_playing.begin(), m_playing.end(), [&](const auto& p_entry) {
            return p_entry.second.id == id && p_entry.second.channel >= 0;
        });
        if (playing) continue;
        m_mixer->freeChunk(found->second.chunk);
        found->second.chunk = nullptr;
    }
}

void SdlSound::pump(double p_milliseconds) {
    collectDecoded();
    // The mixer holds its device lock for the whole of a decode, and reading a
    // sound's headers takes that lock too: the next sound waits for the worker
    // rather than the frame.
    if (!m_toLoad.empty() && !decodingOnWorker()) {
        auto [id, path] = std::move(m_toLoad.front());
        m_toLoad.pop_front();
        m_loadReports.emplace_back(id, m_open && loadNext(id, path));
    }

    std::vector<int> stopping;
    for (auto& [handle, playing] : m_playing) {
        if (playing.fadeMs <= 0) continue;
        playing.fadeElapsedMs += p_milliseconds;
        // A fade from 1 to 0 over 2000 ms has t = 0.25 after 500 ms, so the volume is 1 + (0 - 1)
        // * 0.25 = 0.75. The cap at 1 makes a late frame land on the target exactly.
        const double t = std::min(1.0, playing.fadeElapsedMs / playing.fadeMs);
        playing.volume = playing.fadeFrom + (playing.fadeTo - playing.fadeFrom) * t;
        applyVolume(handle, playing);
        if (t >= 1.0) {
            playing.fadeMs = 0;
            if (playing.fadeTo <= 0) stopping.push_back(handle);
        }
    }
    // Stopping comes before the finished list is taken, so a sound that has faded out is reported
    // in this same pump.
    for (int handle : stopping) stop(handle);

    std::vector<int> finished;
    {
        std::lock_guard lock(s_mutex);
        // The swap keeps the lock short, and the signals below go out without it, so a handler may
        // call play() or stop(), which lock it themselves.
        finished.swap(m_finished);
    }
    std::vector<std::string> ended;
    for (int handle : finished) {
        if (const auto found = m_playing.find(handle); found != m_playing.end()) {
            ended.push_back(std::move(found->second.id));
            // Entries are erased before releaseEnded() looks, or a play that has just ended would
            // still count as using its samples.
            m_playing.erase(found);
        }
    }
    releaseEnded(ended);

    auto reports = std::move(m_loadReports);
    m_loadReports.clear();
    for (const auto& [id, ok] : reports) signalOnLoaded.dispatch(id, ok);
    for (int handle : finished) signalOnFinished.dispatch(handle);
}

// A play still waiting for its samples has no channel, so nothing is set here; start() applies the
// volume it has reached by then.
void SdlSound::applyVolume(int p_handle, const Playing& p_playing) {
    if (p_playing.streamed) {
        std::lock_guard lock(s_mutex);
        if (const auto found = m_streams.find(p_handle); found != m_streams.end()) {
            found->second.volume = mixerVolume(p_playing.volume);
        }
        return;
    }
    if (p_playing.channel >= 0) m_mixer->volume(p_playing.channel, mixerVolume(p_playing.volume));
}

bool SdlSound::startStream(int p_handle, Playing& p_playing, const Sound& p_sound) {
    // The decoder is built before the lock is taken, so the audio thread is not held up meanwhile.
    // Any negative loop count becomes -1.
    auto source = std::make_unique<Mp3Stream>(p_sound.file, m_streamRate, p_playing.loops < 0 ? -1 : p_playing.loops);
    if (!source->ok()) return false;
    {
        std::lock_guard lock(s_mutex);
        m_streams[p_handle] = Stream{std::move(source), mixerVolume(p_playing.volume)};
    }
    p_playing.streamed = true;
    return true;
}

void SdlSound::endStream(int p_handle, Playing& p_playing) {
    p_playing.streamed = false;
    std::lock_guard lock(s_mutex);
    // Ended on the card's thread already, and reported there.
    if (m_streams.erase(p_handle) == 0) return;
    m_finished.push_back(p_handle);
}

// Counts whole decoded sounds and the shared piece buffer. The lock is needed because the audio
// thread resizes that buffer.
std::size_t SdlSound::decodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, sound] : m_sounds) {
        if (sound.chunk != nullptr) bytes += sound.chunk->alen;
    }
    std::lock_guard lock(s_mutex);
    return bytes + m_streamPiece.capacity();
}

// Returns 0 when nothing plays. The handle number is used up even if the start fails, so handles
// can have gaps.
int SdlSound::play(const std::string& p_id, double p_volume, int p_loops) {
    if (!m_open) return 0;
    const auto sound = m_sounds.find(p_id);
    if (sound == m_sounds.end()) return 0;
    if (sound->second.streamed) {
        const int handle = ++m_nextHandle;
        Playing playing;
        playing.id = p_id;
        playing.volume = std::clamp(p_volume, 0.0, 1.0);
        playing.loops = p_loops;
        if (!startStream(handle, playing, sound->second)) return 0;
        m_playing[handle] = playing;
        return handle;
    }
    Mix_Chunk* chunk = decoded(sound->second, p_id);
    if (chunk == nullptr && !sound->second.decoding.valid()) return 0;
    const int handle = ++m_nextHandle;
    Playing playing;
    playing.id = p_id;
    playing.volume = std::clamp(p_volume, 0.0, 1.0);
    playing.loops = p_loops;
    // A long sound still decoding waits, with its handle, fades and stop, for
    // the pump that has its samples.
    playing.waiting = chunk == nullptr;
    if (chunk != nullptr && !start(handle, playing, chunk)) return 0;
    m_playing[handle] = playing;
    return handle;
}

bool SdlSound::start(int p_handle, Playing& p_playing, Mix_Chunk* p_chunk) {
    // The first -1 lets the mixer choose a free channel, and the last sets no time limit.
    const int channel = m_mixer->playChannelTimed(-1, p_chunk, p_playing.loops < 0 ? -1 : p_playing.loops, -1);
    if (channel < 0) return false;
    {
        std::lock_guard lock(s_mutex);
        m_channelHandle[static_cast<std::size_t>(channel)] = p_handle;
    }
    p_playing.channel = channel;
    p_playing.waiting = false;
    // A mixer channel keeps the volume of its previous play, so this one's must be set each time.
    applyVolume(p_handle, p_playing);
    return true;
}

void SdlSound::endWaiting(int p_handle, Playing& p_playing) {
    p_playing.waiting = false;
    std::lock_guard lock(s_mutex);
    m_finished.push_back(p_handle);
}

// Cancels a running fade, which would otherwise overwrite the new volume at the next pump. Volume
// 0 leaves the sound playing in silence.
void SdlSound::setVolume(int p_channel, double p_volume) {
    const auto found = m_playing.find(p_channel);
    if (found == m_playing.end()) return;
    found->second.fadeMs = 0;
    found->second.volume = std::clamp(p_volume, 0.0, 1.0);
    applyVolume(p_channel, found->second);
}

// Fading to 0 ends the play, at once when no time is given and otherwise when pump() reaches the
// target. A new fade starts from the volume reached so far, so replacing a running one makes no
// jump.
void SdlSound::fade(int p_channel, double p_volume, double p_seconds) {
    const auto found = m_playing.find(p_channel);
    if (found == m_playing.end()) return;
    const double target = std::clamp(p_volume, 0.0, 1.0);
    if (p_seconds <= 0) {
        if (target <= 0) {
            stop(p_channel);
            return;
        }
        setVolume(p_channel, target);
        return;
    }
    Playing& playing = found->second;
    playing.fadeFrom = playing.volume;
    playing.fadeTo = target;
    playing.fadeMs = p_seconds * 1000.0;
    playing.fadeElapsedMs = 0;
}

// The entry stays in m_playing until the next pump. Stopping the same handle again before then
// does nothing, as it is no longer waiting or streamed and has no channel.
void SdlSound::stop(int p_channel) {
    const auto found = m_playing.find(p_channel);
    if (found == m_playing.end()) return;
    if (found->second.waiting) endWaiting(p_channel, found->second);
    if (found->second.streamed) {
        found->second.fadeMs = 0;
        endStream(p_channel, found->second);
        return;
    }
    if (found->second.channel < 0) return;
    found->second.fadeMs = 0;
    // The mixer reports the halt through onChannelFinished.
    m_mixer->haltChannel(found->second.channel);
    found->second.channel = -1;
}

void SdlSound::stopAll() {
    if (!m_open) return;
    // Halts every channel at once, each reported through onChannelFinished. Waiting and streamed
    // plays have no channel and are ended one by one below.
    m_mixer->haltChannel(-1);
    for (auto& [handle, playing] : m_playing) {
        if (playing.waiting) endWaiting(handle, playing);
        if (playing.streamed) endStream(handle, playing);
        playing.channel = -1;
    }
}

// Plays are stopped before their samples are freed. Queued loads are dropped without a report, and
// a decode still running is waited for.
void SdlSound::unloadAll() {
    stopAll();
    m_toLoad.clear();
    for (auto& [id, sound] : m_sounds) release(sound);
    m_sounds.clear();
}

void SdlSound::setMuted(bool p_muted) {
    m_muted = p_muted;
    if (!m_open) return;
    // Channels and streams have separate master volumes, so both are set. The plays' own volumes
    // are untouched, and fades go on while muted.
    m_mixer->masterVolume(p_muted ? 0 : mixerVolume(MASTER_GAIN));
    std::lock_guard lock(s_mutex);
    m_masterVolume = p_muted ? 0 : mixerVolume(MASTER_GAIN);
}

}  // namespace runtime::desktop
