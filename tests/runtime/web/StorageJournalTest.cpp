/*
 * Checks the journal that gathers storage changes and hands them out in batches. put and erase
 * record changes, takeBatch gives them out, and answered must report the result before another
 * batch is given. encode and decode turn a batch into bytes and back.
 */
#include "runtime/web/StorageJournal.h"

#include <gtest/gtest.h>

using runtime::web::StorageJournal;
using Table = StorageJournal::Table;
using Change = StorageJournal::Change;

TEST(StorageJournal, AFramesChangesGoAsOneBatchAndTheLastOfEachKeyWins) {
    StorageJournal journal;
    journal.put(Table::Store, "pid", "1");
    journal.put(Table::Store, "pid", "2");
    journal.put(Table::Files, "session/was_intro", "1");
    journal.erase(Table::Store, "token");
    const auto batch = journal.takeBatch();
    ASSERT_TRUE(batch);
    // The batch is ordered by table and key, not by time: the erased token precedes the file
    // written before it. An erase is a change without a value.
    EXPECT_EQ(*batch, (std::vector<Change>{{Table::Store, "pid", "2"},
                                           {Table::Store, "token", std::nullopt},
                                           {Table::Files, "session/was_intro", "1"}}));
    // One transaction at a time: the next frame's changes wait for the answer.
    journal.put(Table::Store, "pid", "3");
    EXPECT_FALSE(journal.takeBatch());
    journal.answered(true);
    EXPECT_EQ(*journal.takeBatch(), (std::vector<Change>{{Table::Store, "pid", "3"}}));
    journal.answered(true);
    EXPECT_FALSE(journal.takeBatch()) << "nothing left to write";
}

TEST(StorageJournal, AFailedBatchIsWrittenAgainUnderWhatChangedSince) {
    StorageJournal journal;
    journal.put(Table::Store, "level", "won 1");
    journal.put(Table::Store, "gold", "10");
    ASSERT_TRUE(journal.takeBatch());
    journal.put(Table::Store, "gold", "20");  // while the first write is in flight
    // The failed batch returns beneath newer changes: "level" comes back as it was, but gold stays
    // 20, not the older 10.
    journal.answered(false);
    const auto retry = journal.takeBatch();
    ASSERT_TRUE(retry);
    EXPECT_EQ(*retry, (std::vector<Change>{{Table::Store, "gold", "20"}, {Table::Store, "level", "won 1"}}));
}

TEST(StorageJournal, BatchesReadBackExactlyAndDamageIsRefused) {
    // The explicit length 8 keeps the leading zero byte. An empty value and an erase must also
    // stay distinct after decoding.
    const std::vector<Change> changes = {{Table::Store, "k\xC3\xA9y", std::string("\0\xFF bytes", 8)},
                                         {Table::Files, "files/stats.json", std::string()},
                                         {Table::Files, "session/gone", std::nullopt}};
    const std::string bytes = StorageJournal::encode(changes);
    EXPECT_EQ(StorageJournal::decode(bytes), changes);
    EXPECT_FALSE(StorageJournal::decode(bytes.substr(0, bytes.size() - 1))) << "cut short";
    EXPECT_FALSE(StorageJournal::decode(std::string("\x02\x01\0\0\0\0", 6))) << "no such table";
}
