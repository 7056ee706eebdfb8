/*
 * Holds the text and number rules behind the window. SteppedPosition relies on WholeNumber to tell
 * a usable field text from one to ignore, and ScaledRect puts all four edges through Scaled so
 * that rounding agrees between neighbours. No state is kept between calls.
 */
#include "form/window_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace otacky::form {
namespace {

// The characters Unicode counts as white space (categories Zs, Zl, Zp and the controls TAB to CR
// and NEL), which a field's text may have around its number.
bool IsBlank(char16_t c) {
    return (c >= u'\t' && c <= u'\r') || c == u' ' || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

}  // namespace

std::u16string ApplicationTitle(std::u16string_view program_path, LowerCase lower_case) {
    const std::size_t folder_end = program_path.find_last_of(u"/\\");
    std::u16string_view name = folder_end == std::u16string_view::npos
                                   ? program_path
                                   : program_path.substr(folder_end + 1);
    // The folder is gone by now, so a dot in a folder's name cuts nothing; without any dot, find
    // gives npos and the whole name stays.
    name = name.substr(0, name.find(u'.'));
    // An empty name must leave here, since substr(1) on it would throw.
    if (name.size() <= 1) return std::u16string(name);
    return std::u16string(name.substr(0, 1)) + lower_case(name.substr(1));
}

std::u16string FailureText(std::u16string_view message) {
    std::u16string text(message);
    if (!text.empty() && text.back() > u'.') text.push_back(u'.');
    return text;
}

std::u16string StartText(std::u16string_view form_text, char16_t separator) {
    std::u16string text(form_text);
    std::replace(text.begin(), text.end(), u',', separator);
    return text;
}

std::optional<int> WholeNumber(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    // Blanks are stripped before the sign only, so "- 5" fails at the space in the digit loop.
    if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Accumulated as a negative number, whose range reaches the least int.
    long long value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        // "-42" runs 0, -4, -42; "42" runs the same way and is negated at the end.
        value = value * 10 - (c - u'0');
        // Checking after each digit keeps value far from the limits of long long, however long the
        // text is.
        if (value < std::numeric_limits<int>::min()) return std::nullopt;
    }
    if (!negative) {
        // 2147483648 passes the loop, as its negative is the least int, but without a minus it
        // does not fit.
        if (-value > std::numeric_limits<int>::max()) return std::nullopt;
        value = -value;
    }
    return static_cast<int>(value);
}

int SteppedPosition(std::u16string_view field_text, int last_position, int lowest, int highest,
                    int direction) {
    int position = last_position;
    if (const std::optional<int> typed = WholeNumber(field_text)) {
        // Clamping comes before the step: with a range of 0 to 100, a typed 150 stepped down gives
        // 99, not 100.
        position = std::clamp(*typed, lowest, highest);
    }
    // In long long: a position at the int's bounds may still step.
    return static_cast<int>(
        std::clamp<long long>(static_cast<long long>(position) + direction, lowest, highest));
}

int Scaled(int value, int numerator, int denominator) {
    // The product is formed in double, so it cannot overflow int; halves round away from zero, 7.5
    // to 8.
    return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

ControlRect ScaledRect(const ControlRect& designed, int text_height, int designed_text_height) {
    const int left = Scaled(designed.left, text_height, designed_text_height);
    const int top = Scaled(designed.top, text_height, designed_text_height);
    // With heights 3 and 2, left 3 and width 3 give edges 4.5 and 9, rounded to 5 and 9, so width
    // 4. Scaling the width alone would give 5 and overlap a neighbour starting at 6, which lands
    // on 9.
    const int right = Scaled(designed.left + designed.width, text_height, designed_text_height);
    const int bottom = Scaled(designed.top + designed.height, text_height, designed_text_height);
    return {left, top, right - left, bottom - top};
}

}  // namespace otacky::form
