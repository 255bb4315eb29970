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

/// The date and the time of day in the user's time zone.
[[nodiscard]] std::tm LocalTime(std::time_t time);

/// Shows a web address in the user's browser, without waiting for it and without a shell.
void OpenWebPage(const std::string& url);

}  // namespace kuv::platform
