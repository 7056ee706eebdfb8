// Shared by the fuzz targets: the check of a failure: one of the calculation's four classes, with a
// message of exactly the form that class gives. Anything else stops the fuzzer.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>

#include "calculation/number/failures.h"
#include "calculation/number/number_text.h"

namespace otacky::fuzzing {

[[noreturn]] inline void Fail(const char* what) {
    std::fputs(what, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

// `texts` are the texts converted so far; a conversion failure must name one of them whole.
inline void CheckFailure(const Exception& failure, std::initializer_list<std::string_view> texts) {
    const std::string message = failure.what();
    if (typeid(failure) == typeid(EConvertError)) {
        for (std::string_view text : texts) {
            // what() ends at a NUL byte, so compare only up to the first one.
            const std::string expected = EConvertError(text).what();
            if (message == expected) return;
        }
        Fail("EConvertError whose message names none of the texts");
    }
    if (typeid(failure) == typeid(EZeroDivide) && message == "Floating point division by zero")
        return;
    if (typeid(failure) == typeid(EInvalidOp) && message == "Invalid floating point operation")
        return;
    if (typeid(failure) == typeid(EOverflow) && message == "Floating point overflow") return;
    Fail("a failure of an unknown class or with a wrong message");
}

}  // namespace otacky::fuzzing
