#pragma once

#include <string_view>
#include <vector>

#include "ui/theme/theme.h"

namespace kuv::factory {

struct BuiltInTheme {
    /// The file's stem: the number orders the list, and the rest is the name shown.
    std::string_view stem;
    vst3::winui::Theme theme;
};

/// "Default" first, with the instrument's own colours, then a warm dark one.
[[nodiscard]] std::vector<BuiltInTheme> BuiltInThemeFiles();

}  // namespace kuv::factory
