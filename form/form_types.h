// What the form description of the main window says (resources/unit1.ui, made into tables at
// build time by cmake/form-description.cmake): the window's caption, place, size and font, and
// each control's kind, place, size, text, font and tab order, in pixels at 96 dpi.
#pragma once

namespace otacky::form {

// A control of the form, by its name (form_description.h lists them).
enum class Control : int;

struct WindowDescription {
    const char16_t* caption;
    int left, top, width, height;
    // The window's font height: positive, the cell height; negative, the character height.
    int font_height;
    // The height of the text "0" in the window's font the controls were placed for.
    int designed_text_height;
};

enum class ControlKind { kLabel, kEdit, kUpDown, kButton };

struct ControlDescription {
    const char* name;
    ControlKind kind;
    int left, top, width, height;
    const char16_t* text;
    // The control's own font height as the window's (0: the window's font).
    int font_height;
    // The place in the tab order; -1 for none (labels).
    int tab_order;
    // A spin button's field and range, and its position at start.
    const char* associate;
    int lowest, highest, position;
    // A label's field, which it names for screen readers.
    const char* buddy;
    // The field a spin button or a label belongs to (its associate or buddy); None for the rest.
    Control field;
};

}  // namespace otacky::form
