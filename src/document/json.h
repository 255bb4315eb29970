#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "document/json_fwd.h"

// Every JSON text of the product is parsed, read and written through these functions. None of
// them throws on bad input. Headers include json_fwd.h instead.

namespace kuv {

/// Copying and writing a value recurse, so deeper texts could overflow the stack.
inline constexpr int kMaxJsonDepth = 64;

inline constexpr int kCompactJson = -1;
inline constexpr int kDocumentIndent = 4;

/// Nothing for a syntax error, a comment, a NUL byte, or nesting deeper than `maxDepth`. A text
/// that is to become a member of another needs room for the level around it.
[[nodiscard]] std::optional<Json> ParseJson(std::string_view text, int maxDepth = kMaxJsonDepth);

/// As `ParseJson`, and nothing when the top-level value is not an object. Members named
/// `skippedKey`, at any depth, are left out, which is quicker than reading what they hold.
[[nodiscard]] std::optional<Json> ParseJsonObject(std::string_view text,
                                                  std::string_view skippedKey = {});

/// The text of a `Json` or an `nlohmann::ordered_json`. UTF-8 is written unescaped, and bytes
/// that are not valid UTF-8 become U+FFFD.
template <typename Value>
[[nodiscard]] std::string JsonToText(const Value& value, int indent = kCompactJson) {
    return value.dump(indent, ' ', false, Value::error_handler_t::replace);
}

/// An array of what `toJson` makes of each element.
template <typename Elements, typename ToJson>
[[nodiscard]] Json ToJsonArray(const Elements& elements, ToJson toJson) {
    Json array = Json::array();
    for (const auto& element : elements) {
        array.push_back(toJson(element));
    }
    return array;
}

[[nodiscard]] Json IntOrNull(std::optional<std::int32_t> value);

/// True when the member is an integer, of any width, above `version`.
[[nodiscard]] bool HasVersionAbove(const Json& object, std::string_view key, int version);

/// The low 32 bits of a JSON integer. Nothing for any other value, 1.0 included.
[[nodiscard]] std::optional<std::int32_t> AsInt(const Json& value);

// A member of `object`: null or nothing when the key is absent, when it holds another type, or
// when `object` is not an object. Pointers and views last as long as `object`.
[[nodiscard]] const Json* FindMember(const Json& object, std::string_view key);
[[nodiscard]] const Json* FindObject(const Json& object, std::string_view key);
[[nodiscard]] const Json* FindArray(const Json& object, std::string_view key);
[[nodiscard]] std::optional<std::int32_t> FindInt(const Json& object, std::string_view key);
[[nodiscard]] std::optional<bool> FindBool(const Json& object, std::string_view key);
[[nodiscard]] std::optional<std::string_view> FindString(const Json& object, std::string_view key);

// `field` is written, and the result is true, only when the member is there with that type.
bool ReadJsonInt(const Json& object, std::string_view key, std::int32_t& field);
bool ReadJsonBool(const Json& object, std::string_view key, bool& field);
bool ReadJsonString(const Json& object, std::string_view key, std::string& field);

}  // namespace kuv
