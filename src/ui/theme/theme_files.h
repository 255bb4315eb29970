#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/theme/theme.h"

/// The themes on disk: the bundle's, the user's, and the active one that all instances share.
/// User-interface thread only. Nothing here throws on account of a file or a name.
namespace kuv::vst3::winui {

/// When the active theme file was last written; empty when that cannot be read.
[[nodiscard]] std::optional<std::filesystem::file_time_type> ActiveThemeFileTime();

/// The themes among these files, sorted by stem without regard to case, and named after it.
[[nodiscard]] std::vector<Theme> LoadThemeFiles(std::vector<std::filesystem::path> paths,
                                                bool isUser);

/// The numbered theme files of the bundle's resource folder, or else the default theme alone.
[[nodiscard]] std::vector<Theme> LoadBuiltInThemes();

/// `LoadBuiltInThemes` as of the first call, so set the resource paths before. Never empty.
[[nodiscard]] const std::vector<Theme>& BuiltInThemes();

/// The user's themes, read anew. Creates their folder.
[[nodiscard]] std::vector<Theme> ScanThemeFiles();

/// The built-in themes followed by the user's.
[[nodiscard]] std::vector<Theme> ListThemes();

/// The active theme, or the first built-in one when its file is missing or broken.
[[nodiscard]] Theme LoadActiveTheme();

/// Publishes the theme to every instance. False when the file cannot be written.
bool SaveActiveTheme(const Theme& theme);

/// The stem under which a theme of this name is filed: at most 120 bytes, never empty.
[[nodiscard]] std::string ThemeFileName(std::string_view name);

/// Files `text`, from which `theme` was read, in the user's folder under the theme's name, or else
/// under the stem of `source`; a file of that name is replaced. Sets `saved` to the theme as it is
/// now listed, or returns false and sets `error` to a message for the user.
[[nodiscard]] bool SaveThemeFile(std::string_view text, const Theme& theme,
                                 const std::filesystem::path& source, Theme& saved,
                                 std::string& error);

/// True when the file of a user theme was removed.
[[nodiscard]] bool DeleteThemeFile(const Theme& theme);

/// The first listed theme that looks like this one; one of the same identity is preferred.
[[nodiscard]] std::optional<Theme> FindMatchingTheme(const Theme& theme);

/// The first listed theme of this identity; none for an empty one.
[[nodiscard]] std::optional<Theme> FindThemeByLibraryId(std::string_view id);

/// The identity of the listed theme that matches this one; empty when none does.
[[nodiscard]] std::string CurrentThemeId(const Theme& theme);

}  // namespace kuv::vst3::winui
