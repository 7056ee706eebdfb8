// The desktop window's rules that are not about a window toolkit: the title made from the program
// file's name, the full stop an error box adds to a message, how a spin button reads its field's
// text and steps, a field's start text. Plain functions on UTF-16 strings, the text both desktop
// toolkits hold, so that the Qt window and the Win32 window share one copy of them. Knows no
// toolkit and no calculation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace otacky::form {

// A toolkit's lower-case mapping of a whole text (each platform has its own full Unicode table).
using LowerCase = std::u16string (*)(std::u16string_view text);

// The running program's file name without its folder ("/" or "\" before it), cut before its
// first ".", with every character after the first in lower case and the first unchanged:
// C:\Programy\OTACKY.EXE gives "Otacky", moje.kalkulacka.exe "moje".
std::u16string ApplicationTitle(std::u16string_view program_path, LowerCase lower_case);

// The text an error box shows for a failure's message: a "." is added unless the message is
// empty or already ends with a character that sorts at or before "." (such as ".", ")" or "!").
std::u16string FailureText(std::u16string_view message);

// A field text as a spin button reads it: a whole number in decimal (an optional sign and ASCII
// digits) with blanks of any kind around it, within the range of int; nothing otherwise.
std::optional<int> WholeNumber(std::u16string_view text);

// A spin button's position after one step up (+1) or down (-1) from a field holding `field_text`:
// from the field's whole number brought into [lowest, highest] when it holds one, otherwise from
// `last_position`; never past the bounds.
int SteppedPosition(std::u16string_view field_text, int last_position, int lowest, int highest,
                    int direction);

// A field's start text as the window writes it where `separator` is the decimal separator in
// force: the form writes its numbers with a comma, as the Czech settings have it, and the window
// writes them with its own separator so that its first press reads them.
std::u16string StartText(std::u16string_view form_text, char16_t separator);

// A length at another text height (or density): value × numerator ÷ denominator, rounded to
// nearest.
int Scaled(int value, int numerator, int denominator);

struct ControlRect {
    int left, top, width, height;
};

// A control's place and size at the text height `text_height` where it was designed for
// `designed_text_height`: left and top scaled, width and height following from the scaled right
// and bottom edges, so that controls that touched still touch.
ControlRect ScaledRect(const ControlRect& designed, int text_height, int designed_text_height);

}  // namespace otacky::form
