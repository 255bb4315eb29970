/*
 * Puts one value after another into the environment variable and checks that only the exact word
 * makes FileSelectorsCancel answer true, which also needs it to read the variable anew at each
 * call.
 */
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace kuv::platform {
namespace {

TEST(FileSelectors, CancelOnlyWhenTheHostAsksForItInSoManyWords) {
    for (const auto& [value, cancel] : {std::pair<std::optional<std::string>, bool>{{}, false},
                                        {"cancel", true},
                                        {"", false},
                                        {"Cancel", false},
                                        {"cancelled", false},
                                        {"1", false}}) {
        // An empty optional removes the variable, which is a different case from setting it to an
        // empty string.
        value ? setenv(kFileSelectorVariable, value->c_str(), 1) : unsetenv(kFileSelectorVariable);
        EXPECT_EQ(FileSelectorsCancel(), cancel) << value.value_or("<unset>");
    }
    unsetenv(kFileSelectorVariable);
}

}  // namespace
}  // namespace kuv::platform
