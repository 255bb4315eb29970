#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kuv {

/// Writes `content` to a new file beside the path, named as the path with ".tmp" appended, or
/// ".2.tmp" and so on while another writer has that name, and moves it over the path, creating
/// missing folders. On false the file still holds its old bytes and no temporary file is left.
/// A path without a folder fails.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path,
                                       std::string_view content) noexcept;

/// What became of a file that was to be new.
struct NewFileWrite {
    /// The name that the file got; empty when none was written.
    std::string fileName;
    /// The system's words for the failure; empty when the file was written.
    std::string failure;
};

/// Writes `content` into a new file of `folder` named `stem` + `extension`, or, while that name is
/// taken, `stem` + " 2" + `extension`, " 3" and so on. No other writer, in this process or
/// another, gets the same file, and no file is replaced. Creates missing folders; on failure no
/// file is left.
[[nodiscard]] NewFileWrite WriteUniquelyNamedFile(const std::filesystem::path& folder,
                                                  std::string_view stem, std::string_view extension,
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
