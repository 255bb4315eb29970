/*
 * Cuts the long samples out of a document's text before it is parsed and splices them back as
 * characters when the sections are written again. The constructor notes where each sample lay, and
 * `Write` matches those spans by slot number with the places found in the freshly built text.
 */
#include "document/document_rewrite.h"

#include "document/combined_document.h"

namespace kuv {

DocumentRewrite::DocumentRewrite(std::string_view text) : text_{text} {
    SamplelessText sampleless = TakeOutSamples(text);
    carriedSamples_ = sampleless.removed;
    const CombinedDocument document{sampleless.text};
    hasNewerFormat_ = document.HasNewerFormat();
    if (PresetDocument read; document.ReadSamplerSection(read) == ReadResult::Ok) {
        preset = std::move(read);
    }
    if (SequencerDocument read; document.ReadSequencerSection(read) == ReadResult::Ok) {
        sequencer = std::move(read);
    } else {
        // Kept only when the reader gives no section, so that `Write` can hand the text on instead
        // of dropping it.
        unreadSequencerText_ = document.ExtractSequencerSection();
    }
}

std::string DocumentRewrite::Write(std::string_view themeId, bool useSequencer) const {
    if (!preset) {
        return {};
    }
    const std::string written =
        BuildDocumentJson(*preset, themeId, sequencer ? &*sequencer : nullptr,
                          sequencer ? std::nullopt : unreadSequencerText_, useSequencer);
    const SampleTextSpans writtenSamples = FindSampleTexts(written);

    std::string rewritten;
    std::size_t carriedSize = 0;
    for (const std::optional<TextSpan>& span : carriedSamples_) {
        carriedSize += span ? span->size : 0;
    }
    rewritten.reserve(written.size() + carriedSize);
    // `from` is the first character of `written` not yet copied. Places must ascend with the slot
    // number, or the length `place->offset - from` would wrap. A slot that is passed over is
    // copied as written by the next append.
    std::size_t from = 0;
    for (std::size_t slot = 0; slot < writtenSamples.size(); ++slot) {
        const std::optional<TextSpan>& carried = carriedSamples_[slot];
        const std::optional<TextSpan>& place = writtenSamples[slot];
        // An empty sample is written as "", which is where the carried one goes.
        if (carried && place && preset->slots[slot].sample_data.empty()) {
            rewritten.append(written, from, place->offset - from);
            rewritten.append(carried->In(text_));
            from = place->offset + place->size;
        }
    }
    rewritten.append(written, from);
    return rewritten;
}

}  // namespace kuv
