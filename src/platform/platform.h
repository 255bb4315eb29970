#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

/// What the plug-in needs of the operating system beyond the standard library.
namespace kuv::platform {

/// The user's roaming application-data folder; on Linux $XDG_CONFIG_HOME, else ~/.config.
/// Empty when the system names none. Creates nothing.
[[nodiscard]] std::filesystem::path RoamingDataDirectory();

/// The file that this code was loaded from. Empty when the system does not say.
[[nodiscard]] std::filesystem::path ModuleFilePath();

// Between UTF-8 and the system's own form of file names. Unlike the standard library's
// conversions, these never throw on a malformed name.
[[nodiscard]] std::string NativeToUtf8(const std::filesystem::path::string_type& native);
[[nodiscard]] std::filesystem::path::string_type Utf8ToNative(std::string_view text);

/// True for a symbolic link or a junction. MinGW's `std::filesystem` knows neither.
[[nodiscard]] bool IsLink(const std::filesystem::path& path);

/// The one spelling of an existing file or folder: links resolved, letter case as on disk.
/// The path itself when that cannot be found out.
[[nodiscard]] std::filesystem::path RealPath(const std::filesystem::path& path);

/// What became of a file that was to be new.
enum class NewFile { Written, NameTaken, Failed };

/// Creates the file, which must not exist yet, and writes `content` into it. Only one writer, in
/// this process or another, can create a file of a name, and an existing file is never touched:
/// `NameTaken` when something is at the path already. On `Failed`, `reason` holds the system's
/// words for it, and the file that this call created is gone again. The folder must exist.
[[nodiscard]] NewFile WriteNewFile(const std::filesystem::path& path, std::string_view content,
                                   std::string& reason);

/// The date and the time of day in the user's time zone.
[[nodiscard]] std::tm LocalTime(std::time_t time);

/// Shows a web address in the user's browser, without waiting for it and without a shell.
void OpenWebPage(const std::string& url);

}  // namespace kuv::platform
