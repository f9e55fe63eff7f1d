// The player's save on the desktop's real store and session files, under the
// faults a machine has: the game killed at any moment while it saves, in its
// first run or while a daily reward is claimed, a disk that takes no more
// bytes, a folder the game may not write, and a damaged store. The next start
// must always load a whole save, and a start must never fail for good.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include "core/Metadata.h"
#include "game/daily/DailyResource.h"
#include "game/progress/GameDataFixture.h"
#include "runtime/desktop/Files.h"
#include "runtime/desktop/SecureStore.h"
#include "support/GameDriver.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using game::ProgressResources;
using runtime::desktop::SecureStore;

constexpr int KILLS = 200;
// Every fourth kill is aimed at the start: it comes this long after the child
// began, at most, from before its store exists to well into its saving.
constexpr int START_KILL_EVERY = 4;
constexpr int LONGEST_START_DELAY_US = 40000;
// The others are aimed by the saving itself: they come this long, at most,
// after the child's first frame is on the disk, while frame after frame goes.
constexpr int LONGEST_SAVING_DELAY_US = 5000;
// However slow the machine, a start and a first frame take less than this.
constexpr int FIRST_SAVE_TIMEOUT_MS = 60000;

// Plays on one progress over the real store: every frame wins a level and a
// gem, so a whole save always holds as many gems as completed levels.
class SavingFaultsTest : public gametest::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        // The session files lie on the disk beside the store, as the game keeps them.
        core::SessionData::init(m_diskFiles);
        loadDefinitions();
        // A new player's save, already on the disk: every start below reads it.
        startOnStore();
        m_store->commitFrame();
        core::SessionData::save("store_initialized", "2");
    }
    void TearDown() override {
        progress = nullptr;
        m_store.reset();
        useVirtualStore();
        GameDataFixture::TearDown();
    }

    void openStore() {
        progress = nullptr;
        m_store.reset();  // the lock of the last copy is let go first
        m_store = std::make_unique<SecureStore>(m_folder.path());
        core::Session::init(device.system(), *m_store);
    }
    void useVirtualStore() { core::Session::init(device.system(), device.secureStore()); }

    game::Progress& startOnStore() {
        openStore();
        return startProgress();
    }
    void playFrame(game::Progress& p_progress) {
        const int next = p_progress.completed_level() + 1;
        if (next > WRAP_LEVEL) {
            p_progress.setCompleted_level(0);
            p_progress.resources().addResource(ProgressResources::ID_GEMS, -p_progress.resources().gems(),
                                               core::ReasonStat("test"));
        } else {
            p_progress.setCompleted_level(next);
            p_progress.resources().addResource(ProgressResources::ID_GEMS, 1, core::ReasonStat("level_win"));
        }
        m_store->commitFrame();
    }
    // Forks a child that runs p_child and kills it p_delayUs after it said it
    // had begun (by calling began(), or as it starts); false when it never
    // began. A child given a delay below 0 ends by itself.
    bool killWhile(const std::function<void()>& p_child, int p_delayUs, bool p_saysWhenBegun = false) {
        progress = nullptr;
        m_store.reset();
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0) return false;
        const pid_t pid = ::fork();
        if (pid < 0) return false;
        if (pid == 0) {
            ::close(pipe[0]);
            m_beganFd = pipe[1];
            if (!p_saysWhenBegun) began();
            p_child();
            for (;;) ::pause();
        }
        ::close(pipe[1]);
        pollfd wait{pipe[0], POLLIN, 0};
        char byte = 0;
        const bool begun = ::poll(&wait, 1, FIRST_SAVE_TIMEOUT_MS) == 1 && ::read(pipe[0], &byte, 1) == 1;
        ::close(pipe[0]);
        if (p_delayUs >= 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(p_delayUs));
            ::kill(pid, SIGKILL);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return begun;
    }
    // In the child of killWhile: the moment from which its kill is timed.
    void began() {
        const char byte = 1;
        if (::write(m_beganFd, &byte, 1) != 1) ::_exit(3);
    }
    // A machine that never ran the game: no store, no session files.
    void newMachine() {
        progress = nullptr;
        m_store.reset();
        for (const auto& entry : fs::directory_iterator(m_folder.path())) fs::remove_all(entry.path());
    }

    // Runs p_child in a forked process and waits for it; its exit status.
    static int inChild(const std::function<void()>& p_child) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            p_child();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static constexpr int WRAP_LEVEL = 90;
    support::TempFolder m_folder;
    runtime::desktop::Files m_diskFiles{m_folder.path(), m_folder.path() / "content"};
    std::unique_ptr<SecureStore> m_store;
    int m_beganFd = -1;
};

