// The game's music and effects on the page's WebAudio. A sound is known (and
// reported loaded on the next frame) as soon as it is named; it is fetched
// from the page's content folder and decoded by the browser at its first play,
// which starts when it has come, and a long one lets go of its samples once
// nothing plays it, so the page holds only the sounds in use. Browsers let a
// page sound only after the player's first gesture: until then every play runs
// silently on the clock (its end is reported when it would have ended), and a
// sound still playing then is heard from where it has got to. A hidden page
// is silent, and its sounds go on from where they were when it is shown.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Device.h"

namespace runtime::web {

class WebSound : public iSound {
public:
    // The same headroom as the desktop's mixer.
    static constexpr double MASTER_GAIN = 0.45;

    // Sounds are fetched from p_contentAddress + their path; with p_enabled
    // false nothing sounds (the solver).
    WebSound(std::string p_contentAddress, bool p_enabled);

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

    // The page's reports, delivered at the start of the next frame.
    void pump();
    void onLoaded(const std::string& p_id, bool p_ok);
    void onFinished(int p_handle);

private:
    std::string m_contentAddress;
    bool m_available = false;
    std::set<std::string> m_loaded;
    std::set<int> m_playing;
    std::vector<std::pair<std::string, bool>> m_loadReports;
    std::vector<int> m_finished;
    int m_nextHandle = 0;
};

}  // namespace runtime::web
