#pragma once

#include <algorithm>
#include <memory>
#include <utility>

#include "document/bytes.h"

namespace kuv {

/// Bytes that never change and that every copy shares, so that copying a document costs the same
/// with samples as without. To change them, assign new ones. Converts to `ByteSpan`.
class SharedBytes {
public:
    SharedBytes() = default;
    SharedBytes(Bytes bytes)
        : bytes_{bytes.empty() ? nullptr : std::make_shared<const Bytes>(std::move(bytes))} {}

    [[nodiscard]] bool empty() const noexcept { return !bytes_; }
    [[nodiscard]] std::size_t size() const noexcept { return bytes_ ? bytes_->size() : 0; }
    [[nodiscard]] const std::uint8_t* data() const noexcept {
        return bytes_ ? bytes_->data() : nullptr;
    }
    [[nodiscard]] const std::uint8_t* begin() const noexcept { return data(); }
    [[nodiscard]] const std::uint8_t* end() const noexcept { return data() + size(); }

    /// True when both are copies of one buffer, or both are empty. Looks at no byte.
    [[nodiscard]] bool SharesWith(const SharedBytes& other) const noexcept {
        return bytes_ == other.bytes_;
    }

    /// Compares the content.
    friend bool operator==(const SharedBytes& a, const SharedBytes& b) noexcept {
        return a.SharesWith(b) || std::ranges::equal(a, b);
    }

private:
    std::shared_ptr<const Bytes> bytes_;
};

}  // namespace kuv
