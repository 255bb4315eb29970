/*
 * Checks the shape and the randomness of the two identifier generators: both give upper-case
 * digits grouped 8-4-4-4-12, but only the UUID fixes its version and variant digits. The tests
 * rely on many draws, in one thread and in two at once.
 */
#include "document/identifiers.h"

#include <algorithm>
#include <future>
#include <set>

#include <gtest/gtest.h>

namespace kuv {
namespace {

/// The text with each upper-case hexadecimal digit replaced by "X".
std::string Shape(std::string id) {
    const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); };
    std::ranges::replace_if(id, isDigit, 'X');
    return id;
}

TEST(Identifiers, OnlyTheUuidHasVersionAndVariantDigits) {
    // Positions count the hyphens: 14 starts the third group and 19 the fourth.
    constexpr std::size_t kVersionDigit = 14;
    constexpr std::size_t kVariantDigit = 19;
    std::set<char> idDigits;
    std::set<char> variants;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = GenerateId();
        const std::string uuid = GenerateUuid();
        ASSERT_EQ(Shape(id), "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX");
        ASSERT_EQ(Shape(uuid), Shape(id));
        ASSERT_EQ(uuid[kVersionDigit], '4');
        idDigits.insert(id[kVersionDigit]);
        variants.insert(uuid[kVariantDigit]);
    }
    // All 16 digits turn up at this place in a plain identifier; with even odds, the chance of
    // missing a given one in 1000 draws is (15/16)^1000, practically nil.
    EXPECT_EQ(idDigits.size(), 16u);
    EXPECT_EQ(variants, (std::set{'8', '9', 'A', 'B'}));
}

TEST(IdentifiersThreads, TwoThreadsNeverDrawTheSameOne) {
    const auto draw = [] {
        std::set<std::string> drawn;
        for (int i = 0; i < 1000; ++i) {
            drawn.insert({GenerateId(), GenerateUuid()});
        }
        return drawn;
    };
    auto other = std::async(std::launch::async, draw);
    auto all = draw();
    // merge leaves duplicates behind in the other set, so 2 threads x 1000 rounds x 2 identifiers
    // give 4000 only if no two are equal.
    all.merge(other.get());
    EXPECT_EQ(all.size(), 4000u);
}

}  // namespace
}  // namespace kuv
