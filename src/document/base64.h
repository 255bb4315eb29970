#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/bytes.h"

namespace kuv {

/// RFC 4648 base64 on one line, padded with "=".
[[nodiscard]] std::string Base64Encode(ByteSpan bytes);

/// Skips blanks, line feeds, carriage returns and "=" wherever they stand, and drops left-over
/// bits. Nothing when the text holds any other character outside the alphabet.
[[nodiscard]] std::optional<Bytes> Base64Decode(std::string_view text);

/// True when `Base64Encode` writes this very text for what `Base64Decode` reads from it: nothing
/// skipped, no left-over bits, and the padding in full. Such a text can be carried over as it
/// stands where those bytes would be written.
[[nodiscard]] bool IsCanonicalBase64(std::string_view text) noexcept;

}  // namespace kuv
