// The engine speed command: results, no result, failures and their order, with both decimal
// separators and under any floating-point environment the caller may have left.
#include "calculation/engine_speed.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "calculation/command_steps.h"
#include "calculation/gearbox.h"
#include "support/x87_control.h"

namespace otacky {
namespace {

// The six fields in the order of the command: gear, speed, circumference, pinion, sprocket,
// primary. Texts are written with "," and rewritten for the separator under test.
struct Fields {
    // The defaults form a valid ride, so a case states only what it changes. They give 65 / 0.06 =
    // 1083.33, over 1.7 = 637.25, times 55/13 = 2696.08, times 2.43 = 6551.47, hence the "6551,5"
    // expected for the initial texts.
    std::string gear = "3", speed = "65", circumference = "1,7", pinion = "13", sprocket = "55",
                primary = "2,43";
};

// Takes its fields by value, so the shared case tables keep their "," texts and can be used again
// for the other separator. With "," as the separator nothing changes.
Fields WithSeparator(Fields f, char separator) {
    for (std::string* text :
         {&f.gear, &f.speed, &f.circumference, &f.pinion, &f.sprocket, &f.primary}) {
        for (char& c : *text) c = c == ',' ? separator : c;
    }
    return f;
}

std::optional<std::string> Calculate(const Fields& f, NumberFormat format) {
    return CalculateEngineSpeed(f.gear, f.speed, f.circumference, f.pinion, f.sprocket, f.primary,
                                format);
}

Fields Initial() {
    return {};
}
// Applies the change to a fresh set of defaults, so no case can influence another.
Fields With(std::function<void(Fields&)> change) {
    Fields f;
    change(f);
    return f;
}
// Gear 3 and every drivetrain factor 1: rpm = speed / 0.06.
Fields SpeedOnly(const char* speed) {
    return {"3", speed, "1", "1", "1", "1"};
}

struct ResultCase {
    const char* name;
    Fields fields;
    const char* result;
};

// The expected texts use "," as well, so each user must either calculate with "," or rewrite both
// fields and result. The ties are exact: speed 36 gives 600, and 600 / 480 = 1.25, which must
// become "1,2" and not "1,3".
const std::vector<ResultCase>& ResultCases() {
    static const std::vector<ResultCase> cases = {
        {"initial texts", Initial(), "6551,5"},
        {"first gear", With([](Fields& f) { f.gear = "1"; }), "17681,8"},
        {"second gear", With([](Fields& f) { f.gear = "2"; }), "9686,8"},
        {"gear 2,0 equals gear 2", With([](Fields& f) { f.gear = "2,0"; }), "9686,8"},
        {"gear compared after rounding to Double",
         With([](Fields& f) { f.gear = "3,0000000000000001"; }), "6551,5"},
        {"primary 9/34", With([](Fields& f) { f.primary = "3,78"; }), "10191,2"},
        {"primary 11/34", With([](Fields& f) { f.primary = "3,09"; }), "8330,9"},
        {"rpm 1.25: tie rounds to even", {"3", "36", "1", "480", "1", "1"}, "1,2"},
        {"rpm 3.75: tie rounds to even", {"3", "36", "1", "160", "1", "1"}, "3,8"},
        {"rpm 0.25: tie rounds to even", {"3", "36", "1", "2400", "1", "1"}, "0,2"},
        {"standing still", With([](Fields& f) { f.speed = "0"; }), "0"},
        {"negative speed", With([](Fields& f) { f.speed = "-65"; }), "-6551,5"},
        {"speed below the Double range is zero", With([](Fields& f) { f.speed = "1E-400"; }), "0"},
        {"Extended intermediates keep the exact 10625.25",
         {"3", "45,7", "1,68", "10", "62", "3,78"},
         "10625,2"},
        {"sixteen digits: scientific", SpeedOnly("6E13"), "1E15"},
        {"scientific with digits", SpeedOnly("1E14"), "1,66666666666667E15"},
        {"fractional teeth", With([](Fields& f) { f.pinion = "13,5"; }), "6308,8"},
    };
    return cases;
}

class EngineSpeedTest : public ::testing::TestWithParam<char> {};

TEST_P(EngineSpeedTest, Results) {
    const char separator = GetParam();
    const NumberFormat format{separator};
    for (const ResultCase& c : ResultCases()) {
        // The result is rewritten like the input, because the output must carry the same separator
        // the texts were read with.
        std::string expected = c.result;
        for (char& ch : expected) ch = ch == ',' ? separator : ch;
        EXPECT_EQ(Calculate(WithSeparator(c.fields, separator), format), expected) << c.name;
    }
}

TEST_P(EngineSpeedTest, NoResultForAnyOtherGearAndNothingElseIsRead) {
    const NumberFormat format{GetParam()};
    // 2,9 must not be cut down to gear 2, and 1E-400 becomes zero as a Double, so it counts as
    // gear 0 and not as a failure.
    for (const char* gear : {"4", "0", "1,5", "-3", "2,9", "1E-400"}) {
        Fields f = WithSeparator(With([&](Fields& f) { f.gear = gear; }), GetParam());
        // Either of these texts would raise a failure if it were read, so getting an empty result
        // proves that the gear is decided before the other fields are converted.
        f.speed = "abc";
        f.primary = "1E400";
        EXPECT_EQ(Calculate(f, format), std::nullopt) << "gear " << gear;
    }
}

struct FailureCase {
    const char* name;
    Fields fields;
    // A reference is enough here, since the object typeid yields lives until the program ends.
    const std::type_info& kind;
    const char* message;
};

const std::vector<FailureCase>& FailureCases() {
    static const std::vector<FailureCase> cases = {
        {"empty gear", With([](Fields& f) { f.gear = ""; }), typeid(EConvertError),
         "'' is not a valid floating point value"},
        {"gear beyond Double", With([](Fields& f) { f.gear = "1E400"; }), typeid(EOverflow),
         "Floating point overflow"},
        {"first bad text decides", With([](Fields& f) {
             // Three texts are bad at once, and the message must name the speed, the first of them
             // in the order of the command.
             f.speed = "abc";
             f.circumference = "x";
             f.primary = "?";
         }),
         typeid(EConvertError), "'abc' is not a valid floating point value"},
        {"blanks stay in the message", With([](Fields& f) { f.sprocket = " 55 z"; }),
         typeid(EConvertError), "' 55 z' is not a valid floating point value"},
        {"circumference zero", With([](Fields& f) { f.circumference = "0"; }), typeid(EZeroDivide),
         "Floating point division by zero"},
        {"circumference and speed zero", With([](Fields& f) {
             // 0 / 0 is an invalid operation, whereas the case above divides 65 by 0 and is a
             // division by zero.
             f.circumference = "0";
             f.speed = "0";
         }),
         typeid(EInvalidOp), "Invalid floating point operation"},
        {"pinion zero", With([](Fields& f) { f.pinion = "0"; }), typeid(EZeroDivide),
         "Floating point division by zero"},
        {"pinion and sprocket zero", With([](Fields& f) {
             f.pinion = "0";
             f.sprocket = "-0";
         }),
         typeid(EInvalidOp), "Invalid floating point operation"},
        {"the earlier division decides", With([](Fields& f) {
             // Speed over circumference is 65 / 0, while sprocket over pinion is 0 / 0.
             // EZeroDivide therefore shows that the circumference is divided by first; the other
             // order would give EInvalidOp.
             f.circumference = "0";
             f.pinion = "0";
             f.sprocket = "0";
         }),
         typeid(EZeroDivide), "Floating point division by zero"},
        {"every text converts before any arithmetic", With([](Fields& f) {
             // The primary is the last text read, yet its failure must win over the zero
             // circumference, so no division may happen before all six texts are converted.
             f.circumference = "0";
             f.primary = "abc";
         }),
         typeid(EConvertError), "'abc' is not a valid floating point value"},
        {"speed beyond Double", With([](Fields& f) {
             // 1E400 fits an Extended but not a Double. The overflow must come before "abc" is
             // reported, so each text is narrowed to Double before the next one is read.
             f.speed = "1E400";
             f.circumference = "abc";
         }),
         typeid(EOverflow), "Floating point overflow"},
        {"speed beyond Extended is a conversion failure",
         With([](Fields& f) { f.speed = "1E4999"; }), typeid(EConvertError),
         "'1E4999' is not a valid floating point value"},
        {"rpm beyond Double", With([](Fields& f) {
             // Both texts fit a Double, but the speed comes to about 1.7E610. That is still within
             // Extended, so the overflow arises only when the result is narrowed.
             f.speed = "1E308";
             f.circumference = "1E-300";
         }),
         typeid(EOverflow), "Floating point overflow"},
        {"tenths beyond 64 bits", SpeedOnly("1E17"), typeid(EInvalidOp),
         "Invalid floating point operation"},
        {"negative tenths beyond 64 bits", SpeedOnly("-1E17"), typeid(EInvalidOp),
         "Invalid floating point operation"},
    };
    return cases;
}

void ExpectFailure(const FailureCase& c, char separator) {
    try {
        const auto result = Calculate(WithSeparator(c.fields, separator), {separator});
        ADD_FAILURE() << c.name << ": no failure, result " << result.value_or("none");
    } catch (const Exception& e) {
        // Compares the dynamic class exactly, so a class derived from the expected one would not
        // pass as a catch clause would let it.
        EXPECT_EQ(typeid(e), c.kind) << c.name;
        std::string expected = c.message;
        for (char& ch : expected) ch = ch == ',' ? separator : ch;
        EXPECT_EQ(e.what(), expected) << c.name;
    }
}

TEST_P(EngineSpeedTest, FailuresAndTheirOrder) {
    for (const FailureCase& c : FailureCases()) ExpectFailure(c, GetParam());
}

// Runs every TEST_P of the suite once with "," and once with "."; the plain TEST cases choose
// their own format.
INSTANTIATE_TEST_SUITE_P(BothSeparators, EngineSpeedTest, ::testing::Values(',', '.'));

TEST(GearRatioTest, OnlyGearsOneToThree) {
    const NumberFormat format{','};
    // The ratios are compared as Extended values read from text, so a constant rounded to another
    // precision would show up here.
    EXPECT_EQ(GearRatio(1), TextToNumber("2,6989", format));
    EXPECT_EQ(GearRatio(2), TextToNumber("1,478571", format));
    EXPECT_EQ(GearRatio(3), Extended(1));
    // 2.0000000000000004 is the next Double above 2, so the gear must match exactly, without any
    // tolerance.
    for (double gear : {0.0, -1.0, 1.5, 2.0000000000000004, 4.0})
        EXPECT_EQ(GearRatio(gear), std::nullopt) << gear;
}

TEST(SelectedGearTest, ReadsTheGearAsTheCommandDoes) {
    const NumberFormat format{','};
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1", 1},
        {"2,0", 2},
        {" +3 ", 3},
        {"30e-1", 3},
        {"4", std::nullopt},
        {"0", std::nullopt},
        {"1,5", std::nullopt},
        // Nearer to 1 than the next Double: stored as the Double 1, so it is gear 1.
        {"1,00000000000000000001", 1},
    };
    for (const auto& [text, gear] : cases) EXPECT_EQ(SelectedGear(text, format), gear) << text;
    // A readable number that is no gear gives an empty result, but a text that cannot be read or
    // stored must still throw.
    EXPECT_THROW(SelectedGear("abc", format), EConvertError);
    EXPECT_THROW(SelectedGear("1E400", format), EOverflow);
}

// The calculation must not depend on what the caller left in the floating-point environment.
TEST(EngineSpeedTest, SameOutcomesUnderAnyFloatingPointEnvironment) {
    const NumberFormat format{','};
    struct Environment {
        const char* name;
        std::function<void()> set;
    };
    std::vector<Environment> environments = {
        {"round upward", [] { std::fesetround(FE_UPWARD); }},
        {"round downward", [] { std::fesetround(FE_DOWNWARD); }},
        {"round toward zero", [] { std::fesetround(FE_TOWARDZERO); }},
#if defined(__GLIBC__)
        {"faults trapping", [] { feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW); }},
#endif
#if defined(OTACKY_HAS_X87)
        {"x87 precision 53 bits",
         [] {
             // Only the precision bits are replaced; the rounding and exception mask bits of the
             // control word stay as they were.
             testing::SetX87ControlWord((testing::X87ControlWord() & ~testing::kX87PrecisionMask) |
                                        testing::kX87Double);
         }},
#endif
    };
    for (const Environment& environment : environments) {
        std::vector<std::optional<std::string>> results;
        std::vector<std::string> messages;
        fenv_t saved;
        std::fegetenv(&saved);
#if defined(OTACKY_HAS_X87)
        // The precision setting is saved and put back on its own, so restoring it does not depend
        // on what fesetenv covers.
        const std::uint16_t saved_control = testing::X87ControlWord();
#endif
        // From here until the environment is restored, outcomes are only collected. With faults
        // trapping, a division by zero carried out by the hardware would end the process instead
        // of reaching the catch below.
        environment.set();
        for (const ResultCase& c : ResultCases()) results.push_back(Calculate(c.fields, format));
        for (const FailureCase& c : FailureCases()) {
            try {
                Calculate(c.fields, format);
                // Keeps messages in step with FailureCases, which are matched by index below, and
                // equals none of the expected messages, so a missing failure is reported under its
                // own case.
                messages.push_back("no failure");
            } catch (const Exception& e) {
                messages.push_back(e.what());
            }
        }
        // Restored before the first EXPECT, so that the comparisons and the test framework run in
        // the normal environment and the next round starts from it.
        std::fesetenv(&saved);
#if defined(OTACKY_HAS_X87)
        testing::SetX87ControlWord(saved_control);
#endif
        for (std::size_t i = 0; i < results.size(); ++i) {
            EXPECT_EQ(results[i], ResultCases()[i].result)
                << environment.name << ", " << ResultCases()[i].name;
        }
        for (std::size_t i = 0; i < messages.size(); ++i) {
            EXPECT_EQ(messages[i], FailureCases()[i].message)
                << environment.name << ", " << FailureCases()[i].name;
        }
    }
}

}  // namespace
}  // namespace otacky
