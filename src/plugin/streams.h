#pragma once

#include <span>

#include <pluginterfaces/base/ibstream.h>

#include "document/bytes.h"

// The host's state streams, read and written whole. Any thread but the audio thread.

namespace kuv {

/// Everything up to the stream's end. A stream may give fewer bytes than were asked for and still
/// have more, and some report a failure together with their last bytes.
[[nodiscard]] Bytes ReadWholeStream(Steinberg::IBStream& stream);

/// False when the stream stops taking bytes before all are written.
[[nodiscard]] bool WriteWholeStream(Steinberg::IBStream& stream, std::span<std::uint8_t> bytes);

}  // namespace kuv
