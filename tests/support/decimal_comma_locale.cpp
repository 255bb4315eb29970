#include "support/decimal_comma_locale.h"

#include <clocale>
#include <cstring>
#include <stdexcept>

namespace kuv::test {
namespace {

// Linux spells it one way, Windows two others.
constexpr const char* kLocaleNames[] = {"de_DE.UTF-8", "de-DE", "German_Germany.1252"};

bool WritesDecimalCommas() {
    return std::strcmp(std::localeconv()->decimal_point, ",") == 0;
}

bool Select(const char* name) {
    try {
        std::locale::global(std::locale{name});
    } catch (const std::runtime_error&) {
        // MinGW's C++ library knows the "C" locale only; the C library may know more.
        if (!std::setlocale(LC_ALL, name)) {
            return false;
        }
    }
    return WritesDecimalCommas();
}

}  // namespace

DecimalCommaLocale::DecimalCommaLocale() : previousC_{std::setlocale(LC_ALL, nullptr)} {
    for (const char* name : kLocaleNames) {
        if (Select(name)) {
            return;
        }
    }
    std::locale::global(previous_);
    std::setlocale(LC_ALL, previousC_.c_str());
    throw std::runtime_error("no German locale is installed; scripts/setup generates one");
}

DecimalCommaLocale::~DecimalCommaLocale() {
    std::locale::global(previous_);
    std::setlocale(LC_ALL, previousC_.c_str());
}

}  // namespace kuv::test
