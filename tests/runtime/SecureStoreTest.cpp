/*
 * Checks that SecureStore keeps whole frames of sealed values through restarts, kills, damage, a
 * second copy and missing write rights. A test usually fills a store in its own folder, closes or
 * kills it, perhaps changes the files, and then opens a new store there to see what survived. The
 * order matters: a store that is still open holds the folder, and a later one can then read but
 * not keep its writes. Work that must die abruptly or run under another user happens in a forked
 * child, which answers through its exit status.
 */
#include "runtime/desktop/SecureStore.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "runtime/desktop/Files.h"
#include "support/TempFolder.h"

namespace {

using runtime::desktop::Files;
using runtime::desktop::SecureStore;
namespace fs = std::filesystem;

// The length is given because the first byte is zero and would otherwise end the string at once.
// With invalid UTF-8 at the end too, it shows that values are kept as raw bytes.
const std::string BINARY("\x00\x05h\xC3\xA9llo\xFF", 9);

// Members are public because the damage functions reach database() and key() through a plain
// SecureStoreTest reference, which protected access would refuse inside the classes TEST_F
// derives.
class SecureStoreTest : public ::testing::Test {
public:
    // Must stay declared before m_folder, which is initialised from it.
    support::TempFolder m_temp;
    fs::path m_folder = m_temp.path();

    fs::path database() const { return m_folder / SecureStore::DATABASE_NAME; }
    fs::path key() const { return m_folder / SecureStore::KEY_NAME; }

