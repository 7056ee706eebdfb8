// The form laid out at a text height: each control's place and size, from the form's design and
// what the toolkit measures of the fonts. The controls' order for screen readers and the Tab key.
// Both desktop windows apply these; the layout knows no toolkit.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "form/form_description.h"
#include "form/window_rules.h"

namespace otacky::form {

struct TextSize {
    int width, height;
};

// What the layout asks the toolkit, in the fonts the controls have at the new text height.
struct FontMeasures {
    // The size of a label's text (LabelText gives what to measure).
    std::function<TextSize(Control label)> label_text;
    // The height of a line of text in a field's font.
    std::function<int(Control field)> field_line_height;
};

struct FormLayout {
    std::array<ControlRect, kControlCount> places;
    // The controls' extent from the client area's corner: what a view scrolls over.
    int width, height;
};

// A field's height beyond its line of text: its sunken border and inner margins.
inline constexpr int kFieldFrame = 8;

// The controls at `text_height` (the height of "0" in the window's font): places scaled from the
// design, labels as large as their text, fields a line of their font high, spin buttons at their
// field's right edge and as tall as it.
FormLayout CalculateLayout(int text_height, const FontMeasures& measures);

// What a label measures for its size: its text, or a blank when it is empty, so that an empty
// result keeps a line's height.
std::u16string_view LabelText(std::u16string_view text);

// The order the controls are made in, which is their z-order, their tab order on Windows and
// where screen readers look for a field's name: each field after its label and before its spin
// button, in the form's tab order; then the other labels in the form's order, so that the result
// comes right after "Otáčky motoru:".
std::vector<Control> ZOrder();

}  // namespace otacky::form
