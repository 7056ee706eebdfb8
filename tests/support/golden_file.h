// The golden file of engine speed cases: one case a line, tab-separated: the decimal separator,
// the six field texts, the outcome's kind and its text. Texts are escaped so that any byte
// survives: printable ASCII stands as itself, a backslash as \\, every other byte as \xHH.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reference/long_double_reference.h"
#include "support/case_generator.h"
#include "support/escaped_text.h"

namespace otacky::testing {

struct GoldenCase {
    char separator;
    Fields fields;
    reference::Outcome expected;
};

inline constexpr std::array<const char*, 6> kKindNames = {
    "result", "none", "EConvertError", "EZeroDivide", "EInvalidOp", "EOverflow"};

inline std::string FormatGoldenLine(const GoldenCase& c) {
    std::string line(1, c.separator);
    for (const std::string& field : c.fields) line += "\t" + Escape(field);
    line += "\t";
    line += kKindNames[static_cast<std::size_t>(c.expected.kind)];
    line += "\t" + Escape(c.expected.text);
    return line;
}

inline std::optional<GoldenCase> ParseGoldenLine(std::string_view line) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    if (parts.size() != 9 || parts[0].size() != 1) return std::nullopt;
    GoldenCase c{parts[0][0], {}, {}};
    for (std::size_t i = 0; i < 6; ++i) {
        const std::optional<std::string> field = Unescape(parts[i + 1]);
        if (!field) return std::nullopt;
        c.fields[i] = *field;
    }
    std::size_t kind = 0;
    while (kind < kKindNames.size() && parts[7] != kKindNames[kind]) ++kind;
    const std::optional<std::string> text = Unescape(parts[8]);
    if (kind == kKindNames.size() || !text) return std::nullopt;
    c.expected = {static_cast<reference::Outcome::Kind>(kind), *text};
    return c;
}

}  // namespace otacky::testing
