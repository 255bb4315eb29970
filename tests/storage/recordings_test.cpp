#include "storage/recordings.h"

#include <ctime>

#include <gtest/gtest.h>

#include "support/private_storage.h"

namespace kuv::test {
namespace {

TEST(Recordings, AreNamedAfterTheSlotAndTheLocalTime) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 7;
    local.tm_hour = 14;
    local.tm_min = 5;
    local.tm_sec = 9;
    local.tm_isdst = -1;
    const auto time = std::chrono::system_clock::from_time_t(std::mktime(&local));
    EXPECT_EQ(RecordingFileName(1, time + std::chrono::microseconds{42'900}),
              "REC S2 20260307-140509-042.wav");
}

TEST(Recordings, AreWrittenOnlyIntoTheStorageFolder) {
    const PrivateStorage storage;
    EXPECT_TRUE(SaveRecording("take.wav", AsBytes("RIFF")));
    EXPECT_EQ(storage.Read("Recordings/take.wav"), "RIFF");

    const NoStorage noStorage;
    EXPECT_FALSE(SaveRecording("take.wav", AsBytes("RIFF")));
}

}  // namespace
}  // namespace kuv::test
