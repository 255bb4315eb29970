#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kuv {

/// Writes `content` to the path with ".tmp" appended and moves that over the path, creating
/// missing folders. On false the file still holds its old bytes and no temporary file is left.
/// A path without a folder fails.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path,
                                       std::string_view content) noexcept;

enum class FileReadResult { Ok, Unreadable, TooLargeForMemory };

/// Replaces `content` by every byte of the file. A failure leaves it as it was.
[[nodiscard]] FileReadResult ReadWholeFile(const std::filesystem::path& path,
                                           std::string& content) noexcept;

/// `ReadWholeFile` for callers to whom the reason of a failure does not matter.
[[nodiscard]] bool ReadFileBytes(const std::filesystem::path& path, std::string& content) noexcept;

/// True when something exists at the path, or a folder could be created there.
bool EnsureDirectory(const std::filesystem::path& path);

}  // namespace kuv
