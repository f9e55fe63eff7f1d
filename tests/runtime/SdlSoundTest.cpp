#include "runtime/desktop/SdlSound.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

using runtime::desktop::SdlSound;
namespace fs = std::filesystem;

namespace {

// A short mono tone as a WAV file.
void writeTone(const fs::path& p_path, double p_seconds) {
    constexpr int RATE = 22050;
    const auto samples = static_cast<std::uint32_t>(RATE * p_seconds);
    std::ofstream out(p_path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(RATE);
    u32(RATE * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(8000 * std::sin(i * 0.1)));
}

class Reports : public base::Object {
public:
    void onLoaded(const std::string& p_id, bool p_ok) { loads.emplace_back(p_id, p_ok); }
    void onFinished(int p_channel) { finished.push_back(p_channel); }
    std::vector<std::pair<std::string, bool>> loads;
    std::vector<int> finished;
};

class SdlSoundTest : public testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("quillomar-sound-" + std::to_string(getpid()));
        fs::create_directories(m_folder);
        writeTone(m_folder / "tone.wav", 0.05);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        fs::remove_all(m_folder);
    }
    void listen(SdlSound& p_sound) {
        p_sound.signalOnLoaded.add(&m_reports, &Reports::onLoaded);
        p_sound.signalOnFinished.add(&m_reports, &Reports::onFinished);
    }
    // Pumps like the frame loop until p_done or a second has passed.
    template <class F>
    void pumpUntil(SdlSound& p_sound, F p_done) {
        for (int i = 0; i < 100 && !p_done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            p_sound.pump(10);
        }
    }
    fs::path m_folder;
    Reports m_reports;
};

}  // namespace

TEST_F(SdlSoundTest, WithoutASoundDeviceTheGameRunsSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlSound sound(m_folder.string());
    listen(sound);
    EXPECT_FALSE(sound.available());
    sound.load("tone", "tone.wav");
    EXPECT_TRUE(m_reports.loads.empty());  // never inside the call
    sound.pump(16);
    EXPECT_EQ(m_reports.loads, (std::vector<std::pair<std::string, bool>>{{"tone", false}}));
    EXPECT_EQ(sound.play("tone", 1, 0), 0);
    sound.fade(1, 0, 1);
    sound.stopAll();
    sound.setMuted(true);
}

TEST_F(SdlSoundTest, PlaysLoadedSoundsAndReportsTheirEnd) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSound sound(m_folder.string());
    listen(sound);
    ASSERT_TRUE(sound.available());
    std::ofstream(m_folder / "noise.mp3") << "not a sound at all";
    sound.load("tone", "tone.wav");
    sound.load("missing", "no-such-file.mp3");
    sound.load("noise", "noise.mp3");
    EXPECT_FALSE(sound.loaded("tone"));
    pumpUntil(sound, [&] { return m_reports.loads.size() == 3; });
    EXPECT_EQ(m_reports.loads,
              (std::vector<std::pair<std::string, bool>>{{"tone", true}, {"missing", false}, {"noise", false}}));
    EXPECT_EQ(sound.play("missing", 1, 0), 0);
    EXPECT_EQ(sound.play("noise", 1, 0), 0);

    const int once = sound.play("tone", 1, 0);
    ASSERT_NE(once, 0);
    pumpUntil(sound, [&] { return !m_reports.finished.empty(); });
    EXPECT_EQ(m_reports.finished, std::vector<int>{once});

    // An endless loop ends only by a fade to silence.
    m_reports.finished.clear();
    const int loop = sound.play("tone", 1, -1);
    ASSERT_NE(loop, 0);
    EXPECT_NE(loop, once);  // handles are not reused
    sound.fade(loop, 0, 0.1);
    sound.pump(50);
    EXPECT_TRUE(m_reports.finished.empty());
    pumpUntil(sound, [&] { return !m_reports.finished.empty(); });
    EXPECT_EQ(m_reports.finished, std::vector<int>{loop});
}

TEST_F(SdlSoundTest, ALongSoundPlaysAgainAfterItsSamplesWereLetGo) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    writeTone(m_folder / "music.wav", 4);  // decoded for the device: far above what stays decoded
    SdlSound sound(m_folder.string());
    listen(sound);
    ASSERT_TRUE(sound.available());
    sound.load("music", "music.wav");
    pumpUntil(sound, [&] { return !m_reports.loads.empty(); });
    for (int round = 0; round < 2; ++round) {
        m_reports.finished.clear();
        const int handle = sound.play("music", 1, -1);
        ASSERT_NE(handle, 0) << "round " << round;
        sound.fade(handle, 0, 0.05);
        pumpUntil(sound, [&] { return !m_reports.finished.empty(); });
        EXPECT_EQ(m_reports.finished, std::vector<int>{handle});
    }
}

TEST_F(SdlSoundTest, DecodesMp3) {
    if (std::system("command -v lame >/dev/null 2>&1") != 0) GTEST_SKIP() << "no MP3 encoder to make a sample";
    const std::string command =
        "lame --quiet '" + (m_folder / "tone.wav").string() + "' '" + (m_folder / "tone.mp3").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSound sound(m_folder.string());
    listen(sound);
    ASSERT_TRUE(sound.available());
    sound.load("tone", "tone.mp3");
    sound.pump(16);
    EXPECT_EQ(m_reports.loads, (std::vector<std::pair<std::string, bool>>{{"tone", true}}));
    EXPECT_NE(sound.play("tone", 0.5, 2), 0);
    sound.unloadAll();
    EXPECT_FALSE(sound.loaded("tone"));
}

TEST_F(SdlSoundTest, ALongSoundDecodesOffTheFrameAndStillPlaysOrStopsOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    constexpr double SECONDS = 1.7;  // a file above what is decoded in the frame
    writeTone(m_folder / "music.wav", SECONDS);
    ASSERT_GT(fs::file_size(m_folder / "music.wav"), SdlSound::DECODED_INLINE_FILE_BYTES);
    SdlSound sound(m_folder.string());
    listen(sound);
    ASSERT_TRUE(sound.available());
    sound.load("music", "music.wav");
    sound.load("jingle", "music.wav");
    pumpUntil(sound, [&] { return m_reports.loads.size() == 2; });

    // Stopped, or all stopped, before its samples are ready: one report each, no play.
    const int stopped = sound.play("music", 1, -1);
    const int allStopped = sound.play("music", 1, -1);
    ASSERT_NE(stopped, 0);
    ASSERT_NE(allStopped, 0);
    sound.stop(stopped);
    sound.stopAll();
    sound.stop(stopped);
    pumpUntil(sound, [&] { return m_reports.finished.size() >= 2; });
    sound.pump(10);
    EXPECT_EQ(m_reports.finished, (std::vector<int>{stopped, allStopped}));

    // Played once: it starts when decoded and ends when it has really played.
    m_reports.finished.clear();
    const auto began = std::chrono::steady_clock::now();
    const int once = sound.play("music", 1, 0);
    ASSERT_NE(once, 0);
    for (int i = 0; i < 400 && m_reports.finished.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        sound.pump(10);
    }
    EXPECT_EQ(m_reports.finished, std::vector<int>{once});
    EXPECT_GT(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(), SECONDS * 0.8);

    // Unloaded while the worker decodes: nothing is left playing or leaked.
    m_reports.finished.clear();
    const int unloaded = sound.play("jingle", 1, -1);
    sound.unloadAll();
    pumpUntil(sound, [&] { return !m_reports.finished.empty(); });
    EXPECT_EQ(m_reports.finished, std::vector<int>{unloaded});
}
