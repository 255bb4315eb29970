#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "document/bytes.h"
#include "document/files.h"

namespace kuv {

/// "REC S2 20260307-140509-042.wav" for slot index 1, in local time to the millisecond.
[[nodiscard]] std::string RecordingFileName(int slot, std::chrono::system_clock::time_point time);

/// Keeps a take's WAV bytes in a new file of the Recordings folder, named `fileName`, or with
/// " 2", " 3" and so on before its extension while another take has that name. Never replaces a
/// file. The name written, or the reason why there is none.
[[nodiscard]] NewFileWrite SaveRecording(std::string_view fileName, ByteSpan wav);

}  // namespace kuv
