#pragma once

#include <optional>

#include "document/bytes.h"

namespace kuv {

/// Takes a chunk's little-endian fields one after another. A field that is not all there gives
/// nothing, and so does every field after it.
class ChunkReader {
public:
    explicit ChunkReader(ByteSpan chunk) noexcept : rest_{chunk} {}

    [[nodiscard]] std::optional<ByteSpan> Take(std::uint64_t size) noexcept {
        if (!rest_ || size > rest_->size()) {
            return rest_ = std::nullopt;
        }
        const ByteSpan field = rest_->first(size);
        rest_ = rest_->subspan(size);
        return field;
    }

    [[nodiscard]] bool TakeMagic(std::string_view magic) noexcept {
        const auto field = Take(magic.size());
        return field && AsText(*field) == magic;
    }

    [[nodiscard]] std::optional<std::uint32_t> TakeWord() noexcept {
        const auto field = Take(sizeof(std::uint32_t));
        return field ? std::optional{ReadLittleEndian<std::uint32_t>(*field, 0)} : std::nullopt;
    }

    /// A count, and then the bytes of that many elements.
    [[nodiscard]] std::optional<ByteSpan> TakeCounted(std::uint64_t elementSize = 1) noexcept {
        const auto count = TakeWord();
        return count ? Take(*count * elementSize) : std::nullopt;
    }

private:
    std::optional<ByteSpan> rest_;
};

inline void AppendWord(Bytes& chunk, std::uint64_t value) {
    AppendLittleEndian<std::uint32_t>(chunk, static_cast<std::uint32_t>(value));
}

/// The length, and then the bytes.
inline void AppendCounted(Bytes& chunk, ByteSpan bytes) {
    AppendWord(chunk, bytes.size());
    chunk.insert(chunk.end(), bytes.begin(), bytes.end());
}

}  // namespace kuv
