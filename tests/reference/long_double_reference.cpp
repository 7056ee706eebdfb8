// Reference engine speed in hardware long double (see long_double_reference.h). Every
// intermediate goes through a volatile so that each operation is done, rounded to long double and
// stored in the written order, and its status flags are read right after it.
#include "reference/long_double_reference.h"

#include <cerrno>
#include <cfenv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "support/x87_control.h"

namespace otacky::reference {
namespace {

using Kind = Outcome::Kind;

// The message quotes the text as it was given, blanks included, so "abc" gives 'abc' is not a
// valid floating point value.
Outcome ConvertError(std::string_view text) {
    return {Kind::kConvertError, "'" + std::string(text) + "' is not a valid floating point value"};
}

// One operation can raise several flags, and the order of the tests decides which is reported. 0 ÷
// 0 raises invalid, 5 ÷ 0 raises division by zero. What is left counts as overflow, so call this
// only with a fault present.
Outcome Fault(int flags) {
    if (flags & FE_INVALID) return {Kind::kInvalidOp, "Invalid floating point operation"};
    if (flags & FE_DIVBYZERO) return {Kind::kZeroDivide, "Floating point division by zero"};
    return {Kind::kOverflow, "Floating point overflow"};
}

// Inexact and underflow are left out on purpose: almost every division is inexact, and a result
// too small to hold is simply used as rounded.
constexpr int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// A failed step of the command: the outcome it ends with.
struct Failed {
    // Thrown from any depth of reading or computing and caught in Run, so it does not leave this
    // file's functions as an exception.
    Outcome outcome;
};

long double CheckedInput(std::string_view text, char separator) {
    const std::optional<long double> value = TextToLongDouble(text, separator);
    if (!value) throw Failed{ConvertError(text)};
    return *value;
}

// Stores as double, as the calculation stores every input and rpm.
double StoreAsDouble(long double value) {
    // The flags are sticky, so they are cleared first; otherwise an earlier operation's overflow
    // would be blamed on this store.
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double stored = static_cast<double>(value);
    // "1E400" fits long double and so passes the reading of the text, but it is beyond double and
    // fails here as an overflow, not as a conversion error.
    if (std::fetestexcept(FE_OVERFLOW)) throw Failed{Fault(FE_OVERFLOW)};
    return stored;
}

// Takes the operation as a function so that clearing, computing and testing the flags stay
// together for each step. The first step that faults ends the whole computation.
long double Checked(long double (*operation)(long double, long double), long double x,
                    long double y) {
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double result = operation(x, y);
    if (const int flags = std::fetestexcept(kFaults)) throw Failed{Fault(flags)};
    return result;
}

long double Divide(long double x, long double y) {
    return x / y;
}
long double Multiply(long double x, long double y) {
    return x * y;
}

// The gearbox ratio of gear g, or none.
std::optional<long double> GearRatio(double g) {
    // The L suffix keeps these ratios from being rounded to double first. The comparison is exact,
    // so a gear of 2.5 or 4 has no ratio, while "2" and "2,0" are the same gear.
    if (g == 1) return 2.6989L;
    if (g == 2) return 1.478571L;
    if (g == 3) return 1;
    return std::nullopt;
}

// A result: stored as double, in tenths halved to even, and written as the double of those
// tenths ÷ 10.
Outcome Shown(long double a, char separator) {
    // A stored 0.25 gives t = 2.5, k = 2 and the text 0.2, while 0.35 × 10 is judged on the double
    // nearest 0.35. Leaving out this store would let the extra bits of `a` decide such near
    // halves.
    const double stored = StoreAsDouble(a);
    const long double t = Checked(Multiply, stored, 10);
    std::feclearexcept(FE_ALL_EXCEPT);
    // llrintl rounds in the mode in force, so halves go to even only because Run has set
    // round-to-nearest.
    volatile long long k = std::llrintl(t);
    // Tenths too large for long long raise the invalid flag: a result of 1E19 would need k = 1E20,
    // so it ends as an invalid operation, not as an overflow.
    if (std::fetestexcept(FE_INVALID)) throw Failed{Fault(FE_INVALID)};
    const double r = StoreAsDouble(Checked(Divide, static_cast<long double>(k), 10));
    return {Kind::kResult, DoubleToText(r, separator)};
}

// The six texts as the command reads them: the gear's ratio, then the five others stored as
// double in their order (the first that fails decides).
struct Inputs {
    // The ratio stays in long double since it comes from a constant, not from a text; narrowing it
    // would change the last digits of the reference.
    long double ratio;
    double first, c, z1, z2, p;
};

std::optional<Inputs> Read(std::string_view gear, std::string_view first,
                           std::string_view circumference, std::string_view pinion,
                           std::string_view sprocket, std::string_view primary, char separator) {
    // The gear is settled before the other texts are looked at. With gear "4" and a first text of
    // "abc" there is no result and no error; a gear that is itself unreadable still throws.
    const std::optional<long double> ratio =
        GearRatio(StoreAsDouble(CheckedInput(gear, separator)));
    if (!ratio) return std::nullopt;
    Inputs in{*ratio, 0, 0, 0, 0, 0};
    // The order of these lines is part of the behaviour: when several texts are bad, the message
    // quotes the earliest one read.
    in.first = StoreAsDouble(CheckedInput(first, separator));
    in.c = StoreAsDouble(CheckedInput(circumference, separator));
    in.z1 = StoreAsDouble(CheckedInput(pinion, separator));
    in.z2 = StoreAsDouble(CheckedInput(sprocket, separator));
    in.p = StoreAsDouble(CheckedInput(primary, separator));
    return in;
}

// With first = 36, c = 2, z1 = 10, z2 = 40, p = 2 and ratio 1, `a` runs 10, 5, 20, 20, 40, 2400.
// Regrouping the steps would round differently and could change a shown digit.
Outcome ComputeEngineSpeed(const Inputs& in, char separator) {
    long double a = Checked(Divide, in.first, 3.6L);
    a = Checked(Divide, a, in.c);
    // The quotient is rounded on its own before it is used. z1 = 0 faults here: as division by
    // zero, or as an invalid operation if z2 is 0 too.
    const long double b = Checked(Divide, in.z2, in.z1);
    a = Checked(Multiply, a, b);
    a = Checked(Multiply, a, in.ratio);
    a = Checked(Multiply, a, in.p);
    a = Checked(Multiply, a, 60);
    return Shown(a, separator);
}

// The reverse path: first = 2400 with the same other inputs gives 40, 20, 20, then b = 4, and 5,
// 10, 36.
Outcome ComputeRoadSpeed(const Inputs& in, char separator) {
    long double a = Checked(Divide, in.first, 60);
    a = Checked(Divide, a, in.p);
    a = Checked(Divide, a, in.ratio);
    const long double b = Checked(Divide, in.z2, in.z1);
    // Here z2 = 0 makes b zero and faults, whereas in ComputeEngineSpeed the same input just
    // multiplies the result to zero.
    a = Checked(Divide, a, b);
    a = Checked(Multiply, a, in.c);
    a = Checked(Multiply, a, 3.6L);
    return Shown(a, separator);
}

// Reads the texts and computes with them under round-to-nearest, leaving the caller's
// floating-point environment as it was.
Outcome Run(Outcome (*compute)(const Inputs&, char), std::string_view gear, std::string_view first,
            std::string_view circumference, std::string_view pinion, std::string_view sprocket,
            std::string_view primary, char separator) {
    fenv_t saved;
    // Besides saving the environment this clears the flags and turns traps off, so a fault sets a
    // flag that Checked can read and does not interrupt the program.
    std::feholdexcept(&saved);
    std::fesetround(FE_TONEAREST);
    Outcome outcome;
    try {
        const std::optional<Inputs> in =
            Read(gear, first, circumference, pinion, sprocket, primary, separator);
        // An unknown gear becomes an outcome of its own with an empty text, distinct from the
        // failures caught below.
        outcome = in ? compute(*in, separator) : Outcome{Kind::kNoResult, ""};
    } catch (const Failed& failed) {
        outcome = failed.outcome;
    }
    // fesetenv puts back the old flags and drops those raised here; feupdateenv would raise them
    // again for the caller.
    std::fesetenv(&saved);
    return outcome;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// `why_not` is written only when the answer is false, and must then point to a string.
bool LongDoubleIsExtended(std::string* why_not) {
    // Both limits are needed for certainty: the 128-bit IEEE format has the same maximum exponent,
    // 16384, but 113 significand digits, and plain double has 53.
    if (std::numeric_limits<long double>::digits != 64 ||
        std::numeric_limits<long double>::max_exponent != 16384) {
        *why_not = "long double is not the x87 80-bit extended format on this platform";
        return false;
    }
#if defined(OTACKY_HAS_X87)
    // The type can be the extended one while the control word still makes the unit round each
    // result to fewer bits, so the setting is checked at run time as well.
    if ((testing::X87ControlWord() & testing::kX87PrecisionMask) != testing::kX87Extended) {
        *why_not = "the x87 precision control is not set to 64-bit significands";
        return false;
    }
    return true;
#else
    *why_not = "no x87 FPU on this processor";
    return false;
#endif
}

// Digits may be missing on either side of the separator, and an exponent letter may stand without
// digits: ",5", "5," and "1E" are accepted. Only spaces count as blanks, and anything left over
// refuses the text.
std::optional<long double> TextToLongDouble(std::string_view text, char separator) {
    // Rewrite the accepted form as a C-locale text for strtold: [-]digits.digitsEexponent.
    std::string integer_digits, fraction_digits;
    bool negative = false;
    long exponent = 0;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    const std::size_t mantissa_start = i;
    while (i < n && IsDigit(text[i])) integer_digits += text[i++];
    if (i < n && text[i] == separator) {
        ++i;
        while (i < n && IsDigit(text[i])) fraction_digits += text[i++];
    }
    // Nothing stood between the sign and the rest, as in "", "-" or "E5". A lone separator does
    // move `i` and so reads as zero.
    if (i == mantissa_start) return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        int sign = 1;
        if (i < n && (text[i] == '-' || text[i] == '+')) sign = text[i++] == '-' ? -1 : 1;
        // Digits stop being taken once the exponent reaches 500, so it cannot overflow. "4999" is
        // still read in full, but of "5000" the last 0 is left over and the text is refused below.
        while (i < n && IsDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        exponent *= sign;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) return std::nullopt;

    // The digits alone must fit the Extended range.
    const std::string all_digits = integer_digits + fraction_digits;
    errno = 0;
    // The 0 in front gives strtold a digit even when both parts are empty. Thousands of digits are
    // refused here even if a negative exponent would bring the value back into range.
    if (std::isinf(std::strtold(("0" + all_digits).c_str(), nullptr))) return std::nullopt;
    // The power of ten of the last digit: "1,25E3" has 3 - 2 = 1. At -5120 or lower the value is
    // taken as zero whatever the digits, keeping the sign.
    const long power = exponent - static_cast<long>(fraction_digits.size());
    if (power <= -5120) return negative ? -0.0L : 0.0L;

    // "-1,5E3" becomes "-01.5e3". The point is fixed whatever the separator, so strtold must be
    // running with a locale whose decimal point is a point.
    const std::string c_text = std::string(negative ? "-" : "") + "0" + integer_digits + "." +
                               fraction_digits + "e" + std::to_string(exponent);
    errno = 0;
    const long double value = std::strtold(c_text.c_str(), nullptr);
    // 1E4999 passes the exponent limit but exceeds the largest long double, so it is refused. A
    // value too small is accepted as strtold rounds it.
    if (std::isinf(value)) return std::nullopt;
    return value;
}

std::string DoubleToText(double value, char separator) {
    // Negative zero compares equal to zero too, so it is written without a sign.
    if (value == 0) return "0";
    // 18 significant digits from the C library, then 15 by the 16th digit alone.
    char buffer[40];
    // The layout is one digit, the point, 17 digits at positions 2 to 18, the letter e at 19 and
    // the signed exponent from 20, which the reads below rely on.
    std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(value));
    std::uint64_t eighteen = buffer[0] - '0';
    for (int i = 2; i < 19; ++i) eighteen = eighteen * 10 + (buffer[i] - '0');
    // One more than the printed exponent, so `e` counts the digits before the separator: 6551.5
    // prints as 6.5515…e+03 and gives 4.
    int e = std::atoi(buffer + 20) + 1;
    std::uint64_t fifteen = eighteen / 1000;
    if ((eighteen / 100) % 10 >= 5) ++fifteen;
    // Rounding up fifteen nines carries into a sixteenth digit; it is taken back to fifteen and
    // the exponent moves up instead.
    if (fifteen == 1'000'000'000'000'000) {
        fifteen /= 10;
        ++e;
    }
    std::string digits = std::to_string(fifteen);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = value < 0 ? "-" : "";
    // 1E15 has e = 16 and is written with an exponent, while 0.0001 has e = -3 and is still
    // written out. The exponent form carries no plus sign.
    if (e > 15 || e < -3) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) text += separator + digits.substr(1);
        text += "E" + std::to_string(e - 1);
    } else if (e <= 0) {
        text += "0" + std::string(1, separator) + std::string(-e, '0') + digits;
    } else {
        // Stripping the trailing zeros may have cut into the whole part: 2400 left "24" with e =
        // 4, so two zeros are put back.
        if (digits.size() < static_cast<std::size_t>(e)) digits.append(e - digits.size(), '0');
        text += digits.substr(0, e);
        if (digits.size() > static_cast<std::size_t>(e)) text += separator + digits.substr(e);
    }
    return text;
}

Outcome EngineSpeed(std::string_view gear, std::string_view speed, std::string_view circumference,
                    std::string_view pinion, std::string_view sprocket, std::string_view primary,
                    char separator) {
    // The speed text takes the place of `first`; in RoadSpeed the engine speed does. The order of
    // reading and of failures is therefore the same for both.
    return Run(ComputeEngineSpeed, gear, speed, circumference, pinion, sprocket, primary,
               separator);
}

Outcome RoadSpeed(std::string_view gear, std::string_view engine_speed,
                  std::string_view circumference, std::string_view pinion,
                  std::string_view sprocket, std::string_view primary, char separator) {
    return Run(ComputeRoadSpeed, gear, engine_speed, circumference, pinion, sprocket, primary,
               separator);
}

}  // namespace otacky::reference
