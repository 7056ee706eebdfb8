// The calculate command over a window's controls: which field feeds which input, what the
// result label gets, and that a failure leaves it as it was.
#include "form/calculate_command.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "calculation/number/failures.h"
#include "form/form_behaviour.h"
#include "support/case_table.h"

namespace otacky::form {
namespace {

// A window's controls as texts, with the start texts the form gives them.
class FakeControls : public CommandControls {
  public:
    FakeControls() {
        for (const testing::CaseRow& c :
             testing::ReadCaseTable(std::string(OTACKY_FORM_CASES) + "/start_texts.tsv")) {
            for (int index = 0; index < kControlCount; ++index) {
                if (c[0] == kControls[index].name) texts[static_cast<Control>(index)] = c[1];
            }
        }
    }
    std::string Text(Control field) const override { return texts.at(field); }
    void ShowResult(Control label, const std::string& text) override {
        shown_in = label;
        texts[label] = text;
    }

    std::map<Control, std::string> texts;
    std::optional<Control> shown_in;
};

TEST(CalculateCommandTest, ReadsEachFieldForItsInputAndShowsTheResultInTheResultLabel) {
    const NumberFormat format{','};
    FakeControls controls;
    RunCalculateCommand(controls, format);
    EXPECT_EQ(controls.shown_in, Control::Label7);
    EXPECT_EQ(controls.texts[Control::Label7], "6551,5");
    // Each field changed alone moves the result its own way: a swapped pair would not.
    const struct {
        Control field;
        const char* text;
        const char* result;
    } cases[] = {
        {Control::Edit1, "60", "6047,5"},  {Control::Edit2, "2", "9686,8"},
        {Control::Edit3, "1,8", "6187,5"}, {Control::Edit4, "15", "5677,9"},
        {Control::Edit5, "60", "7147,1"},  {Control::Edit6, "3,09", "8330,9"},
    };
    for (const auto& c : cases) {
        FakeControls changed;
        changed.texts[c.field] = c.text;
        RunCalculateCommand(changed, format);
        EXPECT_EQ(changed.texts[Control::Label7], c.result) << Describe(c.field).name;
    }
}

TEST(CalculateCommandTest, AGearOutsideTheGearboxShowsNothingAndConvertsNothingElse) {
    const NumberFormat format{','};
    FakeControls controls;
    controls.texts[Control::Edit2] = "4";
    controls.texts[Control::Edit1] = "abc";
    RunCalculateCommand(controls, format);
    EXPECT_EQ(controls.shown_in, std::nullopt);
}

// Each window passes its own format: the same texts read and the result written in it.
TEST(CalculateCommandTest, ReadsAndWritesInTheWindowsFormat) {
    FakeControls controls;
    controls.texts[Control::Edit3] = "1.7";
    controls.texts[Control::Edit6] = "2.43";
    RunCalculateCommand(controls, NumberFormat{'.'});
    EXPECT_EQ(controls.texts[Control::Label7], "6551.5");
    EXPECT_THROW(RunCalculateCommand(controls, NumberFormat{','}), EConvertError);
    EXPECT_EQ(controls.texts[Control::Label7], "6551.5");
}

TEST(CalculateCommandTest, AFailureIsThrownAndTheResultLabelKeepsItsText) {
    const NumberFormat format{','};
    FakeControls controls;
    RunCalculateCommand(controls, format);
    controls.shown_in.reset();
    controls.texts[Control::Edit3] = "1.7";
    EXPECT_THROW(RunCalculateCommand(controls, format), EConvertError);
    EXPECT_EQ(controls.shown_in, std::nullopt);
    EXPECT_EQ(controls.texts[Control::Label7], "6551,5");
}

}  // namespace
}  // namespace otacky::form
