#pragma once

#include "host/player.h"
#include "support/host/built_bundle.h"
#include "support/private_storage.h"

namespace kuv::test {

/// One instance of the built bundle, with a storage folder of its own.
struct PluginRig {
    PrivateStorage storage;
    host::PluginInstance instance{BuiltBundle()};
};

}  // namespace kuv::test
