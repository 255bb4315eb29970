#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// What the user sees of file names and sizes.

namespace kuv {

inline constexpr std::size_t kMaxDisplayNameBytes = 80;

/// True for ".wav" and ".wave" in any letter case.
[[nodiscard]] bool HasWavExtension(const std::filesystem::path& path);

/// In units of 1024: "1023 B", "12 KB", "1.5 MB".
[[nodiscard]] std::string FormatByteSize(std::uint64_t bytes);

/// In units of 1000: "0 KB", "12 KB", "1.5 MB".
[[nodiscard]] std::string FormatDecimalByteSize(std::uint64_t bytes);

/// Replaces each "%" and two hexadecimal digits by the byte they spell. A text that would not
/// be valid UTF-8 afterwards, such as "100%Bass", was never encoded and comes back as it is.
[[nodiscard]] std::string PercentDecode(std::string_view text);

/// The file name without folders, extension and surrounding white space, cut to
/// `kMaxDisplayNameBytes`. Both kinds of slash separate folders.
[[nodiscard]] std::string DisplayNameFromPath(std::string_view path);

/// `stripped` becomes "Dark" for "01.Dark", and the name itself when it has no such prefix.
/// True when a prefix was removed.
bool StripNumericPrefix(std::string_view name, std::string& stripped);

}  // namespace kuv
