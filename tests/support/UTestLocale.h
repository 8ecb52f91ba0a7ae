// A user whose numbers have a decimal comma, to show that what the programs write does not depend on the locale.
#pragma once

#include <string>

/// German numbers for the C library and German for Qt, for as long as it lives.
class [[nodiscard]] TDecimalCommaLocale {
public:
    /// Compiles the locale into the test's home folder, which takes a moment.
    TDecimalCommaLocale();
    ~TDecimalCommaLocale();
    TDecimalCommaLocale(const TDecimalCommaLocale&) = delete;
    TDecimalCommaLocale& operator=(const TDecimalCommaLocale&) = delete;

private:
    std::string FOldNumeric;
};
