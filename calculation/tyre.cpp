// The tyre commands (see tyre.h): a size read by hand, its arithmetic in Extended step by step,
// the results rounded to thousandths of a metre as the other commands round to tenths.
#include "calculation/tyre.h"

#include <optional>
#include <utility>

#include "calculation/command_steps.h"
#include "calculation/helper_inputs.h"
#include "calculation/number/decimal_scaling.h"
#include "calculation/number/extended_bits.h"

namespace otacky {
namespace {

using detail::DecimalConstant;

const Extended& MillimetresPerInch() {
    static const Extended value = DecimalConstant("254", -1);
    return value;
}

// The share of the free circumference a loaded tyre rolls.
const Extended& RollingShare() {
    static const Extended value = DecimalConstant("97", -2);
    return value;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a tyre size from left to right.
class SizeReader {
  public:
    explicit SizeReader(std::string_view text) : text_(text) {}

    void SkipBlanks() {
        while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    }
    // Takes `c` (in either case) when it comes next.
    bool Take(char c) {
        if (at_ < text_.size() && (text_[at_] | 0x20) == (c | 0x20)) {
            ++at_;
            return true;
        }
        return false;
    }
    // A positive decimal number, its fraction after "." or ",".
    std::optional<Extended> Number() {
        std::string digits;
        int power_of_ten = 0;
        const std::size_t start = at_;
        while (at_ < text_.size() && IsDigit(text_[at_])) digits += text_[at_++];
        if (digits.empty()) return std::nullopt;
        if (at_ + 1 < text_.size() && (text_[at_] == '.' || text_[at_] == ',') &&
            IsDigit(text_[at_ + 1])) {
            ++at_;
            while (at_ < text_.size() && IsDigit(text_[at_])) {
                digits += text_[at_++];
                --power_of_ten;
            }
        }
        if (at_ - start > 12) return std::nullopt;  // no tyre has such a number
        digits.erase(0, digits.find_first_not_of('0'));
        if (digits.empty()) return std::nullopt;  // zero
        return detail::DecimalToExtended(false, digits, power_of_ten);
    }
    // The size ends here: nothing follows, or marks after a blank.
    bool AtEnd() const { return at_ == text_.size() || IsBlank(text_[at_]); }

  private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// The outer diameter in millimetres of a tyre of `size`; none when it is not a size.
std::optional<Extended> Diameter(std::string_view size) {
    SizeReader reader(size);
    reader.SkipBlanks();
    const std::optional<Extended> first = reader.Number();
    if (!first) return std::nullopt;
    reader.SkipBlanks();
    if (reader.Take('/')) {
        // Metric: width / ratio, then "-", a blank, "R" or "ZR" before the rim.
        const std::optional<Extended> ratio = reader.Number();
        if (!ratio) return std::nullopt;
        reader.SkipBlanks();
        reader.Take('-');
        reader.SkipBlanks();
        if (reader.Take('Z') && !reader.Take('R')) return std::nullopt;
        reader.Take('R');
        reader.SkipBlanks();
        const std::optional<Extended> rim = reader.Number();
        if (!rim || !reader.AtEnd()) return std::nullopt;
        Extended sidewall = *first * *ratio;
        sidewall /= 100;
        return *rim * MillimetresPerInch() + 2 * sidewall;
    }
    // Inches: section, then "-" or "x", then the rim.
    if (!reader.Take('-') && !reader.Take('x')) return std::nullopt;
    reader.SkipBlanks();
    const std::optional<Extended> rim = reader.Number();
    if (!rim || !reader.AtEnd()) return std::nullopt;
    return (*rim + 2 * *first) * MillimetresPerInch();
}

// Thousandths of a metre as the calculator writes a result.
std::string Metres(const Extended& metres, NumberFormat format) {
    return NumberToText(detail::ShownThousandths(detail::Thousandths(metres)), format);
}

// A size as phones and word processors type it, in the characters the reader knows: an en dash
// or a minus sign for "-", a multiplication sign for "x", a no-break space (also the narrow one)
// for a space.
std::string PlainSize(std::string_view size) {
    static constexpr std::pair<std::string_view, char> kTyped[] = {
        {"\u2013", '-'}, {"\u2212", '-'}, {"\u00d7", 'x'}, {"\u00a0", ' '}, {"\u202f", ' '}};
    std::string plain;
    plain.reserve(size.size());
    for (std::size_t at = 0; at < size.size();) {
        bool replaced = false;
        for (const auto& [typed, meant] : kTyped) {
            if (size.substr(at, typed.size()) == typed) {
                plain += meant;
                at += typed.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) plain += size[at++];
    }
    return plain;
}

constexpr HelperField kTurns{"turns", HelperField::Accepts::kAboveZero};
constexpr HelperField kDistance{"distance", HelperField::Accepts::kAboveZero};

}  // namespace

TyreCircumferences TyreCircumference(std::string_view size, NumberFormat format) {
    const std::optional<Extended> diameter = Diameter(PlainSize(size));
    const auto not_a_size = [&] {
        return HelperFailure(HelperFailure::Problem::kNotATyreSize, "size", size);
    };
    if (!diameter) throw not_a_size();
    Extended free = detail::Pi() * *diameter;
    free /= 1000;  // metres
    try {
        return {Metres(free, format), Metres(free * RollingShare(), format)};
    } catch (const EInvalidOp&) {
        // No tyre is so large that its circumference cannot be written.
        throw not_a_size();
    }
}

std::string RollOutCircumference(std::string_view turns, std::string_view distance,
                                 NumberFormat format) {
    // Read in this order, so the first text it cannot use is the one reported.
    const Extended n = ReadHelperInput(turns, kTurns, format);
    const Extended d = ReadHelperInput(distance, kDistance, format);
    try {
        const std::string circumference = Metres(detail::Divide(d, n), format);
        if (circumference != "0") return circumference;
    } catch (const Exception&) {
    }
    throw ResultOutOfRange("roll-out");
}

}  // namespace otacky
