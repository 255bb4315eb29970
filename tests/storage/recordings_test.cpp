/*
 * Checks how recordings are named and saved below the storage folder. `SaveRecording` takes the
 * wanted name and the bytes, and returns the name it really used or the reason for a failure. The
 * tests read the files back through `PrivateStorage`, to see that existing takes survive and that
 * simultaneous writers do not share a file.
 */
#include "storage/recordings.h"

#include <ctime>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/private_storage.h"

namespace kuv::test {
namespace {

TEST(Recordings, AreNamedAfterTheSlotAndTheLocalTime) {
    std::tm local{};
    // `tm_year` counts from 1900 and `tm_mon` from 0, so 2 is March.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 7;
    local.tm_hour = 14;
    local.tm_min = 5;
    local.tm_sec = 9;
    // A negative value lets `mktime` work out daylight saving time, so the test holds in any time
    // zone.
    local.tm_isdst = -1;
    const auto time = std::chrono::system_clock::from_time_t(std::mktime(&local));
    // Slot index 1 is written as S2, and 42,900 microseconds are cut to 042 milliseconds, not
    // rounded to 043.
    EXPECT_EQ(RecordingFileName(1, time + std::chrono::microseconds{42'900}),
              "REC S2 20260307-140509-042.wav");
}

TEST(Recordings, AreWrittenOnlyIntoTheStorageFolder) {
    const PrivateStorage storage;
    EXPECT_EQ(SaveRecording("take.wav", AsBytes("RIFF")).fileName, "take.wav");
    EXPECT_EQ(storage.Read("Recordings/take.wav"), "RIFF");

    // With no storage folder, a save reports a failure and no file name.
    const NoStorage noStorage;
    const NewFileWrite saved = SaveRecording("take.wav", AsBytes("RIFF"));
    EXPECT_TRUE(saved.fileName.empty());
    EXPECT_FALSE(saved.failure.empty());
}

TEST(Recordings, ATakeNeverReplacesAFileButTakesTheNextFreeNumber) {
    const PrivateStorage storage;
    storage.Write("Recordings/take.wav", "first");
    storage.Write("Recordings/take 3.wav", "third");
    // "take.wav" and "take 3.wav" are taken, so the first save gets number 2 and the second skips
    // 3 to get 4.
    for (const char* expected : {"take 2.wav", "take 4.wav"}) {
        EXPECT_EQ(SaveRecording("take.wav", AsBytes(expected)).fileName, expected);
    }
    EXPECT_EQ(storage.Read("Recordings/take 2.wav"), "take 2.wav");
    EXPECT_EQ(storage.Read("Recordings/take 4.wav"), "take 4.wav");
    EXPECT_EQ(storage.Read("Recordings/take.wav"), "first");
    EXPECT_EQ(storage.Read("Recordings/take 3.wav"), "third");
}

TEST(Recordings, WritersAtOnceEachGetAFileOfTheirOwn) {
    constexpr int kWriters = 8;
    const PrivateStorage storage;
    // Sized before the threads start: each writer assigns to its own element, so the vector needs
    // no lock.
    std::vector<std::string> names(kWriters);
    {
        // A `jthread` joins when destroyed, so the end of this block waits for all writers before
        // the names are read.
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < kWriters; ++writer) {
            writers.emplace_back([&names, writer] {
                // Length and letter differ for each writer, from 1000 to 1007 bytes, so mixed or
                // cut content would show.
                const std::string content(1000 + writer, static_cast<char>('a' + writer));
                names[writer] = SaveRecording("take.wav", AsBytes(content)).fileName;
            });
        }
    }
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), kWriters);
    for (int writer = 0; writer < kWriters; ++writer) {
        EXPECT_EQ(storage.Read("Recordings/" + names[writer]),
                  std::string(1000 + writer, static_cast<char>('a' + writer)));
    }
}

TEST(Recordings, AFolderThatCannotBeWrittenGivesTheReasonAndLeavesNothing) {
    const PrivateStorage storage;
    // A file with the folder's name keeps the folder from being created.
    storage.Write("Recordings", "in the way");
    const NewFileWrite saved = SaveRecording("take.wav", AsBytes("RIFF"));
    EXPECT_EQ(saved.fileName, "");
    EXPECT_FALSE(saved.failure.empty());
    EXPECT_EQ(storage.Read("Recordings"), "in the way");
}

}  // namespace
}  // namespace kuv::test
