// The form laid out at a text height, with font measures of the test's own, and the controls'
// z-order: what both desktop windows apply.
#include "form/form_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "form/form_behaviour.h"

namespace otacky::form {
namespace {

// Measures of a font whose characters are all `text_height` ÷ 2 wide and whose line is
// `text_height` + 3 high.
FontMeasures MeasuresAt(int text_height) {
    // Both functions capture the height by value, because they are called after this function has
    // returned. The first measures a label's text, the second gives the line height for a control.
    return {[text_height](Control label) {
                // The text goes through LabelText, so an empty label counts as one character: at
                // height 16 it measures 8 by 19. Multiplying before halving keeps odd heights
                // exact for longer: 3 characters at 13 give 39 ÷ 2 = 19, not 3 × 6 = 18.
                const int length = static_cast<int>(LabelText(Describe(label).text).size());
                return TextSize{length * text_height / 2, text_height + 3};
            },
            [text_height](Control) { return text_height + 3; }};
}

// Places are indexed by the enumerator's value. The reference points into the layout, so the
// layout has to outlive it.
const ControlRect& PlaceOf(const FormLayout& layout, Control control) {
    return layout.places[static_cast<std::size_t>(control)];
}

// The expected values are built from the same descriptions the layout uses, so a change to the
// form's design needs no change here; a change to a sizing rule does.
TEST(CalculateLayoutTest, EachKindOfControlTakesItsSizeFromItsRule) {
    for (const int text_height : {13, 16, 20, 24, 32}) {
        const FormLayout layout = CalculateLayout(text_height, MeasuresAt(text_height));
        const int designed = kWindow.designed_text_height;
        for (int index = 0; index < kControlCount; ++index) {
            const auto control = static_cast<Control>(index);
            const ControlDescription& d = kControls[index];
            // The expected rectangle comes from ScaledRect itself, so this test shows which scaled
            // edges each kind of control uses, not how they are rounded.
            const ControlRect scaled =
                ScaledRect({d.left, d.top, d.width, d.height}, text_height, designed);
            const ControlRect& place = PlaceOf(layout, control);
            SCOPED_TRACE(std::string(d.name) + " at " + std::to_string(text_height));
            switch (d.kind) {
                case ControlKind::kLabel:
                    EXPECT_EQ(place.left, scaled.left);
                    EXPECT_EQ(place.top, scaled.top);
                    // Only a label's corner is scaled; its size is that of its text in the font.
                    // Three characters at height 20 give 30 by 23, whatever size the form was
                    // designed with.
                    EXPECT_EQ(place.width,
                              static_cast<int>(LabelText(d.text).size()) * text_height / 2);
                    EXPECT_EQ(place.height, text_height + 3);
                    break;
                case ControlKind::kEdit:
                    EXPECT_EQ(place.left, scaled.left);
                    EXPECT_EQ(place.top, scaled.top);
                    EXPECT_EQ(place.width, scaled.width);
                    // A field keeps its scaled width, but its height follows the font: the line
                    // and the frame around it. The scaled height would not match a font whose line
                    // grows differently from the text height.
                    EXPECT_EQ(place.height, text_height + 3 + kFieldFrame);
                    break;
                case ControlKind::kUpDown: {
                    // A spin button is attached to its field as placed, not to its own designed
                    // position, so it has the field's height even where the font changed that.
                    // Only its width is its own.
                    const ControlRect& field = PlaceOf(layout, d.field);
                    EXPECT_EQ(place.left, field.left + field.width);
                    EXPECT_EQ(place.top, field.top);
                    EXPECT_EQ(place.width, scaled.width);
                    EXPECT_EQ(place.height, field.height);
                    break;
                }
                case ControlKind::kButton:
                    EXPECT_EQ(place.left, scaled.left);
                    EXPECT_EQ(place.top, scaled.top);
                    EXPECT_EQ(place.width, scaled.width);
                    EXPECT_EQ(place.height, scaled.height);
                    break;
            }
            // No control may reach beyond the extent. With the two any_of checks after the loop
            // this makes the extent exactly the furthest right and bottom edges, with no margin
            // added.
            EXPECT_LE(place.left + place.width, layout.width);
            EXPECT_LE(place.top + place.height, layout.height);
        }
        // The extent is reached by some control on each side.
        EXPECT_TRUE(
            std::any_of(std::begin(layout.places), std::end(layout.places),
                        [&](const ControlRect& p) { return p.left + p.width == layout.width; }));
        EXPECT_TRUE(
            std::any_of(std::begin(layout.places), std::end(layout.places),
                        [&](const ControlRect& p) { return p.top + p.height == layout.height; }));
    }
}

TEST(CalculateLayoutTest, AtTheDesignedHeightFieldsAndButtonsAreWhereTheFormPutsThem) {
    const int designed = kWindow.designed_text_height;
    // The designed field is a line of 16 and its frame.
    const FormLayout layout = CalculateLayout(designed, MeasuresAt(designed));
    // Labels are left out because their size comes from the font, and heights are not compared
    // because a field's height does too.
    for (const Control control : {Control::Edit1, Control::Edit3, Control::Button1}) {
        const ControlDescription& d = Describe(control);
        const ControlRect& place = PlaceOf(layout, control);
        EXPECT_EQ(place.left, d.left) << d.name;
        EXPECT_EQ(place.top, d.top) << d.name;
        EXPECT_EQ(place.width, d.width) << d.name;
    }
}

// With no characters a label would measure zero wide, so a blank stands in for the measuring; a
// text that is there passes through unchanged.
TEST(LabelTextTest, AnEmptyLabelMeasuresABlank) {
    EXPECT_EQ(LabelText(u""), u" ");
    EXPECT_EQ(LabelText(u"6551,5"), u"6551,5");
}

TEST(ZOrderTest, EveryControlOnceEachFieldBetweenItsLabelAndItsSpinButton) {
    const std::vector<Control> order = ZOrder();
    // With exactly kControlCount entries, and each control found in the loop below, no control can
    // appear twice.
    ASSERT_EQ(order.size(), static_cast<std::size_t>(kControlCount));
    // For a control that is absent this gives order.size(), which the ASSERT_LT in the loop
    // catches before the positions are compared.
    const auto at = [&](Control control) {
        return std::find(order.begin(), order.end(), control) - order.begin();
    };
    for (int index = 0; index < kControlCount; ++index) {
        const auto control = static_cast<Control>(index);
        ASSERT_LT(at(control), kControlCount) << kControls[index].name;
        const ControlDescription& d = kControls[index];
        if (d.field == Control::None) continue;
        if (d.kind == ControlKind::kLabel) {
            EXPECT_EQ(at(control) + 1, at(d.field)) << d.name << " names its field";
        } else {
            // The controls other than labels that have a field are taken to be spin buttons. The
            // two checks together make label, field and spin button neighbours in that order.
            EXPECT_EQ(at(d.field) + 1, at(control)) << d.name << " follows its field";
        }
    }
    // Fields and the button in the form's tab order.
    const auto fields_and_button = [](const auto& controls) {
        std::vector<Control> kept;
        for (const Control control : controls) {
            // Spin buttons are dropped from both lists, because the z-order ties each to its field
            // while the tab order may put it elsewhere. Labels are dropped too, so what remains
            // can be compared one to one.
            if (Describe(control).kind != ControlKind::kUpDown &&
                Describe(control).kind != ControlKind::kLabel) {
                kept.push_back(control);
            }
        }
        return kept;
    };
    EXPECT_EQ(fields_and_button(order), fields_and_button(kTabOrder));
    // The result right after the label that names it.
    EXPECT_EQ(at(Control::Label7), at(Control::Label6) + 1);
}

}  // namespace
}  // namespace otacky::form
