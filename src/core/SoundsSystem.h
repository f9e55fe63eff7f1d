// The game's music and sound effects by id: two player switches (music and
// effects), fading from one music loop to the next, a cap per effect id on how
// many play at once, and a queue that spaces the landing sound of falling
// tiles at least 50 ms apart. One instance per application.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Object.h"
#include "base/ProcessState.h"
#include "base/Signal.h"

namespace runtime {
class iSound;
}

namespace core {

class SoundsSystem : public base::Object {
public:
    static constexpr const char* LANDING_SOUND = "unitconnect1";
    static constexpr int LANDING_GAP_MS = 50;
    static constexpr double LOOP_FADE_IN_MS = 3000;
    static constexpr double LOOP_FADE_OUT_MS = 1000;
    static constexpr double DEFAULT_FADE_MS = 1000;
    static constexpr int NO_CAP = -1;

    // On while the map's music is the current music, off during a level.
    static inline bool inMenu = false;
    // On from the battle's attack sound until 0.5 s later.
    static inline bool isPlayingAttackSound = false;

    explicit SoundsSystem(runtime::iSound& p_sound);

    // Listens to the load and completion reports.
    void init();
    void loadAsset(const std::string& p_address, const std::string& p_id);
    // Asks for every registered sound, in registration order.
    void load();

    // Each gives the channel of the playing sound, or nothing.
    std::optional<int> playLoop(const std::string& p_id, bool p_isFX = false, double p_volume = 1,
                                double p_startTime = 0, bool p_seamless = true);
    std::optional<int> startLoop(const std::string& p_id, bool p_isFX = false);
    std::optional<int> playFx(const std::string& p_id, double p_volume = 1, double p_startTime = 0, int p_loops = 0,
                              bool p_allowMultiple = true, int p_cap = NO_CAP);
    void stopLastLoop();
    // Fades the id's newest sound; a fade replaces one still running on it, so
    // a fade-in cancels a pending fade-out of the same id. A sound reaching
    // volume 0 stops.
    void fadeFrom(const std::string& p_id, double p_startVolume = 0, double p_endVolume = 1,
                  double p_milliseconds = DEFAULT_FADE_MS);
    // Fades every playing sound of the id.
    void fadeTo(const std::string& p_id, double p_endVolume = 1, double p_milliseconds = DEFAULT_FADE_MS);

    // Silences or restores everything; the switches stay as they are.
    void setMute(bool p_muted);
    // Flips the music switch and announces its new state.
    void toggle();
    void toggleGfx() { m_gfx = !m_gfx; }
    bool active() const { return m_music; }
    void setActive(bool p_on) { m_music = p_on; }
    bool gfx() const { return m_gfx; }
    void setGfx(bool p_on) { m_gfx = p_on; }
    void stopAll();

    void onTick(int p_milliseconds);
    // The waiting landing sounds; the board adds one when a tile lands and the
    // list is empty.
    std::vector<std::string>& soundsBuffer() { return m_soundsBuffer; }

    const std::optional<std::string>& lastLoop() const { return m_lastLoop; }
    int count(const std::string& p_id) const;

    base::Signal<> s_onInitialized;
    base::Signal<const std::string&> s_onInitFailed;
    base::Signal<bool> signalOnToggle;
    // A sound has played to its end (the channel startLoop or playFx gave).
    base::Signal<int> signalOnSoundComplete;

protected:
    void _destroy() override;

private:
    void onLoaded(const std::string& p_id, bool p_ok);
    void onFinished(int p_channel);
    std::optional<int> started(const std::string& p_id, int p_channel);
    bool registered(const std::string& p_id) const;

    runtime::iSound& m_sound;
    std::vector<std::pair<std::string, std::string>> m_urls;  // address, id
    int m_loaded = 0;
    std::optional<std::string> m_lastLoop;
    bool m_music = true;
    bool m_gfx = true;
    std::map<std::string, int> m_counts;
    // Channels still playing, by id, oldest first; and each counted channel's id.
    std::map<std::string, std::vector<int>> m_channels;
    std::map<int, std::string> m_countedChannels;
    std::vector<std::string> m_soundsBuffer;
    int m_time_to_next_play = 0;
    bool m_listening = false;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::SoundsSystem", [] {
                                                                    inMenu = false;
                                                                    isPlayingAttackSound = false;
                                                                }};
};

}  // namespace core
