/*
 * Splits UTF-8 text into characters by taking a byte together with the continuation bytes after
 * it. `NextCharacter` and `PreviousCharacter` only look for these borders and accept malformed
 * text; `IsValidUtf8` walks with the same grouping and then checks each group. Paths are converted
 * by the platform layer.
 */
#include "document/utf8.h"

#include <algorithm>
#include <array>
#include <bit>

#include "platform/platform.h"

namespace kuv {
namespace {

constexpr bool IsContinuation(char byte) noexcept {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Whether `bytes`, a first byte and the continuation bytes after it, spell one code point.
bool IsValidCharacter(std::string_view bytes) noexcept {
    // Indexed by length in bytes. A smaller code point is an overlong form: C0 80 decodes to 0,
    // below 0x80.
    constexpr std::array<char32_t, 5> kFirstCodePointOfLength{0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(bytes.front());
    // The leading one bits give the length: 0xE2 has three, ASCII none. A stray continuation byte
    // has one, so it fails the single-byte test below.
    const auto announcedLength = static_cast<std::size_t>(std::countl_one(lead));
    if (bytes.size() == 1) {
        return announcedLength == 0;
    }
    if (bytes.size() != announcedLength || bytes.size() >= kFirstCodePointOfLength.size()) {
        return false;
    }
    // Keeps the payload bits of the first byte. For E2 82 AC that is 2; the loop then makes 0x82
    // and 0x20AC.
    char32_t codePoint = lead & (0x7Fu >> announcedLength);
    for (const char byte : bytes.substr(1)) {
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(byte) & 0x3Fu);
    }
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint >= kFirstCodePointOfLength[bytes.size()] && codePoint <= 0x10FFFF &&
           !isSurrogate;
}

}  // namespace

bool IsValidUtf8(std::string_view text) noexcept {
    while (!text.empty()) {
        const std::size_t length = NextCharacter(text, 0);
        if (!IsValidCharacter(text.substr(0, length))) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

std::string CutUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() > maxBytes) {
        // `PreviousCharacter` steps back before it looks, so the search starts at the first byte
        // beyond the limit. With a limit of 2, the bytes 61 C3 A9 are cut to 61, since A9 and then
        // C3 are passed over.
        text = text.substr(0, PreviousCharacter(text, maxBytes + 1));
    }
    return std::string{text};
}

std::size_t NextCharacter(std::string_view text, std::size_t offset) noexcept {
    if (offset >= text.size()) {
        return text.size();
    }
    // Steps at least once, so loops over a text always advance, even from a stray continuation
    // byte.
    do {
        ++offset;
    } while (offset < text.size() && IsContinuation(text[offset]));
    return offset;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t offset) noexcept {
    offset = std::min(offset, text.size());
    if (offset == 0) {
        return 0;
    }
    do {
        --offset;
    } while (offset > 0 && IsContinuation(text[offset]));
    return offset;
}

std::string PathToUtf8(const std::filesystem::path& path) {
    return platform::NativeToUtf8(path.native());
}

std::filesystem::path PathFromUtf8(std::string_view text) {
    return platform::Utf8ToNative(text);
}

}  // namespace kuv
