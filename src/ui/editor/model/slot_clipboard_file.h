#pragma once

#include "document/slot_clipboard.h"

// The one file in the storage folder through which all instances exchange slots. User-interface
// thread only.

namespace kuv::vst3 {

[[nodiscard]] bool SlotClipboardExists();

/// On false the file holds what it held before.
[[nodiscard]] bool WriteSlotClipboard(const SlotClipboard& clipboard);

/// The slot comes with a sample id of its own. `Invalid` also stands for a missing file.
/// `clipboard` is written only on `Ok`.
[[nodiscard]] ReadResult ReadSlotClipboard(SlotClipboard& clipboard);

}  // namespace kuv::vst3
