#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "document/json_fwd.h"
#include "document/preset_document.h"
#include "document/read_result.h"
#include "document/sequencer_document.h"

namespace kuv {

enum class DocumentKind {
    Combined,     ///< An object with a "kuv_sample" or a "kuv_steps" section.
    PlainPreset,  ///< An object with neither, but with "slots": a sampler section by itself.
    Invalid,
};

/// The text of a host state or a preset file, parsed once for all the questions put to it. It
/// takes as much memory as the text, so keep it no longer than needed.
class CombinedDocument {
public:
    /// What a reader needs of the slots' samples.
    enum class Samples { Read, LeftOut };

    /// Takes any bytes, and does not refer to them afterwards. With the samples left out, the
    /// slots read as having none, but every setting is there.
    explicit CombinedDocument(std::string_view text, Samples samples = Samples::Read);

    [[nodiscard]] DocumentKind DetectDocumentKind() const;

    /// True for a combined document whose "format_version" is above the one written here.
    [[nodiscard]] bool HasNewerFormat() const;

    /// Nothing unless the document is a combined one; true when that does not say.
    [[nodiscard]] std::optional<bool> ReadUseSequencerFlag() const;

    /// Nothing when there is no such section. The argument is written only on `Ok`.
    [[nodiscard]] std::optional<ReadResult> ReadSamplerSection(PresetDocument& preset) const;
    [[nodiscard]] std::optional<ReadResult> ReadSequencerSection(
        SequencerDocument& sequencer) const;

    /// The sequencer section as compact text, whether or not this version can read it.
    [[nodiscard]] std::optional<std::string> ExtractSequencerSection() const;

private:
    std::shared_ptr<const Json> root_;  // Never null.
};

/// The text for the host's state or a preset file. It carries `themeId`, unless that is empty, in
/// place of the preset's own. `sequencer` is null when there is no readable document; then
/// `pendingSequencerText` is written back, so that a section from a newer version survives a save.
[[nodiscard]] std::string BuildDocumentJson(const PresetDocument& preset, std::string_view themeId,
                                            const SequencerDocument* sequencer,
                                            const std::optional<std::string>& pendingSequencerText,
                                            bool useSequencer);

}  // namespace kuv
