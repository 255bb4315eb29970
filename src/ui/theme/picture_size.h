#pragma once

#include <cstdint>

#include "document/bytes.h"

namespace kuv::vst3::winui {

/// A small file can declare a picture that fills all memory once it is decoded.
inline constexpr std::uint64_t kMaxPicturePixels = 64'000'000;

/// True for a PNG or JPEG file whose header declares at most `kMaxPicturePixels`. The content
/// decides, not the MIME type, as it does for the decoders.
[[nodiscard]] bool IsSafeToDecode(ByteSpan picture);

}  // namespace kuv::vst3::winui
