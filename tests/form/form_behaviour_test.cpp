// The form's behaviour that both desktop windows follow: the controls named as the form names
// them, where the arrow keys on the button move the focus, and a failure's message.
#include "form/form_behaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/case_table.h"

namespace otacky::form {
namespace {

// The name and kind are checked on at least one control of each of the four kinds, so an
// enumerator paired with another control's description shows up here.
TEST(FormControlsTest, EachNameStandsForTheControlOfThatNameInTheForm) {
    struct Case {
        Control control;
        std::string_view name;
        ControlKind kind;
    };
    const Case cases[] = {
        {Control::Label1, "Label1", ControlKind::kLabel},
        {Control::Label7, "Label7", ControlKind::kLabel},
        {Control::Edit1, "Edit1", ControlKind::kEdit},
        {Control::UpDown1, "UpDown1", ControlKind::kUpDown},
        {Control::Button1, "Button1", ControlKind::kButton},
        {Control::Edit6, "Edit6", ControlKind::kEdit},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(c.control).name, c.name);
        EXPECT_EQ(Describe(c.control).kind, c.kind) << c.name;
    }
    // References between controls are names too.
    EXPECT_EQ(Describe(Control::UpDown1).field, Control::Edit2);
    // The digits in the names do not pair up: UpDown1 belongs to Edit2 and UpDown4 to Edit1, so a
    // spin button's field has to come from its description and cannot be worked out from its
    // number.
    EXPECT_EQ(Describe(Control::UpDown4).field, Control::Edit1);
    EXPECT_EQ(Describe(Control::Label1).field, Control::Edit1);
    // None marks a control that refers to no other one, which code following `field` has to test
    // for first.
    EXPECT_EQ(Describe(Control::Edit1).field, Control::None);
    EXPECT_EQ(Describe(Control::Label8).field, Control::None);
}

// The page starts with the same texts: both read this table.
TEST(FormStartTest, FieldsAndResultHoldTheirStartTexts) {
    const std::vector<testing::CaseRow> cases =
        testing::ReadCaseTable(std::string(OTACKY_FORM_CASES) + "/start_texts.tsv");
    for (const testing::CaseRow& c : cases) {
        // A shorter row has to end the test here, because c[0] and c[1] are read below.
        ASSERT_EQ(c.size(), 2u);
        // The table holds names, not enumerators, so the description is found by scanning
        // kControls.
        const auto control =
            std::find_if(std::begin(kControls), std::end(kControls),
                         [&](const ControlDescription& d) { return d.name == c[0]; });
        // The end iterator must not be dereferenced, so a name the form does not have stops the
        // test before `control->text`.
        ASSERT_NE(control, std::end(kControls)) << c[0];
        EXPECT_EQ(std::u16string(control->text), testing::Utf16(c[1])) << c[0];
    }
}

TEST(ArrowKeyTargetTest, NextOrPreviousInTabOrderWithTheSpinButtonsAndRoundTheEnds) {
    struct Case {
        const char* name;
        Control from;
        int direction;
        Control to;
    };
    // Read together, the rows give pieces of one ring: Edit5, Button1, UpDown2 stand in a row,
    // UpDown1 comes after Edit2, and Edit6 is followed by Edit1. A label has no place in the ring,
    // so it gets itself back.
    const Case cases[] = {
        {"right or down from the button", Control::Button1, +1, Control::UpDown2},
        {"left or up from the button", Control::Button1, -1, Control::Edit5},
        {"past the last control", Control::Edit6, +1, Control::Edit1},
        {"before the first control", Control::Edit1, -1, Control::Edit6},
        {"to a spin button from a field", Control::Edit2, +1, Control::UpDown1},
        {"a label stays", Control::Label7, +1, Control::Label7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArrowKeyTarget(c.from, c.direction), c.to) << c.name;
    }
}

TEST(FailureMessageTest, AnExceptionsOwnMessageAndNothingForAnythingElse) {
    EXPECT_EQ(
        FailureMessage(std::make_exception_ptr(std::runtime_error("Floating point overflow"))),
        "Floating point overflow");
    // An int carries no message to ask for, so the answer is the empty text. make_exception_ptr
    // gives the pointer without a throw and catch in the test.
    EXPECT_EQ(FailureMessage(std::make_exception_ptr(42)), "");
}

}  // namespace
}  // namespace otacky::form