TEST_F(SavingFaultsTest, AKillAtAnyMomentOfSavingLeavesAWholeSaveForTheNextStart) {
    std::mt19937 random(7);
    int savingKills = 0;
    int moved = 0;
    int previous = -1;
    for (int kill = 0; kill < KILLS; ++kill) {
        progress = nullptr;
        m_store.reset();
        int saved[2];
        ASSERT_EQ(::pipe2(saved, O_CLOEXEC), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Plays until killed, and tells once its first frame is saved.
            ::close(saved[0]);
            game::Progress& playing = startOnStore();
            playFrame(playing);
            const char byte = 1;
            if (::write(saved[1], &byte, 1) != 1) ::_exit(3);
            for (;;) playFrame(playing);
        }
        ::close(saved[1]);
        const bool whileSaving = kill % START_KILL_EVERY != 0;
        bool savedFirst = true;
        if (whileSaving) {
            pollfd wait{saved[0], POLLIN, 0};
            char byte = 0;
            savedFirst = ::poll(&wait, 1, FIRST_SAVE_TIMEOUT_MS) == 1 && ::read(saved[0], &byte, 1) == 1;
        }
        const int longest = whileSaving ? LONGEST_SAVING_DELAY_US : LONGEST_START_DELAY_US;
        const int delay = std::uniform_int_distribution<int>(0, longest)(random);
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(saved[0]);
        ASSERT_TRUE(savedFirst) << "kill " << kill << ": the game saved no frame";

        printed.clear();
        game::Progress& loaded = startOnStore();
        const auto report = m_store->damageReport();
        ASSERT_FALSE(report) << "kill " << kill << " after " << delay << " us: " << *report;
        ASSERT_FALSE(logged("no JSON")) << "kill " << kill << ": a part of the save did not read";
        ASSERT_EQ(loaded.resources().gems(), loaded.completed_level())
            << "kill " << kill << " after " << delay << " us left a save of two different moments";
        if (whileSaving) {
            ++savingKills;
            if (loaded.completed_level() != previous) ++moved;
        }
        previous = loaded.completed_level();
    }
    // A kill while saving finds at least one frame on the disk; the level comes
    // back to where it began only where the play went round the wrap exactly.
    EXPECT_GE(moved, savingKills * 9 / 10) << "frames saved before the kill were lost";
}

TEST_F(SavingFaultsTest, AFullDiskLosesOnlyWhatWasNotWrittenAndTheGamePlaysOn) {
    game::Progress& first = startOnStore();
    for (int frame = 0; frame < 5; ++frame) playFrame(first);
    progress = nullptr;
    m_store.reset();

    const int status = inChild([this] {
        // No file may grow any more: the disk is full.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
        game::Progress& playing = startOnStore();
        for (int frame = 0; frame < 50; ++frame) playFrame(playing);
        if (playing.completed_level() != 55) ::_exit(2);
        // The player is told: what is played now is not being kept.
        if (m_store->saveTrouble() == runtime::SaveTrouble::None) ::_exit(4);
        progress = nullptr;
        m_store.reset();
    });
    ASSERT_EQ(status, 0) << "the game stopped playing on a full disk";

    game::Progress& loaded = startOnStore();
    EXPECT_FALSE(m_store->damageReport()) << "a full disk is no damage";
    EXPECT_EQ(loaded.completed_level(), 5);
    EXPECT_EQ(loaded.resources().gems(), 5);
    playFrame(loaded);
    EXPECT_EQ(m_store->saveTrouble(), runtime::SaveTrouble::None);
    EXPECT_EQ(startOnStore().completed_level(), 6) << "with room again, saving works";
}

TEST_F(SavingFaultsTest, AFolderThatTakesNoWritesStillGivesTheSaveToPlayOn) {
    game::Progress& first = startOnStore();
    for (int frame = 0; frame < 3; ++frame) playFrame(first);
    progress = nullptr;
    m_store.reset();
    // The lock file cannot be opened for writing, as on a read-only disk.
    fs::remove(m_folder.path() / SecureStore::LOCK_NAME);
    fs::create_directory(m_folder.path() / SecureStore::LOCK_NAME);

    game::Progress& loaded = startOnStore();
    EXPECT_FALSE(m_store->writesKept());
    EXPECT_EQ(m_store->saveTrouble(), runtime::SaveTrouble::CannotWrite);
    EXPECT_EQ(loaded.completed_level(), 3) << "the save is read even where it cannot be written";
    playFrame(loaded);
    EXPECT_EQ(loaded.completed_level(), 4) << "play goes on in memory";
}

