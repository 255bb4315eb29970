#include "document/identifiers.h"

#include <mutex>
#include <random>
#include <string_view>

namespace kuv {
namespace {

/// Replaces each "X" by a random hexadecimal digit and each "Y" by a random UUID variant digit.
std::string FillWithRandomDigits(std::string text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    constexpr std::string_view kVariantDigits = "89AB";
    static std::mt19937_64 generator{std::random_device{}()};
    static std::mutex generatorMutex;

    const std::scoped_lock lock{generatorMutex};
    for (char& character : text) {
        if (character == 'X' || character == 'Y') {
            const std::string_view digits = character == 'X' ? kDigits : kVariantDigits;
            character = digits[generator() % digits.size()];
        }
    }
    return text;
}

}  // namespace

std::string GenerateId() {
    return FillWithRandomDigits("XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX");
}

std::string GenerateUuid() {
    return FillWithRandomDigits("XXXXXXXX-XXXX-4XXX-YXXX-XXXXXXXXXXXX");
}

}  // namespace kuv
