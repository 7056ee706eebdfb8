/*
 * Hands six field texts, unconverted and in the order the calculation takes them, to
 * CalculateEngineSpeed and displays what comes back.
 */
#include "form/calculate_command.h"

#include <optional>

#include "calculation/engine_speed.h"
#include "form/form_behaviour.h"

namespace otacky::form {

void RunCalculateCommand(CommandControls& controls, NumberFormat format) {
    const CommandFields& fields = kCommandFields;
    const std::optional<std::string> result =
        CalculateEngineSpeed(controls.Text(fields.gear), controls.Text(fields.speed),
                             controls.Text(fields.circumference), controls.Text(fields.pinion),
                             controls.Text(fields.sprocket), controls.Text(fields.primary), format);
    // An exception above skips this line, and an empty optional leaves the label's earlier text
    // standing.
    if (result) controls.ShowResult(kResultLabel, *result);
}

}  // namespace otacky::form
