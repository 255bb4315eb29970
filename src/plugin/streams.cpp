/*
 * Moves state between the host's stream and memory in a loop of partial transfers, going by the
 * byte counts that the stream reports.
 */
#include "plugin/streams.h"

#include <algorithm>
#include <array>
#include <limits>

namespace kuv {

using namespace Steinberg;

Bytes ReadWholeStream(IBStream& stream) {
    constexpr int32 kBytesPerRead = 4096;
    Bytes bytes;
    std::array<std::uint8_t, kBytesPerRead> buffer{};
    for (;;) {
        int32 count = 0;
        stream.read(buffer.data(), kBytesPerRead, &count);
        if (count < 1) {
            return bytes;
        }
        // A count above 4096 is cut here, or the copy would run past the buffer.
        bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + std::min(count, kBytesPerRead));
    }
}

bool WriteWholeStream(IBStream& stream, std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const auto offered = static_cast<int32>(
            std::min<std::size_t>(bytes.size(), std::numeric_limits<int32>::max()));
        int32 count = offered;  // Stays so with a stream that does not count.
        if (stream.write(bytes.data(), offered, &count) != kResultOk || count < 1) {
            return false;
        }
        // A count of 40 out of 100 leaves the last 60 for the next round.
        bytes = bytes.subspan(std::min(count, offered));
    }
    return true;
}

}  // namespace kuv