TEST_F(SavingFaultsTest, AFirstRunKilledAtAnyMomentStartsAgainAsANewPlayerOrGoesOn) {
    constexpr int FIRST_RUN_KILLS = 40;
    // From before the store exists to some frames after the first.
    constexpr int LONGEST_FIRST_RUN_DELAY_US = 30000;
    std::mt19937 random(5);
    int wentOn = 0;
    for (int kill = 0; kill < FIRST_RUN_KILLS; ++kill) {
        newMachine();
        // The first kill comes after the first start has read and written
        // everything, before its frame ends and the store commits.
        const bool beforeTheFrameEnds = kill == 0;
        // The second ends of itself after a few saved frames, however slow
        // the machine, so that one run surely goes on.
        const bool afterSomeFrames = kill == 1;
        const int delay = beforeTheFrameEnds || afterSomeFrames
                              ? -1
                              : std::uniform_int_distribution<int>(0, LONGEST_FIRST_RUN_DELAY_US)(random);
        ASSERT_TRUE(killWhile(
            [&] {
                game::Progress& playing = startOnStore();
                if (beforeTheFrameEnds) ::_exit(0);
                m_store->commitFrame();
                for (int frame = 0; afterSomeFrames && frame < 3; ++frame) playFrame(playing);
                if (afterSomeFrames) ::_exit(0);
                for (;;) playFrame(playing);
            },
            delay));

        printed.clear();
        game::Progress& loaded = startOnStore();
        const auto report = m_store->damageReport();
        ASSERT_FALSE(report) << "kill " << kill << " after " << delay << " us: " << *report;
        EXPECT_EQ(loaded.version(), game::ProgressMigration::PROGRESS_VERSION) << "no old progress was migrated";
        EXPECT_NE(core::Metadata::getItem(core::Metadata::NEWS_13_6), "1") << "kill " << kill << ": news of nothing";
        EXPECT_NE(core::Metadata::getItem(core::Metadata::NEWS_13_5), "1");
        EXPECT_EQ(loaded.resources().gold(), game::Progress::START_GOLD) << "kill " << kill;
        EXPECT_EQ(loaded.powerUps().getPowerUpAmount(1), game::ProgressPowerUps::START_COUNT) << "kill " << kill;
        EXPECT_EQ(loaded.resources().gems(), loaded.completed_level()) << "kill " << kill;
        if (loaded.completed_level() > 0) ++wentOn;
    }
    EXPECT_GT(wentOn, 0) << "the run that saved some frames did not go on";
}

TEST_F(SavingFaultsTest, AKillAtAnyMomentOfTheDailyClaimsLeavesEachClaimPaidOrStillToClaim) {
    constexpr int DAYS = 400;
    constexpr int GOLD_A_DAY = 3;
    constexpr int CLAIM_KILLS = 40;
    // A claim's frame writes the whole calendar: some take longer to save.
    constexpr int LONGEST_CLAIM_DELAY_US = 60000;
    {
        game::Progress& first = startOnStore();
        auto& days = first.daily().data();
        days.clear();
        for (int day = 0; day < DAYS; ++day) {
            days.push_back(std::make_unique<game::DailyResource>(ProgressResources::ID_GOLD, GOLD_A_DAY));
        }
        first.daily().save();
        m_store->commitFrame();
    }
    const int startGold = startOnStore().resources().gold();
    std::mt19937 random(3);
    int previous = 0;
    int moved = 0;
    for (int kill = 0; kill < CLAIM_KILLS; ++kill) {
        const int delay = std::uniform_int_distribution<int>(0, LONGEST_CLAIM_DELAY_US)(random);
        ASSERT_TRUE(killWhile(
            [&] {
                game::Progress& playing = startOnStore();
                began();
                // One claim a frame, each its own day.
                while (playing.claimDailyReward(1, core::ReasonStat("daily_reward"))) m_store->commitFrame();
            },
            delay, true));

        game::Progress& loaded = startOnStore();
        const int claims = DAYS - static_cast<int>(loaded.daily().data().size());
        ASSERT_EQ(loaded.resources().gold(), startGold + GOLD_A_DAY * claims)
            << "kill " << kill << " after " << delay << " us: a claim taken and not paid, or paid twice";
        if (claims != previous) ++moved;
        previous = claims;
    }
    EXPECT_GT(moved, 0) << "every kill came before a claim was saved";
}

// A start over a store that was damaged reports it in the game's log, and the
// start after it is an ordinary one.
TEST(SavingFaults, ADamagedStoreIsReportedInTheLogAndTheGameStarts) {
    const std::string report = "The saved game could not be read (broken); it was kept as store.db.damaged-1";
    support::GameDriver::Options options;
    options.graphics = false;
    options.prepare = [&](support::VirtualDevice& p_device) { p_device.memoryStore().setDamageReport(report); };
    support::GameDriver driver(options);
    ASSERT_TRUE(driver.waitForStartUp());
    EXPECT_TRUE(driver.logged(report));
    EXPECT_FALSE(driver.main().errorScreen().shown()) << driver.main().errorScreen().message();
}

}  // namespace
