#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/preset_document.h"
#include "document/sample_text_spans.h"
#include "document/sequencer_document.h"

namespace kuv {

/// A document's text, read to be written again after a few changes without decoding its samples,
/// which make up nearly all of it: they go back into the new text as the characters they were.
/// `Write` gives, byte for byte, what reading the whole text and writing the same sections with
/// `BuildDocumentJson` gives. It refers to the text, which must outlive it unchanged.
class DocumentRewrite {
public:
    /// Takes any bytes; what is not a document reads as having neither section.
    explicit DocumentRewrite(std::string_view text);

    /// The sampler section; nothing when there is none or this version cannot read it. Slot i's
    /// `sample_data` is empty where its sample is carried over as text, and holds the bytes of a
    /// sample that is not written as `Base64Encode` writes it, which had to be decoded.
    std::optional<PresetDocument> preset;
    /// The sequencer section; nothing when there is none or this version cannot read it, and
    /// then `Write` writes the section back as it came.
    std::optional<SequencerDocument> sequencer;

    /// True for a combined document whose "format_version" is above the one written here.
    [[nodiscard]] bool HasNewerFormat() const noexcept { return hasNewerFormat_; }

    /// `preset` and `sequencer` as `BuildDocumentJson` writes them. A slot whose `sample_data`
    /// is still empty gets back the sample that slot i was read with, and one whose bytes have
    /// been set is written from them. Empty when there is no `preset`.
    [[nodiscard]] std::string Write(std::string_view themeId, bool useSequencer) const;

private:
    std::string_view text_;
    /// In `text_`.
    SampleTextSpans carriedSamples_;
    std::optional<std::string> unreadSequencerText_;
    bool hasNewerFormat_ = false;
};

}  // namespace kuv
