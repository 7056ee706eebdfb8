/*
 * Converts between UTF-16 and UTF-8 with the Windows API, each way in two calls: the first
 * measures the result, the second fills a string of exactly that size.
 */
#include "win32/text.h"

#include <windows.h>

namespace otacky::win32 {

std::string ToUtf8(std::u16string_view text) {
    // The API treats a length of 0 as an error, so empty text returns early.
    if (text.empty()) return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int size = static_cast<int>(text.size());
    // An unpaired surrogate becomes U+FFFD, which no number contains either.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, size, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

std::u16string FromUtf8(std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // Without flags, malformed bytes become U+FFFD and do not fail the call.
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::u16string utf16(static_cast<std::size_t>(units), u'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, reinterpret_cast<wchar_t*>(utf16.data()),
                        units);
    return utf16;
}

}  // namespace otacky::win32
