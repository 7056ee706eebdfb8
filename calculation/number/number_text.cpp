// Field text <-> number conversion (see number_text.h).
#include "calculation/number/number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calculation/number/decimal_digits.h"
#include "calculation/number/decimal_scaling.h"

namespace otacky {
namespace {

// Limits of the accepted form. The exponent is read digit by digit only while below this value.
constexpr int kExponentReadLimit = 500;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The parts of a text in the accepted form: all mantissa digits with leading zeros removed, and
// the power of ten that scales them.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    int power_of_ten = 0;
};

// Reads the accepted form; no value when the text is not in it.
std::optional<DecimalNumber> Parse(std::string_view text, char decimal_separator) {
    DecimalNumber number;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';

    const std::size_t mantissa_start = i;
    std::size_t fraction_digits = 0;
    auto read_digits = [&](std::size_t* count) {
        for (; i < n && IsDigit(text[i]); ++i) {
            if (count) ++*count;
            if (number.digits.empty() && text[i] == '0') continue;
            number.digits.push_back(text[i]);
        }
    };
    read_digits(nullptr);
    if (i < n && text[i] == decimal_separator) {
        ++i;
        read_digits(&fraction_digits);
    }
    if (i == mantissa_start) return std::nullopt;

    int exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negative_exponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negative_exponent = text[i++] == '-';
        for (; i < n && IsDigit(text[i]) && exponent < kExponentReadLimit; ++i) {
            exponent = exponent * 10 + (text[i] - '0');
        }
        if (negative_exponent) exponent = -exponent;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) return std::nullopt;

    // Fraction digits beyond any Extended precision all scale below the zero limit anyway.
    const std::size_t capped_fraction = std::min<std::size_t>(fraction_digits, 1 << 20);
    number.power_of_ten = exponent - static_cast<int>(capped_fraction);
    return number;
}

// Cuts 18 significant digits to at most 15 by the 16th digit alone, dropping trailing zeros.
// Returns the digits and adjusts the decimal exponent when rounding up adds a digit in front.
std::string CutToFifteenDigits(std::string_view eighteen, int* decimal_exponent) {
    std::string digits(eighteen.substr(0, 15));
    if (eighteen[15] >= '5') {
        int i = 14;
        for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++*decimal_exponent;
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

// Writes a decimal exponent: "-" when negative, no "+", no leading zeros. (std::to_string would
// do, but goes through the C library's printf.)
void AppendExponent(int exponent, std::string* text) {
    if (exponent < 0) text->push_back('-');
    int magnitude = exponent < 0 ? -exponent : exponent;
    char reversed[8];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (count > 0) text->push_back(reversed[--count]);
}

}  // namespace

Extended TextToNumber(std::string_view text, NumberFormat format) {
    const std::optional<DecimalNumber> number = Parse(text, format.decimal_separator);
    if (!number) throw EConvertError(text);
    const std::optional<Extended> value =
        detail::DecimalToExtended(number->negative, number->digits, number->power_of_ten);
    if (!value) throw EConvertError(text);
    return *value;
}

std::string NumberToText(double value, NumberFormat format) {
    const char decimal_separator = format.decimal_separator;
    if (value == 0) return "0";
    // Never produced by the calculation, but a caller may pass one.
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    // Two roundings on purpose, not one to 15 digits: the window has always written its numbers
    // so, from the 18 digits its format holds, rounded again by the 16th digit alone. Where the
    // 16th to 18th digits sit near a half the two differ from one correct rounding (the digits
    // ...4|49999999 become ...4|500 and round up), and a result must read as it always has.
    const detail::SignificantDigits eighteen = detail::EighteenDigits(std::abs(value));
    // E counts the digits before the decimal point.
    int e = eighteen.exponent + 1;
    const std::string digits =
        CutToFifteenDigits(std::string_view(eighteen.digits.data(), eighteen.digits.size()), &e);

    std::string text;
    if (value < 0) text.push_back('-');
    if (e > 15 || e < -3) {
        text.push_back(digits[0]);
        if (digits.size() > 1) {
            text.push_back(decimal_separator);
            text.append(digits, 1);
        }
        text.push_back('E');
        AppendExponent(e - 1, &text);
    } else if (e <= 0) {
        text.push_back('0');
        text.push_back(decimal_separator);
        text.append(static_cast<std::size_t>(-e), '0');
        text.append(digits);
    } else if (digits.size() <= static_cast<std::size_t>(e)) {
        text.append(digits);
        text.append(e - digits.size(), '0');
    } else {
        text.append(digits, 0, e);
        text.push_back(decimal_separator);
        text.append(digits, e);
    }
    return text;
}

NumberFormat NumberFormatOf(const std::locale& locale) {
    if (!std::has_facet<std::numpunct<char>>(locale)) return NumberFormatOf(std::string_view());
    // A decimal point of more than one byte in UTF-8 shows up here as its lead byte (>= 0x80),
    // an empty one as NUL; neither is a usable separator.
    const char point = std::use_facet<std::numpunct<char>>(locale).decimal_point();
    return NumberFormatOf(std::string_view(&point, 1));
}

NumberFormat NumberFormatOf(std::string_view point) {
    const bool usable =
        point.size() == 1 && point[0] != '\0' && static_cast<unsigned char>(point[0]) < 0x80;
    return {usable ? point[0] : '.'};
}

}  // namespace otacky
