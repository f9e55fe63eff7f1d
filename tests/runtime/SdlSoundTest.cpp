#include "runtime/desktop/SdlSound.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "runtime/desktop/MixerLibrary.h"

using runtime::desktop::MixerLibrary;
using runtime::desktop::Mp3Stream;
using runtime::desktop::SdlSound;
namespace fs = std::filesystem;

namespace {

// A tone as a WAV file: mono at 22,050 Hz, or in two channels at the card's rate.
void writeTone(const fs::path& p_path, double p_seconds, bool p_cardStereo = false) {
    const std::uint32_t rate = p_cardStereo ? 44100 : 22050;
    const std::uint16_t channels = p_cardStereo ? 2 : 1;
    const auto frames = static_cast<std::uint32_t>(rate * p_seconds);
    const std::uint32_t bytes = frames * channels * 2;
    std::ofstream out(p_path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * channels * 2);
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out << "data";
    u32(bytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        for (std::uint16_t c = 0; c < channels; ++c) {
            u16(static_cast<std::uint16_t>(8000 * std::sin(i * (0.1 + 0.03 * c))));
        }
    }
}

// The WAV file encoded as an MP3 beside it (40 KB a second); false where no encoder is installed.
bool encodeMp3(const fs::path& p_wav, const fs::path& p_mp3) {
    if (std::system("command -v lame >/dev/null 2>&1") != 0) return false;
    const std::string command = "lame --quiet -b 320 '" + p_wav.string() + "' '" + p_mp3.string() + "'";
    return std::system(command.c_str()) == 0;
}

std::shared_ptr<const std::string> readAll(const fs::path& p_path) {
    std::ifstream in(p_path, std::ios::binary);
    return std::make_shared<const std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
    // Plays the sound once and pumps until its end is reported (at most
    // p_limitSeconds): the seconds that took.
    double secondsPlayedOnce(SdlSound& p_sound, const std::string& p_id, int p_limitSeconds) {
        m_reports.finished.clear();
        const auto began = std::chrono::steady_clock::now();
        const int once = p_sound.play(p_id, 1, 0);
        EXPECT_NE(once, 0);
        for (int i = 0; i < p_limitSeconds * 100 && m_reports.finished.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            p_sound.pump(10);
        }
        EXPECT_EQ(m_reports.finished, std::vector<int>{once});
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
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
    if (!encodeMp3(m_folder / "tone.wav", m_folder / "tone.mp3")) GTEST_SKIP() << "no MP3 encoder to make a sample";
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
    EXPECT_GT(secondsPlayedOnce(sound, "music", 4), SECONDS * 0.8);

    // Unloaded while the worker decodes: nothing is left playing or leaked.
    m_reports.finished.clear();
    const int unloaded = sound.play("jingle", 1, -1);
    sound.unloadAll();
    pumpUntil(sound, [&] { return !m_reports.finished.empty(); });
    EXPECT_EQ(m_reports.finished, std::vector<int>{unloaded});
}

TEST_F(SdlSoundTest, AStreamedMusicSoundsAsItsFileDecodedWholeAndLoopsWithoutAGap) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    writeTone(m_folder / "music.wav", 2, true);
    if (!encodeMp3(m_folder / "music.wav", m_folder / "music.mp3")) GTEST_SKIP() << "no MP3 encoder to make a sample";
    SdlSound sound(m_folder.string());  // opens the mixer at the card's rate
    ASSERT_TRUE(sound.available());
    const std::shared_ptr<const std::string> file = readAll(m_folder / "music.mp3");
    const MixerLibrary* mixer = MixerLibrary::get();
    ASSERT_NE(mixer, nullptr);
    Mix_Chunk* whole = mixer->loadWavRw(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), 1);
    ASSERT_NE(whole, nullptr);
    const std::string expected(reinterpret_cast<const char*>(whole->abuf), whole->alen);
    mixer->freeChunk(whole);

    // Read in the card's pieces, once and then looped once more.
    for (const int loops : {0, 1}) {
        Mp3Stream stream(file, 44100, loops);
        ASSERT_TRUE(stream.ok());
        std::string streamed;
        std::string piece(4096, '\0');
        while (!stream.ended()) {
            const std::size_t read = stream.read(reinterpret_cast<std::uint8_t*>(piece.data()), piece.size());
            streamed.append(piece, 0, read);
        }
        std::string wanted;
        for (int i = 0; i <= loops; ++i) wanted += expected;
        ASSERT_EQ(streamed.size(), wanted.size()) << "loops " << loops;
        EXPECT_TRUE(streamed == wanted) << "loops " << loops;
    }
    // Not an MP3, or at a rate the card does not play: no stream.
    EXPECT_FALSE(Mp3Stream(readAll(m_folder / "music.wav"), 44100, 0).ok());
    EXPECT_FALSE(Mp3Stream(file, 22050, 0).ok());
}

TEST_F(SdlSoundTest, ALongMp3PlaysFromItsFileWithoutHoldingItsSamples) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    constexpr double SECONDS = 2.5;  // a file above what is decoded in the frame
    writeTone(m_folder / "music.wav", SECONDS, true);
    if (!encodeMp3(m_folder / "music.wav", m_folder / "music.mp3")) GTEST_SKIP() << "no MP3 encoder to make a sample";
    ASSERT_GT(fs::file_size(m_folder / "music.mp3"), SdlSound::DECODED_INLINE_FILE_BYTES);
    SdlSound sound(m_folder.string());
    listen(sound);
    ASSERT_TRUE(sound.available());
    sound.load("music", "music.mp3");
    pumpUntil(sound, [&] { return !m_reports.loads.empty(); });

    // Decoded whole it would hold about a megabyte; it starts at once, with no
    // worker to wait for, and fades and ends like any play.
    const int loop = sound.play("music", 1, -1);
    ASSERT_NE(loop, 0);
    const int other = sound.play("music", 0.5, 0);
    ASSERT_NE(other, 0);
    pumpUntil(sound, [] { return false; });
    EXPECT_LT(sound.decodedBytes(), std::size_t{64} << 10);
    EXPECT_TRUE(m_reports.finished.empty());
    sound.fade(loop, 0, 0.05);
    sound.stop(other);
    sound.stop(other);
    pumpUntil(sound, [&] { return m_reports.finished.size() >= 2; });
    sound.pump(10);
    EXPECT_EQ(m_reports.finished, (std::vector<int>{other, loop}));

    // Played once, it reports its end when it has really played, and only once.
    EXPECT_GT(secondsPlayedOnce(sound, "music", 8), SECONDS * 0.8);
    sound.stopAll();
    sound.pump(10);
    EXPECT_EQ(m_reports.finished.size(), 1U);
}