    // Files beside the store whose names start with p_prefix and hold ".damaged-".
    std::vector<fs::path> keptAside(const std::string& p_prefix) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            const std::string name = entry.path().filename().string();
            // rfind with position 0 can match only at the start, so this is a prefix test.
            if (name.rfind(p_prefix + ".damaged-", 0) == 0) found.push_back(entry.path());
        }
        return found;
    }

    // Leaves a committed store with two values and nobody holding it: the local store is destroyed
    // on return, so the caller may change the files or open them again.
    void fillAndClose() {
        SecureStore store(m_folder);
        store.setItem("pid", "1234");
        store.setItem("progress", BINARY);
        store.commitFrame();
    }

    // A child writes frame after frame and is killed at moments of its commit
    // cycle; the store then holds its last whole frame.
    void killAtAnyMoment(Files::Lasting p_lasting);

    // Runs p_child in a child process that ends without any clean-up, as a kill would.
    static void inChild(const std::function<void()>& p_child) {
        // A failed assertion here ends only this function, not the test that called it.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child must never return from this branch, or it would go on running the tests as a
        // second copy. _exit also skips the destructors of the objects it inherited from the
        // parent, such as an open store.
        if (pid == 0) {
            p_child();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // p_child can report a fault by calling _exit itself with a status other than 0; death by
        // a signal fails here as well.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child found a fault";
    }

    // Kept apart from 0 and from the codes 10 to 13 that the child function returns.
    static constexpr int SKIPPED = 77;
    // The exit status of p_child run in a child process as an ordinary user
    // that owns the folder, or SKIPPED when none can reach it.
    int asOrdinaryUser(const std::function<int()>& p_child) const {
        const pid_t pid = ::fork();
        if (pid < 0) return -1;
        if (pid == 0) {
            // Only the super-user has to change identity; anybody else already is an ordinary user
            // and owns the folder.
            if (::geteuid() == 0) {
                constexpr uid_t NOBODY = 65534;
                std::error_code error;
                // Ownership is handed over while the process still has the right to do so. The
                // files follow one by one, since chown on a folder does not reach into it.
                if (::chown(m_folder.c_str(), NOBODY, NOBODY) != 0) ::_exit(SKIPPED);
                for (const auto& entry : fs::directory_iterator(m_folder, error)) {
                    if (::chown(entry.path().c_str(), NOBODY, NOBODY) != 0) ::_exit(SKIPPED);
                }
                // The user goes last: after setuid the process could no longer change its groups.
                if (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) ::_exit(SKIPPED);
            }
            // The folder's parents may be closed to this user even though the folder is now its
            // own. That says nothing about the store, so it counts as skipped.
            if (::access(m_folder.c_str(), R_OK | X_OK) != 0) ::_exit(SKIPPED);
            ::_exit(p_child());
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child that was killed or crashed gives -1, the same as a failed fork, and so matches
        // neither success nor SKIPPED.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(SecureStoreTest, KeepsBytesSealedAcrossRestarts) {
    {
        SecureStore store(m_folder);
        EXPECT_FALSE(store.getItem("pid"));
        EXPECT_TRUE(store.setItem("pid", "1234"));
        EXPECT_TRUE(store.setItem("progress", BINARY));
        EXPECT_TRUE(store.setItem("gone", "x"));
        // Set and removed within one frame, so the commit must not bring it back.
        store.removeItem("gone");
        EXPECT_EQ(*store.getItem("pid"), "1234") << "reads see this frame's writes";
        EXPECT_FALSE(store.getItem("gone"));
        store.commitFrame();
        EXPECT_EQ(store.pendingChanges(), 0u);
        EXPECT_TRUE(store.writesKept());
        EXPECT_FALSE(store.damageReport());
    }
    // The first store was closed by the end of its block, so these values can only come from the
    // files.
    SecureStore again(m_folder);
    EXPECT_EQ(*again.getItem("pid"), "1234");
    EXPECT_EQ(*again.getItem("progress"), BINARY);
    EXPECT_FALSE(again.getItem("gone"));

    struct stat info {};
    ::stat(key().c_str(), &info);
    // The mask drops the file type bits; 0600 lets the owner alone read and write.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ::stat(database().c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string onDisk = *Files::readWhole(database());
    EXPECT_EQ(onDisk.find("1234"), std::string::npos) << "values are sealed";
    EXPECT_EQ(*Files::readWhole(key()) == std::string(32, '\0'), false);
}

TEST_F(SecureStoreTest, RefusesValuesTooBigToKeep) {
    SecureStore store(m_folder);
    store.setItem("big", "old");
    // One byte over the limit. The refusal must leave the earlier value in place, unlike the
    // refusal in a second copy, which still changes the value in memory.
    EXPECT_FALSE(store.setItem("big", std::string(SecureStore::MAX_VALUE_BYTES + 1, 'x')));
    EXPECT_EQ(*store.getItem("big"), "old");
}

TEST_F(SecureStoreTest, AFrameNotCommittedIsLostWhole) {
    inChild([this] {
        SecureStore store(m_folder);
        store.setItem("a", "1");
        store.setItem("b", "1");
        store.commitFrame();
        // From here on nothing is committed, so both keys must fall back to "1" together; a mix of
        // "1" and "2" would be a torn frame.
        store.setItem("a", "2");
        store.setItem("b", "2");
        store.removeItem("c");
        ::_exit(0);  // killed before the frame ends: no destructor, no commit
    });
    SecureStore store(m_folder);
    EXPECT_EQ(*store.getItem("a"), "1");
    EXPECT_EQ(*store.getItem("b"), "1");
    EXPECT_FALSE(store.damageReport());
}

// Also for the solver's store, whose commits are not waited for on the disk.
TEST_F(SecureStoreTest, AKillAtAnyMomentLeavesTheLastWholeFrame) {
    for (const Files::Lasting lasting : {Files::Lasting::Flushed, Files::Lasting::Whole}) {
        SCOPED_TRACE(lasting == Files::Lasting::Flushed ? "flushed" : "whole, not flushed");
        killAtAnyMoment(lasting);
    }
}

// Each frame writes one generation number to all the keys, so a torn frame shows as keys that
// differ. A child killed while committing generation 57 may leave twenty times "56" or twenty
// times "57", but no mixture. The folder is not emptied between kills: the next child opens what
// the last one left and counts from 0 again.
void SecureStoreTest::killAtAnyMoment(Files::Lasting p_lasting) {
    constexpr int KEYS = 20;
    constexpr int GENERATIONS = 1000000;  // far more than a kill lets it write
    // Kills at different moments of the commit cycle: some before the child may
    // have committed at all, some a while after its first whole frame.
    struct Kill {
        bool afterFirstFrame;
        int delayMs;
    };
    for (const Kill kill : {Kill{false, 3}, Kill{false, 11}, Kill{true, 0}, Kill{true, 7}, Kill{true, 27}}) {
        // The child sends one byte through this pipe after its first commit, which lets the parent
        // time a kill from that moment instead of guessing how long opening takes.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            SecureStore store(m_folder, p_lasting);
            for (int generation = 0; generation < GENERATIONS; ++generation) {
                for (int k = 0; k < KEYS; ++k) store.setItem("key" + std::to_string(k), std::to_string(generation));
                store.commitFrame();
                if (generation == 0) {
                    const char byte = 1;
                    if (::write(ready[1], &byte, 1) != 1) ::_exit(3);
                    ::close(ready[1]);
                }
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        if (kill.afterFirstFrame) {
            char byte = 0;
            // The parent has closed its own writing end, so if the child dies early this returns 0
            // instead of waiting forever.
            ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the child never committed";
        }
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(kill.delayMs));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);

        SecureStore store(m_folder);
        const auto report = store.damageReport();
        ASSERT_FALSE(report) << *report;
        // May be empty if the kill came before any commit. The comparison below still holds then,
        // since two empty results are equal: the other keys must be missing too.
        const auto first = store.getItem("key0");
        if (kill.afterFirstFrame) {
            EXPECT_TRUE(first) << "a whole frame was committed before the kill";
        }
        for (int k = 1; k < KEYS; ++k) {
            EXPECT_EQ(store.getItem("key" + std::to_string(k)), first)
                << "key " << k << " after " << kill.delayMs << " ms";
        }
    }
}

TEST_F(SecureStoreTest, AFirstStartKilledWhileItMakesTheStoreLeavesNoStoreOrAWholeOne) {
    // Kills spread over the first start: before the key, while the store is
    // made, and after its first frame. None may leave what reads as damage.
    constexpr int KILLS = 60;
    constexpr int LONGEST_DELAY_US = 30000;
    // A fixed seed repeats the same delays on each run, though where in the child's work they fall
    // still varies with the machine.
    std::mt19937 random(11);
    for (int kill = 0; kill < KILLS; ++kill) {
        // Emptied each time, so that every child makes its store from nothing.
        for (const auto& entry : fs::directory_iterator(m_folder)) fs::remove_all(entry.path());
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SecureStore store(m_folder);
            store.setItem("pid", "1234");
            store.commitFrame();
            // Stays alive with the store open, so that a late kill also finds it running and its
            // destructor never tidies up.
            for (;;) ::pause();
        }
        const int delay = std::uniform_int_distribution<int>(0, LONGEST_DELAY_US)(random);
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);

        SecureStore store(m_folder);
        const auto report = store.damageReport();
        ASSERT_FALSE(report) << "kill after " << delay << " us: " << *report;
        const auto kept = store.getItem("pid");
        // Both outcomes are right: killed before the commit there is no value, after it there is
        // the whole one.
        EXPECT_TRUE(!kept || *kept == "1234");
        // What the kill left behind must also accept writes, not merely open.
        store.setItem("pid", "1234");
        store.commitFrame();
        EXPECT_EQ(store.saveTrouble(), runtime::SaveTrouble::None);
    }
}

