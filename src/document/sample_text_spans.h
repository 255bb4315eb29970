#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/limits.h"

// The slots' samples make up nearly all of a document's text. These find them without reading
// them, so that a document can be read for its settings and written again with its samples
// carried over as the characters they were.

namespace kuv {

/// A stretch of a text, in bytes from its start.
struct TextSpan {
    std::size_t offset = 0;
    std::size_t size = 0;

    [[nodiscard]] std::string_view In(std::string_view text) const noexcept {
        return text.substr(offset, size);
    }
};

/// Per slot, the characters between the quotes of its "sample_data" string, escapes and all.
using SampleTextSpans = std::array<std::optional<TextSpan>, kSlotCount>;

/// The samples of the sampler section that a reader of the document takes: that of the
/// "kuv_sample" member in a combined document, the top level in a plain preset (see
/// `DocumentKind`). Where a key occurs twice in an object, the JSON parser keeps its last member,
/// and so does this. Nothing for a slot whose member is missing or holds no string, and nothing
/// at all for a text that is not laid out as a JSON object. One pass, which skips a long string
/// at the speed of `memchr`.
[[nodiscard]] SampleTextSpans FindSampleTexts(std::string_view text);

/// Bit k for slot k: `text` gives the slot a sample text that is not empty, yet bit k of
/// `playable` is clear, because that text gives no sample that can be played.
[[nodiscard]] std::uint32_t UnreadableSampleSlots(std::string_view text, std::uint32_t playable);

/// A document's text without the samples of `FindSampleTexts` that are canonical base64, each
/// left as "", and where those stood in the text that came.
struct SamplelessText {
    std::string text;
    SampleTextSpans removed;
};

/// Parsing the result gives what parsing `text` gives, but for those samples: the text is valid
/// JSON, or not, as `text` is. Any other sample stays, to be read as it would have been.
[[nodiscard]] SamplelessText TakeOutSamples(std::string_view text);

}  // namespace kuv
