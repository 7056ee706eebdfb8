// What the form does, apart from how it looks and from any toolkit: which label shows the
// engine-speed command's result (the fields it reads are the form's own, kCommandFields), where
// the focus starts, where the arrow keys on the button take it, and what a failure's message is.
// Both desktop windows follow these.
#pragma once

#include <exception>
#include <string>

#include "form/form_description.h"

namespace otacky::form {

// A control's description in the form.
constexpr const ControlDescription& Describe(Control control) {
    return kControls[static_cast<int>(control)];
}

// The button that runs the command, and the label that shows its result.
inline constexpr Control kCommandButton = Control::Button1;
inline constexpr Control kResultLabel = Control::Label7;
// Where the focus is when the window first becomes active (its text selected).
inline constexpr Control kFirstFocus = Control::Edit1;

// Where an arrow key pressed on the command button moves the focus: to the next control in tab
// order (`direction` +1: right or down) or the previous one (-1: left or up), tab stops
// disregarded, round from the end to the start. A control outside the tab order stays.
Control ArrowKeyTarget(Control from, int direction);

// The message of a failure an event handler let out: an exception's own, and an empty one for
// anything else (UTF-8).
std::string FailureMessage(const std::exception_ptr& failure);

}  // namespace otacky::form
