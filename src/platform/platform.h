#pragma once

#include <filesystem>
#include <string>

/// What the plug-in needs of the operating system beyond the standard library.
namespace kuv::platform {

/// The user's roaming application-data folder; on Linux $XDG_CONFIG_HOME, else ~/.config.
/// Empty when the system names none. Creates nothing.
[[nodiscard]] std::filesystem::path RoamingDataDirectory();

/// The file that this code was loaded from. Empty when the system does not say.
[[nodiscard]] std::filesystem::path ModuleFilePath();

/// Shows a web address in the user's browser, without waiting for it and without a shell.
void OpenWebPage(const std::string& url);

}  // namespace kuv::platform
