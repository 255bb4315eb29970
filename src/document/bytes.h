#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kuv {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// The same memory, seen as bytes.
inline ByteSpan AsBytes(std::string_view text) noexcept {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The same memory, seen as text.
inline std::string_view AsText(ByteSpan bytes) noexcept {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The integer that starts at `offset`. All of it must lie inside `bytes`.
template <std::integral Integer>
Integer ReadLittleEndian(ByteSpan bytes, std::size_t offset) noexcept {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < sizeof(Integer); ++i) {
        bits |= std::uint64_t{bytes[offset + i]} << (8 * i);
    }
    return static_cast<Integer>(bits);
}

/// Appends all bytes of `value`, the lowest first. The width is never deduced: name it.
template <std::integral Integer>
void AppendLittleEndian(Bytes& bytes, std::type_identity_t<Integer> value) {
    for (std::size_t i = 0; i < sizeof(Integer); ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace kuv
