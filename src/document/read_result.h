#pragma once

namespace kuv {

/// How reading a preset or a sequencer document ended.
enum class ReadResult { Ok = 0, UnsupportedVersion = 1, Invalid = 2 };

}  // namespace kuv
