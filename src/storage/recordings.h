#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "document/bytes.h"

namespace kuv {

/// "REC S2 20260307-140509-042.wav" for slot index 1, in local time to the millisecond.
[[nodiscard]] std::string RecordingFileName(int slot, std::chrono::system_clock::time_point time);

/// Keeps a take's WAV bytes in the Recordings folder. True when the file was written.
bool SaveRecording(std::string_view fileName, ByteSpan wav);

}  // namespace kuv
