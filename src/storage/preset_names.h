#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How typed names are cleaned, and how names become file names. All of it is UTF-8, and no cut
// splits a character.

namespace kuv {

inline constexpr std::size_t kMaxPresetNameBytes = 30;
inline constexpr char kPresetExtension[] = ".json";
/// What an export calls a preset that has no usable name.
inline constexpr char kUnnamedPreset[] = "preset";

/// The two roots of the library, as the user sees them.
inline constexpr char kHomeLabel[] = "Home";
inline constexpr char kFactoryLabel[] = "Factory";

/// True for the bytes that `PresetNameToFileName` keeps.
[[nodiscard]] bool IsFileNameSafeChar(char byte);

/// Percent-encodes unsafe bytes, a leading dot and the first letter of a Windows device name.
/// `PercentDecode` gives the name back.
[[nodiscard]] std::string PresetNameToFileName(std::string_view name);

/// The file that holds the preset of this name.
[[nodiscard]] std::string PresetFileName(std::string_view name);

/// The on-disk name of a library folder. A final dot or blank, which Windows would drop, is
/// encoded too.
[[nodiscard]] std::string PresetFolderName(std::string_view name);

// What becomes of typed text: separators turn into "-", white space around it goes, and a leading
// dot turns into "-". The result may be empty.
[[nodiscard]] std::string CleanSaveName(std::string_view text);
[[nodiscard]] std::string CleanNewFolderName(std::string_view text);
[[nodiscard]] std::string CleanImportDestination(std::string_view text);

/// A readable file or folder name for an export, which every platform can store and which cannot
/// lead out of its folder. `fallback` when nothing is left of the name.
[[nodiscard]] std::string SanitizeExportName(std::string_view name, std::string_view fallback);

/// True for the labels of the library's two roots, in any letter case.
[[nodiscard]] bool IsReservedFolderName(std::string_view name);

/// Compares without regard to the case of ASCII letters.
[[nodiscard]] bool SameNameNoCase(std::string_view first, std::string_view second);
[[nodiscard]] bool ContainsNameNoCase(const std::vector<std::string>& names, std::string_view name);

/// As much of `name` as leaves room for `suffix` within `kMaxPresetNameBytes`, then the suffix.
[[nodiscard]] std::string MakeSuffixedName(std::string_view name, std::string_view suffix);

}  // namespace kuv
