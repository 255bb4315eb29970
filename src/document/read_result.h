#pragma once

#include <string>
#include <string_view>

namespace kuv {

/// How reading a preset, a sequencer document or the slot clipboard ended.
enum class ReadResult { Ok = 0, UnsupportedVersion = 1, Invalid = 2 };

/// For readers: hands the file's version text to a caller that asked for it.
inline ReadResult RefuseVersion(std::string_view version, std::string* unsupportedVersion) {
    if (unsupportedVersion) {
        *unsupportedVersion = version;
    }
    return ReadResult::UnsupportedVersion;
}

}  // namespace kuv
