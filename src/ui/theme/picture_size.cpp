#include "ui/theme/picture_size.h"

#include <optional>
#include <string_view>

namespace kuv::vst3::winui {
namespace {

using namespace std::string_view_literals;

/// The signature, and the length and the name of the chunk that comes first.
constexpr auto kPngStart = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"sv;
constexpr auto kJpegStart = "\xFF\xD8"sv;
constexpr std::uint8_t kJpegMarkerLead = 0xFF;

/// A width and a height of `Size` bytes each, the highest byte first, multiplied.
template <std::size_t Size>
std::optional<std::uint64_t> AreaAt(ByteSpan bytes, std::size_t offset) {
    if (offset + 2 * Size > bytes.size()) {
        return std::nullopt;
    }
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    for (std::size_t i = 0; i < Size; ++i) {
        first = first << 8 | bytes[offset + i];
        second = second << 8 | bytes[offset + Size + i];
    }
    return first * second;
}

/// SOF0 to SOF15, among whose codes lie three of other segments (ITU-T T.81, table B.1).
bool IsFrameHeader(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// Markers below SOF0, and those from RST0 to EOI, have no length and precede no frame header.
bool HasLength(std::uint8_t marker) {
    return marker >= 0xC0 && (marker < 0xD0 || marker > 0xD9);
}

std::optional<std::uint64_t> JpegArea(ByteSpan file) {
    constexpr std::size_t kMarkerBytes = 2;
    constexpr std::size_t kLengthBytes = 2;
    constexpr std::size_t kPrecisionBytes = 1;

    std::size_t at = kJpegStart.size();
    while (at + kMarkerBytes + kLengthBytes <= file.size() && file[at] == kJpegMarkerLead) {
        const std::uint8_t marker = file[at + 1];
        if (marker == kJpegMarkerLead) {
            ++at;  // A fill byte.
        } else if (IsFrameHeader(marker)) {
            return AreaAt<2>(file, at + kMarkerBytes + kLengthBytes + kPrecisionBytes);
        } else if (HasLength(marker)) {
            at += kMarkerBytes + (file[at + kMarkerBytes] << 8 | file[at + kMarkerBytes + 1]);
        } else {
            break;
        }
    }
    return std::nullopt;
}

}  // namespace

bool IsSafeToDecode(ByteSpan picture) {
    std::optional<std::uint64_t> pixels;
    if (AsText(picture).starts_with(kPngStart)) {
        pixels = AreaAt<4>(picture, kPngStart.size());
    } else if (AsText(picture).starts_with(kJpegStart)) {
        pixels = JpegArea(picture);
    }
    return pixels && *pixels <= kMaxPicturePixels;
}

}  // namespace kuv::vst3::winui
