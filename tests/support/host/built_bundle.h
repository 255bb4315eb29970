#pragma once

#include "host/bundle.h"

namespace kuv::test {

/// The bundle that this build made.
[[nodiscard]] inline host::Bundle BuiltBundle() {
    return host::LoadBundle(KUV_BUNDLE_DIR);
}

}  // namespace kuv::test