TEST_F(SecureStoreTest, DamagedStoresAreKeptAsideAndReported) {
    struct Damage {
        const char* what;
        std::function<void(SecureStoreTest&)> apply;
    };
    const Damage damages[] = {
        {"empty", [](SecureStoreTest& t) { std::ofstream(t.database(), std::ios::trunc); }},
        {"not a database",
         [](SecureStoreTest& t) { std::ofstream(t.database(), std::ios::trunc) << std::string(4096, 'z'); }},
        {"wrong key", [](SecureStoreTest& t) { std::ofstream(t.key(), std::ios::trunc) << std::string(32, 'k'); }},
        {"key missing", [](SecureStoreTest& t) { fs::remove(t.key()); }},
        {"key cut short", [](SecureStoreTest& t) { std::ofstream(t.key(), std::ios::trunc) << "short"; }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        for (const auto& entry : fs::directory_iterator(m_folder)) fs::remove_all(entry.path());
        fillAndClose();
        damage.apply(*this);
        // Read after the damage, since these are the bytes that must turn up in the file kept
        // aside. Where only the key was harmed, they are the intact database.
        const std::string damagedBytes = *Files::readWhole(database());
        {
            SecureStore store(m_folder);
            const auto report = store.damageReport();
            ASSERT_TRUE(report);
            EXPECT_NE(report->find(".damaged-"), std::string::npos);
            // Asking for the report hands it over and clears it, so the first answer has to be
            // held in a variable.
            EXPECT_FALSE(store.damageReport()) << "reported once";
            EXPECT_EQ(store.saveTrouble(), runtime::SaveTrouble::None) << "the new store keeps what is played";
            EXPECT_FALSE(store.getItem("pid"));
            EXPECT_EQ(store.keptAside(), keptAside(SecureStore::DATABASE_NAME).front().string()) << "and where";
            // The new store works.
            store.setItem("pid", "99");
            store.commitFrame();
        }
        const auto aside = keptAside(SecureStore::DATABASE_NAME);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(*Files::readWhole(aside.front()), damagedBytes) << "kept as it was, never written over";
        // The replacement must open with its own key at the next start; otherwise each start would
        // report damage anew.
        SecureStore reopened(m_folder);
        EXPECT_FALSE(reopened.damageReport());
        EXPECT_EQ(reopened.keptAside(), "") << "nothing was kept aside at this start";
        EXPECT_EQ(*reopened.getItem("pid"), "99");
    }
}

TEST_F(SecureStoreTest, AValueThatNoLongerOpensCostsOnlyThatValue) {
    fillAndClose();
    {
        // Edits the database behind the store's back, which works because fillAndClose has already
        // let go of it.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(database().c_str(), &db), SQLITE_OK);
        // Change the last byte of one sealed value (to 1 where it is 0 already:
        // the nonce is random, so it is 0 in one store of 256).
        ASSERT_EQ(sqlite3_exec(db,
                               "UPDATE items SET sealed = substr(sealed, 1, length(sealed) - 1) || "
                               "CASE WHEN substr(sealed, -1) = x'00' THEN x'01' ELSE x'00' END "
                               "WHERE name = 'progress'",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Closed before the store opens the same file, so that this connection cannot stand in its
        // way.
        sqlite3_close(db);
    }
    {
        SecureStore store(m_folder);
        ASSERT_TRUE(store.damageReport());
        EXPECT_FALSE(store.getItem("progress"));
        EXPECT_EQ(*store.getItem("pid"), "1234") << "what still opens is carried over";
    }
    // The whole old database is set aside even for one bad value, while the good ones move to a
    // new store. That is why the next opening finds no damage.
    EXPECT_EQ(keptAside(SecureStore::DATABASE_NAME).size(), 1u);
    SecureStore reopened(m_folder);
    EXPECT_FALSE(reopened.damageReport());
    EXPECT_EQ(*reopened.getItem("pid"), "1234");
}

TEST_F(SecureStoreTest, ASecondCopyReadsTheStoreButKeepsNothing) {
    SecureStore first(m_folder);
    first.setItem("pid", "1234");
    first.commitFrame();
    {
        SecureStore second(m_folder);
        EXPECT_FALSE(second.writesKept());
        EXPECT_EQ(second.saveTrouble(), runtime::SaveTrouble::HeldElsewhere);
        EXPECT_FALSE(second.damageReport());
        EXPECT_EQ(*second.getItem("pid"), "1234");
        // False says the value will not be kept, not that it was ignored: the next read in this
        // copy returns it.
        EXPECT_FALSE(second.setItem("pid", "5678"));
        EXPECT_EQ(*second.getItem("pid"), "5678") << "its own changes last while it runs";
        // Neither the removal nor the commit may reach the files; the first copy still finds its
        // value afterwards.
        second.removeItem("pid");
        second.commitFrame();
    }
    EXPECT_TRUE(first.writesKept());
    EXPECT_EQ(first.saveTrouble(), runtime::SaveTrouble::None);
    first.setItem("energy", "5");
    first.commitFrame();
    EXPECT_EQ(*first.getItem("pid"), "1234");

    // A second copy in another process, while the first still runs.
    inChild([this] {
        SecureStore other(m_folder);
        other.setItem("pid", "0");
        other.commitFrame();
        // An empty result also differs from "5", so a value that cannot be read ends in status 1,
        // which inChild turns into a failure.
        if (other.writesKept() || other.getItem("energy") != "5") ::_exit(1);
    });
}

// A store the player may read but not write, as an ordinary user meets it (the
// super-user writes any file whatever its mode, so the test drops to one): the
// save is read whole, play goes on in memory, the player is told, and the files
// are left as they were.
TEST_F(SecureStoreTest, AStoreThatTakesNoWritesIsReadAndLeftAsItWas) {
    struct Rights {
        const char* what;
        fs::perms folder;
        fs::perms database;
        fs::perms others;  // its key and its lock
    };
    const fs::perms owner = fs::perms::owner_all;
    const fs::perms readOnly = fs::perms::owner_read;
    const fs::perms readWrite = fs::perms::owner_read | fs::perms::owner_write;
    // Without the write right on the folder no file can be created, renamed or removed in it, so
    // nothing can be set aside there either. The execute right is still needed to reach the files
    // by name.
    const fs::perms walkOnly = fs::perms::owner_read | fs::perms::owner_exec;
    const Rights cases[] = {
        {"the store file read-only", owner, readOnly, readWrite},
        {"the folder and its files read-only", walkOnly, readOnly, readOnly},
        {"the folder read-only", walkOnly, readWrite, readWrite},
    };
    for (const Rights& rights : cases) {
        SCOPED_TRACE(rights.what);
        // Gives back the write right, without which the folder could not be emptied and filled
        // again.
        fs::permissions(m_folder, owner);
        for (const auto& entry : fs::directory_iterator(m_folder)) fs::remove_all(entry.path());
        fillAndClose();
        const std::string before = *Files::readWhole(database());
        for (const auto& entry : fs::directory_iterator(m_folder)) fs::permissions(entry.path(), rights.others);
        // The loop above also touched the database, so its own rights have to be set afterwards.
        fs::permissions(database(), rights.database);
        fs::permissions(m_folder, rights.folder);

        // Test assertions made in the child would be lost with it, so each fault has its own
        // number, explained in the message below.
        const int status = asOrdinaryUser([this] {
            SecureStore store(m_folder);
            if (store.getItem("pid") != "1234" || store.getItem("progress") != BINARY) return 10;
            if (store.damageReport() || !store.keptAside().empty()) return 11;
            store.setItem("pid", "5678");
            store.commitFrame();
            if (store.getItem("pid") != "5678") return 12;  // play goes on in memory
            // Asked after the commit, so the answer covers a frame that really tried to write. In
            // the last case the database file itself is writable, and the closed folder alone must
            // lead to the same answer.
            if (store.saveTrouble() != runtime::SaveTrouble::CannotWrite) return 13;
            return 0;
        });
        if (status == SKIPPED) GTEST_SKIP() << "no ordinary user can reach " << m_folder;
        EXPECT_EQ(status, 0) << "10: not read whole, 11: taken for damage, 12: play lost, 13: player not told";

        fs::permissions(m_folder, owner);
        EXPECT_EQ(*Files::readWhole(database()), before) << "left as it was";
        EXPECT_TRUE(keptAside(SecureStore::DATABASE_NAME).empty());
    }
}

TEST_F(SecureStoreTest, TheStoreIsFreeAgainOnceTheFirstCopyEnds) {
    { SecureStore first(m_folder); }
    // Destroying the first store must release its hold at once, even though it never committed a
    // frame.
    SecureStore next(m_folder);
    EXPECT_TRUE(next.writesKept());
}

}  // namespace
