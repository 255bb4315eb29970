#include "document/base64.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace kuv {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kSkippedCharacters = "\n\r =";

constexpr std::int8_t kInvalid = -1;
constexpr std::int8_t kSkipped = -2;

constexpr auto kCharacterValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(kInvalid);
    for (std::size_t value = 0; value < kAlphabet.size(); ++value) {
        values[static_cast<std::uint8_t>(kAlphabet[value])] = static_cast<std::int8_t>(value);
    }
    for (const char character : kSkippedCharacters) {
        values[static_cast<std::uint8_t>(character)] = kSkipped;
    }
    return values;
}();

/// Writes three bytes as four characters.
void EncodeGroup(const std::uint8_t* bytes, char* characters) {
    const int bits = bytes[0] << 16 | bytes[1] << 8 | bytes[2];
    characters[0] = kAlphabet[bits >> 18];
    characters[1] = kAlphabet[bits >> 12 & 63];
    characters[2] = kAlphabet[bits >> 6 & 63];
    characters[3] = kAlphabet[bits & 63];
}

bool IsInAlphabet(char character) noexcept {
    return kCharacterValues[static_cast<std::uint8_t>(character)] >= 0;
}

// A sample's text is megabytes long, so its characters are checked eight at a time, as the bytes
// of one word. That is three times as fast as a look-up per character.
constexpr std::uint64_t kEachByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

/// The high bit of each byte of `word` that lies in [first, last]; every byte must be below 0x80,
/// so that no sum carries into the next byte.
constexpr std::uint64_t BytesWithin(std::uint64_t word, std::uint8_t first,
                                    std::uint8_t last) noexcept {
    const std::uint64_t fromFirst = word + kEachByte * (0x80 - first);
    const std::uint64_t pastLast = word + kEachByte * (0x7F - last);
    return fromFirst & ~pastLast & kHighBits;
}

/// Setting bit 5 makes a capital letter small; "/" and the digits are neighbours.
bool AllInAlphabet(std::uint64_t word) noexcept {
    if ((word & kHighBits) != 0) {
        return false;
    }
    return (BytesWithin(word | kEachByte * 0x20, 'a', 'z') | BytesWithin(word, '/', '9') |
            BytesWithin(word, '+', '+')) == kHighBits;
}

bool AllInAlphabet(std::string_view text) noexcept {
    constexpr std::size_t kWordBytes = sizeof(std::uint64_t);
    for (; text.size() >= kWordBytes; text.remove_prefix(kWordBytes)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data(), kWordBytes);
        if (!AllInAlphabet(word)) {
            return false;
        }
    }
    return std::ranges::all_of(text, IsInAlphabet);
}

}  // namespace

std::string Base64Encode(ByteSpan bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    char* next = text.data();
    for (; bytes.size() >= 3; bytes = bytes.subspan(3), next += 4) {
        EncodeGroup(bytes.data(), next);
    }
    if (!bytes.empty()) {
        std::array<std::uint8_t, 3> lastGroup{};
        std::ranges::copy(bytes, lastGroup.begin());
        EncodeGroup(lastGroup.data(), next);
        std::fill(next + 1 + bytes.size(), next + 4, '=');
    }
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    Bytes bytes(text.size() * 3 / 4);
    auto next = bytes.begin();
    std::uint32_t bits = 0;  // Unsigned, so that spent bits simply fall off the top.
    int bitCount = 0;
    for (const std::uint8_t character : AsBytes(text)) {
        const std::int8_t value = kCharacterValues[character];
        if (value == kInvalid) {
            return std::nullopt;
        }
        if (value == kSkipped) {
            continue;
        }
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            *next++ = static_cast<std::uint8_t>(bits >> bitCount);
        }
    }
    bytes.erase(next, bytes.end());
    return bytes;
}

bool IsCanonicalBase64(std::string_view text) noexcept {
    if (text.size() % 4 != 0) {
        return false;
    }
    if (text.empty()) {
        return true;
    }
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const std::string_view characters = text.substr(0, text.size() - padding);
    if (!AllInAlphabet(characters)) {
        return false;
    }
    // A last group of two characters holds one byte and four spare bits, one of three holds two
    // bytes and two spare bits; decoding drops them, so only zeros there come back.
    const int spareBits = 2 * static_cast<int>(padding);
    const int lastValue = kCharacterValues[static_cast<std::uint8_t>(characters.back())];
    return (lastValue & ((1 << spareBits) - 1)) == 0;
}

}  // namespace kuv
