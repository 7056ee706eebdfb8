/*
 * Moves the focus cyclically through the tab order and turns a caught failure into text.
 */
#include "form/form_behaviour.h"

#include <algorithm>
#include <iterator>

namespace otacky::form {

Control ArrowKeyTarget(Control from, int direction) {
    const auto begin = std::begin(kTabOrder);
    const auto at = std::find(begin, std::end(kTabOrder), from);
    if (at == std::end(kTabOrder)) return from;
    const std::ptrdiff_t size = std::size(kTabOrder);
    const std::ptrdiff_t step = direction > 0 ? 1 : -1;
    // Adding size keeps the left operand of % from going negative: among 5 entries, index 0 with
    // step -1 gives (0 - 1 + 5) % 5 = 4.
    return kTabOrder[((at - begin) + step + size) % size];
}

// The pointer must hold an exception; rethrowing a null one is undefined.
std::string FailureMessage(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return {};
    }
}

}  // namespace otacky::form
