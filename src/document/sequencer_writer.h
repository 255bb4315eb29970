#pragma once

#include <string>

#include "document/json_fwd.h"
#include "document/sequencer_document.h"

namespace kuv {

/// In the current format, with values clamped as the reader clamps them. Default lanes are left
/// out, but for the fix lane.
[[nodiscard]] Json SequencerDocumentToJson(const SequencerDocument& document);

/// `SequencerDocumentToJson` as text without white space.
[[nodiscard]] std::string SequencerDocumentToText(const SequencerDocument& document);

/// A track without an id is written with a new one.
[[nodiscard]] Json TrackToJson(const TrackDoc& track);

}  // namespace kuv
