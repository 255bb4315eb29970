/*
 * Names a recorded take after its slot and local time, and stores its WAV bytes under such a name.
 * SaveRecording splits the name at its last dot so that a number can go between stem and
 * extension.
 */
#include "storage/recordings.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "document/files.h"
#include "platform/platform.h"
#include "storage/storage_paths.h"

namespace kuv {

namespace fs = std::filesystem;

std::string RecordingFileName(int slot, std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // Rounding down, not towards zero, keeps the millisecond within 0 to 999 even for times before
    // the epoch.
    const auto second = floor<seconds>(time);
    const auto millisecond = static_cast<int>(floor<milliseconds>(time - second).count());
    const std::tm local = platform::LocalTime(system_clock::to_time_t(second));

    std::array<char, 128> name{};
    // std::tm counts years from 1900 and months from 0, so 126 and 2 print as 2026 and 03.
    std::snprintf(name.data(), name.size(), "REC S%d %04d%02d%02d-%02d%02d%02d-%03d.wav", slot + 1,
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec, millisecond);
    return name.data();
}

NewFileWrite SaveRecording(std::string_view fileName, ByteSpan wav) {
    // A name without a dot gives npos, which the minimum turns into the length: the stem is then
    // the whole name and the extension is empty. Unclamped, the second substr would throw.
    const std::size_t dot = std::min(fileName.rfind('.'), fileName.size());
    const fs::path folder = RecordingsDirectory();
    if (folder.empty()) {
        return {.failure = "There is no storage folder."};
    }
    return WriteUniquelyNamedFile(folder, fileName.substr(0, dot), fileName.substr(dot),
                                  AsText(wav));
}

}  // namespace kuv
