// How the case files under tests/ write any text on one line: printable ASCII stands as itself, a
// backslash as \\, every other byte as \xHH.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace otacky::testing {

inline std::string Escape(std::string_view text) {
    std::string escaped;
    for (unsigned char c : text) {
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c >= 0x20 && c < 0x7F) {
            escaped += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            escaped += hex;
        }
    }
    return escaped;
}

inline std::optional<std::string> Unescape(std::string_view escaped) {
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '\\') {
            text += escaped[i];
        } else if (i + 1 < escaped.size() && escaped[i + 1] == '\\') {
            text += '\\';
            ++i;
        } else if (i + 3 < escaped.size() && escaped[i + 1] == 'x') {
            text +=
                static_cast<char>(std::stoi(std::string(escaped.substr(i + 2, 2)), nullptr, 16));
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return text;
}

}  // namespace otacky::testing
