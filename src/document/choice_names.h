#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace kuv {

/// The texts under which the values of an enumeration are stored, in the order of the values.
using ChoiceNames = std::span<const std::string_view>;

/// The value whose name is exactly `text`, or nothing.
template <typename Choice>
[[nodiscard]] std::optional<Choice> ParseChoice(ChoiceNames names, std::string_view text) {
    const auto name = std::ranges::find(names, text);
    if (name == names.end()) {
        return std::nullopt;
    }
    return static_cast<Choice>(name - names.begin());
}

/// The name of `value`, or that of `fallback` for a value that has none.
template <typename Choice>
[[nodiscard]] std::string_view ChoiceName(ChoiceNames names, Choice value, Choice fallback = {}) {
    const bool isNamed = static_cast<std::size_t>(value) < names.size();
    return names[static_cast<std::size_t>(isNamed ? value : fallback)];
}

}  // namespace kuv
