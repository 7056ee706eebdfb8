// Texts at the boundary between the window, which holds UTF-16 as Windows does, and the
// calculation, which reads and writes UTF-8 bytes. Converted here and nowhere else.
#pragma once

#include <string>
#include <string_view>

namespace otacky::win32 {

std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

// A wide-character string of Windows as UTF-16 and back (wchar_t is 16 bits there).
inline std::u16string_view AsUtf16(const wchar_t* text) {
    return reinterpret_cast<const char16_t*>(text);
}
inline const wchar_t* AsWide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

}  // namespace otacky::win32
