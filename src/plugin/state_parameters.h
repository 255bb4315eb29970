#pragma once

#include <public.sdk/source/vst/vsteditcontroller.h>

#include "document/bytes.h"

// What a stored state shows in the host's parameters. A host that restores a state reads the
// parameters afterwards, and some send those values back to the processor: so they must be the
// state's, not those from before. User-interface thread only.

namespace kuv {

/// Gives the slot parameters the values of the processor chunk's document, and the scene parameter
/// the document's current scene. The host is not told, since it asked for the change. A parameter
/// keeps its value when the chunk, or the section of the document that it belongs to, cannot be
/// read.
void ShowStateInParameters(Steinberg::Vst::EditController& controller, ByteSpan chunk);

}  // namespace kuv
