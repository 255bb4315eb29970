/*
 * Checks which names IsWindowsDeviceName matches: the part before the first dot decides, in any
 * case.
 */
#include "storage/device_names.h"

#include <gtest/gtest.h>

namespace kuv::test {
namespace {

TEST(DeviceNames, AreRecognisedInAnyCaseAndWithAnyExtension) {
    for (const char* name : {"NUL", "con", "Aux.json", "PRN .a.b", "COM1", "lpt9.wav", "COM²"}) {
        EXPECT_TRUE(IsWindowsDeviceName(name)) << name;
    }
    // COM needs exactly one digit, and a leading space makes the name ordinary.
    for (const char* name : {"", "CO", "COM", "COM10", "Conga", " NUL", "a.nul", "AUX 1"}) {
        EXPECT_FALSE(IsWindowsDeviceName(name)) << name;
    }
}

}  // namespace
}  // namespace kuv::test
