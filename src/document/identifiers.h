#pragma once

#include <string>

namespace kuv {

/// Names a slot's sample: 32 random upper-case hexadecimal digits, grouped 8-4-4-4-12. Any
/// thread but the audio thread.
[[nodiscard]] std::string GenerateId();

/// Names a sequencer track: an upper-case version-4 UUID. Any thread but the audio thread.
[[nodiscard]] std::string GenerateUuid();

}  // namespace kuv
