/*
 * Parses JSON under a depth limit and looks members up by key and type. Both parsers go through
 * `ParseJsonLeavingOut`, which returns a value only after the syntax and the depth have passed.
 * The typed lookups build on `FindMember`, and the `ReadJson` functions store what the lookups
 * find, so a field keeps its earlier value when a member is missing or has another type.
 */
#include "document/json.h"

#include <algorithm>

namespace kuv {
namespace {

// Arrays and objects count as levels, even empty ones: with `levels` 1, [1] passes and [[]] is too
// deep. The recursion stops once `levels` reaches 0, so a deeply nested text cannot exhaust the
// stack here.
bool NestsDeeperThan(const Json& value, int levels) {
    if (!value.is_structured()) {
        return false;
    }
    return levels == 0 || std::any_of(value.begin(), value.end(), [levels](const Json& child) {
               return NestsDeeperThan(child, levels - 1);
           });
}

using TypeTest = bool (Json::*)() const;

const Json* FindTyped(const Json& object, std::string_view key, TypeTest hasType) {
    const Json* member = FindMember(object, key);
    return member && (member->*hasType)() ? member : nullptr;
}

template <typename Value, typename Field>
bool StoreIfPresent(const std::optional<Value>& value, Field& field) {
    if (value) {
        field = *value;
    }
    return value.has_value();
}

std::optional<Json> ParseJsonLeavingOut(std::string_view text, int maxDepth,
                                        std::string_view skippedKey) {
    // JSON has no place for a raw NUL, but the library would take one as the end of the text.
    if (text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    Json::parser_callback_t leaveOut = nullptr;
    if (!skippedKey.empty()) {
        // A false answer to a key drops the member.
        leaveOut = [skippedKey](int, Json::parse_event_t event, Json& parsed) {
            // The event must be tested first: `parsed` is sure to be a string only for a key, and
            // `get_ref` throws on another type. Every other event answers true, which keeps its
            // value.
            return event != Json::parse_event_t::key ||
                   parsed.get_ref<const std::string&>() != skippedKey;
        };
    }
    // The library parses and destroys without recursion, so the depth can be judged afterwards.
    Json value = Json::parse(text, leaveOut, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error comes back as a discarded value.
    if (value.is_discarded() || NestsDeeperThan(value, maxDepth)) {
        return std::nullopt;
    }
    return std::optional<Json>{std::in_place, std::move(value)};
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, int maxDepth) {
    return ParseJsonLeavingOut(text, maxDepth, {});
}

std::optional<Json> ParseJsonObject(std::string_view text, std::string_view skippedKey) {
    std::optional<Json> value = ParseJsonLeavingOut(text, kMaxJsonDepth, skippedKey);
    if (value && !value->is_object()) {
        value.reset();
    }
    return value;
}

Json IntOrNull(std::optional<std::int32_t> value) {
    return value ? Json(*value) : Json();
}

bool HasVersionAbove(const Json& object, std::string_view key, int version) {
    const Json* member = FindTyped(object, key, &Json::is_number_integer);
    // Compared as a double because a cast to int could wrap: 4294967297 would become 1 and pass
    // for an old version.
    return member && member->get<double>() > version;
}

std::optional<std::int32_t> AsInt(const Json& value) {
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    // The detour through 64 unsigned bits serves signed and unsigned integers alike and keeps the
    // low 32 bits: -1 stays -1, 4294967295 also becomes -1, and 4294967297 becomes 1.
    return static_cast<std::int32_t>(value.get<std::uint64_t>());
}

const Json* FindMember(const Json& object, std::string_view key) {
    // For a value that is not an object `find` gives `end()` too, so callers can pass any value
    // without testing it.
    const auto member = object.find(key);
    return member == object.end() ? nullptr : &*member;
}

const Json* FindObject(const Json& object, std::string_view key) {
    return FindTyped(object, key, &Json::is_object);
}

const Json* FindArray(const Json& object, std::string_view key) {
    return FindTyped(object, key, &Json::is_array);
}

std::optional<std::int32_t> FindInt(const Json& object, std::string_view key) {
    const Json* member = FindMember(object, key);
    return member ? AsInt(*member) : std::nullopt;
}

std::optional<bool> FindBool(const Json& object, std::string_view key) {
    const Json* member = FindTyped(object, key, &Json::is_boolean);
    return member ? std::optional{member->get<bool>()} : std::nullopt;
}

std::optional<std::string_view> FindString(const Json& object, std::string_view key) {
    const Json* member = FindTyped(object, key, &Json::is_string);
    if (!member) {
        return std::nullopt;
    }
    // A reference, not a copy: the view must point into the string that `object` holds, since a
    // local copy would be gone on return.
    return member->get_ref<const std::string&>();
}

bool ReadJsonInt(const Json& object, std::string_view key, std::int32_t& field) {
    return StoreIfPresent(FindInt(object, key), field);
}

bool ReadJsonBool(const Json& object, std::string_view key, bool& field) {
    return StoreIfPresent(FindBool(object, key), field);
}

bool ReadJsonString(const Json& object, std::string_view key, std::string& field) {
    // The assignment copies the characters of the view, so `field` does not depend on `object`
    // afterwards.
    return StoreIfPresent(FindString(object, key), field);
}

}  // namespace kuv
