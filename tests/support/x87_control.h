// The x87 floating-point unit's control word, read and set with the processor's own instructions
// rather than a C library's header, so that the same code builds with every x86 compiler that
// takes GNU inline assembly, for Linux and for Windows alike. Defines OTACKY_HAS_X87 where there
// is such a unit.
#pragma once

#if defined(__x86_64__) || defined(__i386__)
#define OTACKY_HAS_X87 1

#include <cstdint>

namespace otacky::testing {

// Bits 8 and 9, the precision control: significands of 64 bits (extended) or of 53 (double).
constexpr std::uint16_t kX87PrecisionMask = 0x0300;
constexpr std::uint16_t kX87Extended = 0x0300;
constexpr std::uint16_t kX87Double = 0x0200;

inline std::uint16_t X87ControlWord() {
    std::uint16_t control;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    return control;
}

inline void SetX87ControlWord(std::uint16_t control) {
    __asm__ volatile("fldcw %0" : : "m"(control));
}

}  // namespace otacky::testing

#endif
