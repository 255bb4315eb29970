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

}  // namespace kuv
