#pragma once

#include <string>
#include <string_view>

#include "document/json_fwd.h"
#include "document/read_result.h"
#include "document/sequencer_document.h"

namespace kuv {

/// Reads every format from "v1" (also meant by a missing version) to "v14", and upgrades it. One
/// missing or mistyped required key makes the whole document `Invalid`. `document` is written only
/// on `Ok`, and `unsupportedVersion` only on `UnsupportedVersion`.
[[nodiscard]] ReadResult SequencerDocumentFromJson(const Json& value, SequencerDocument& document,
                                                   std::string* unsupportedVersion = nullptr);

/// The same for a text that is still to be parsed.
[[nodiscard]] ReadResult SequencerDocumentFromText(std::string_view text,
                                                   SequencerDocument& document);

/// Reads one track in the current format; lanes that it leaves out become default lanes. False,
/// and `track` is as it was, when a required key is missing or mistyped.
[[nodiscard]] bool PasteTrackLanes(const Json& value, TrackDoc& track);

}  // namespace kuv
