#include "document/base64.h"

#include <algorithm>
#include <array>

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
    if (!std::ranges::all_of(characters, IsInAlphabet)) {
        return false;
    }
    // A last group of two characters holds one byte and four spare bits, one of three holds two
    // bytes and two spare bits; decoding drops them, so only zeros there come back.
    const int spareBits = 2 * static_cast<int>(padding);
    const int lastValue = kCharacterValues[static_cast<std::uint8_t>(characters.back())];
    return (lastValue & ((1 << spareBits) - 1)) == 0;
}

}  // namespace kuv
