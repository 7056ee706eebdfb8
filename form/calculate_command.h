// The calculate command as both desktop windows run it when "Vypočítej otáčky motoru" is pressed:
// the six fields' texts to the engine-speed calculation, its result into the result label. The
// window supplies the texts and shows the result; it does not know which field is which.
#pragma once

#include <string>

#include "calculation/number/number_text.h"
#include "form/form_description.h"

namespace otacky::form {

// The controls of a window, as the command reads and writes them (texts in UTF-8).
class CommandControls {
  public:
    virtual ~CommandControls() = default;
    virtual std::string Text(Control field) const = 0;
    // The result label's new text; the label then fits it.
    virtual void ShowResult(Control label, const std::string& text) = 0;
};

// Reads the command's fields in the window's number format and shows the engine speed. A gear
// other than 1, 2 or 3 shows nothing. A failure (EConvertError and the arithmetic faults) is
// thrown, the result label left as it was, for the window's one catching place to show in the error
// box.
void RunCalculateCommand(CommandControls& controls, NumberFormat format);

}  // namespace otacky::form
