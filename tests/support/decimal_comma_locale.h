#pragma once

#include <locale>
#include <string>

namespace kuv::test {

/// While it lives, the process runs under a German locale, which writes 1,5 for one and a half:
/// the C library's and the C++ library's global locale both. Throws when the system has none.
class DecimalCommaLocale {
public:
    DecimalCommaLocale();
    ~DecimalCommaLocale();
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

private:
    std::locale previous_;
    std::string previousC_;
};

}  // namespace kuv::test
