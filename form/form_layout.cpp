/*
 * Works out where the controls go and in what order they are made, both from the form's tables.
 * CalculateLayout scales each designed rectangle, lets the font measures or the field's place
 * override parts of it by kind, then takes the extent of the whole. ZOrder walks the tab order,
 * gathers each field's companions through their `field` link, and appends what is left.
 */
#include "form/form_layout.h"

#include <algorithm>

#include "form/form_behaviour.h"

namespace otacky::form {

FormLayout CalculateLayout(int text_height, const FontMeasures& measures) {
    FormLayout layout{};
    // Spin buttons last: their places follow from their fields'.
    for (const bool spin_buttons : {false, true}) {
        for (int index = 0; index < kControlCount; ++index) {
            const auto control = static_cast<Control>(index);
            const ControlDescription& designed = kControls[index];
            // The first pass takes everything but spin buttons, the second only those, so a
            // field's place is final before its spin button copies from it.
            if ((designed.kind == ControlKind::kUpDown) != spin_buttons) continue;
            const ControlRect scaled =
                ScaledRect({designed.left, designed.top, designed.width, designed.height},
                           text_height, kWindow.designed_text_height);
            ControlRect& place = layout.places[static_cast<std::size_t>(index)];
            place = scaled;
            switch (designed.kind) {
                case ControlKind::kLabel: {
                    const TextSize size = measures.label_text(control);
                    place.width = size.width;
                    place.height = size.height;
                    break;
                }
                case ControlKind::kEdit:
                    place.height = measures.field_line_height(control) + kFieldFrame;
                    break;
                case ControlKind::kUpDown: {
                    const ControlRect& field =
                        layout.places[static_cast<std::size_t>(designed.field)];
                    // The field's height was replaced by a measured one, so its laid-out rectangle
                    // counts here, not its design; only the width is the spin button's own.
                    place = {field.left + field.width, field.top, scaled.width, field.height};
                    break;
                }
                case ControlKind::kButton:
                    break;
            }
        }
    }
    // The extent grows from the zeros of the value-initialised layout, so it includes the margin
    // left of and above the controls.
    for (const ControlRect& place : layout.places) {
        layout.width = std::max(layout.width, place.left + place.width);
        layout.height = std::max(layout.height, place.top + place.height);
    }
    return layout;
}

std::u16string_view LabelText(std::u16string_view text) {
    return text.empty() ? std::u16string_view(u" ") : text;
}

std::vector<Control> ZOrder() {
    std::vector<Control> order;
    const auto add_where = [&](auto belongs) {
        for (int index = 0; index < kControlCount; ++index) {
            const auto control = static_cast<Control>(index);
            // Skipping controls already in the list lets the passes overlap without adding one
            // twice.
            if (belongs(kControls[index]) &&
                std::find(order.begin(), order.end(), control) == order.end()) {
                order.push_back(control);
            }
        }
    };
    for (const Control field : kTabOrder) {
        // A spin button is added in its field's turn, not its own.
        if (Describe(field).kind == ControlKind::kUpDown) continue;
        add_where([&](const ControlDescription& c) {
            return c.kind == ControlKind::kLabel && c.field == field;
        });
        order.push_back(field);
        add_where([&](const ControlDescription& c) {
            return c.kind == ControlKind::kUpDown && c.field == field;
        });
    }
    // This matches every control, so the check in add_where leaves just those still missing.
    add_where([](const ControlDescription&) { return true; });
    return order;
}

}  // namespace otacky::form
