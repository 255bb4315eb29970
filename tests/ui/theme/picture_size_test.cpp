/*
 * Builds the first bytes of PNG and JPEG pictures by hand, just far enough to state a size, and
 * checks which sizes IsSafeToDecode accepts and that it refuses headers cut short.
 */
#include "ui/theme/picture_size.h"

#include <string>

#include <gtest/gtest.h>

namespace kuv::vst3::winui {
namespace {

using namespace std::string_literals;

std::string BigEndian(std::uint32_t value, int bytes) {
    std::string text;
    while (bytes-- > 0) {
        text += static_cast<char>(value >> (8 * bytes));
    }
    return text;
}

std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    return "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"s + BigEndian(width, 4) + BigEndian(height, 4);
}

std::string JpegFrame(std::uint32_t width, std::uint32_t height) {
    return "\xFF\xC2\0\x11\x08"s + BigEndian(height, 2) + BigEndian(width, 2);
}

/// The frame follows a segment with a tiny thumbnail, a Huffman table and a fill byte.
std::string JpegHeader(std::uint32_t width, std::uint32_t height) {
    // Both decoys read as 1 by 1: the frame inside the FF E1 segment, and the FF C4 table if it is
    // taken for a frame. A reader fooled by either would accept 8000 by 8001.
    return "\xFF\xD8\xFF\xE1\0\x0B"s + JpegFrame(1, 1) + "\xFF\xC4\0\x07\0\0\1\0\1\xFF"s +
           JpegFrame(width, height);
}

TEST(PictureSize, SixtyFourMillionPixelsAreTheLimit) {
    for (const auto header : {PngHeader, JpegHeader}) {
        EXPECT_TRUE(IsSafeToDecode(AsBytes(header(8000, 8000))));
        EXPECT_FALSE(IsSafeToDecode(AsBytes(header(8000, 8001))));
    }
    // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits and would pass as small.
    EXPECT_FALSE(IsSafeToDecode(AsBytes(PngHeader(65536, 65536))));
}

TEST(PictureSize, APictureOfUnknownSizeIsNotDecoded) {
    EXPECT_FALSE(IsSafeToDecode(AsBytes("GIF89a\xFF\xFF\xFF\xFF")));
    for (const std::string& header : {PngHeader(2, 2), JpegHeader(2, 2)}) {
        for (std::size_t length = 0; length < header.size(); ++length) {
            EXPECT_FALSE(IsSafeToDecode(Bytes(header.data(), header.data() + length))) << length;
        }
    }
}

}  // namespace
}  // namespace kuv::vst3::winui
