#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kuv {

/// False for stray or missing continuation bytes, overlong forms, surrogates and code points
/// beyond U+10FFFF.
[[nodiscard]] bool IsValidUtf8(std::string_view text) noexcept;

/// The longest beginning of `text` that has at most `maxBytes` bytes and splits no character.
[[nodiscard]] std::string CutUtf8(std::string_view text, std::size_t maxBytes);

/// The byte offset of the character after the one at `offset`; the size at the end of the text.
[[nodiscard]] std::size_t NextCharacter(std::string_view text, std::size_t offset) noexcept;

/// The byte offset of the character that ends at `offset`; 0 at the start of the text.
[[nodiscard]] std::size_t PreviousCharacter(std::string_view text, std::size_t offset) noexcept;

/// A path as text, whatever the system's code page. Use it in place of `path::string`.
[[nodiscard]] std::string PathToUtf8(const std::filesystem::path& path);

/// Text as a path. Use it wherever a text that may not be ASCII becomes (part of) a path.
[[nodiscard]] std::filesystem::path PathFromUtf8(std::string_view text);

}  // namespace kuv
