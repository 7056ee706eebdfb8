// The hand-written tables of cases that the desktop's tests and the page's tests both read (under
// tests/form/cases/): one case a line, tab-separated, each text escaped as the golden files are;
// lines starting with "#" say what the table holds.
#pragma once

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/escaped_text.h"

namespace otacky::testing {

using CaseRow = std::vector<std::string>;

// Every case of the table at `path`, its columns unescaped; throws on a file that cannot be read
// or a text that is not escaped right, so that a broken table fails its tests.
inline std::vector<CaseRow> ReadCaseTable(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::vector<CaseRow> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#') continue;
        CaseRow row;
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            const std::optional<std::string> text =
                Unescape(std::string_view(line).substr(start, tab - start));
            if (!text) throw std::runtime_error(path + ": badly escaped: " + line);
            row.push_back(*text);
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        rows.push_back(row);
    }
    if (rows.empty()) throw std::runtime_error(path + " holds no case");
    return rows;
}

// UTF-8 as UTF-16, the text the windows hold (the tables are valid UTF-8).
inline std::u16string Utf16(std::string_view utf8) {
    std::u16string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        if (code >= 0x10000) {
            text.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            text.push_back(static_cast<char16_t>(code));
        }
        i += static_cast<std::size_t>(length);
    }
    return text;
}

}  // namespace otacky::testing
